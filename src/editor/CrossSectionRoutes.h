#ifndef VTE_EDITOR_CROSSSECTIONROUTES_H
#define VTE_EDITOR_CROSSSECTIONROUTES_H

#include "editor/IGuiRoute.h"

class CrossSectionButtons;
class CrossSectionEditor;
class Viewport;

//! What the cross-section editor's row of buttons does: the grid, the points and
//! the symmetry go to the editor, "Save" and "Cancel" close it through the 3D view.
class CrossSectionRoutes : public IGuiRoute
{
public:
	//! None is owned.
	CrossSectionRoutes(Viewport* view, CrossSectionEditor* editor, CrossSectionButtons* buttons)
		: view(view), editor(editor), buttons(buttons)
	{
	}

	bool buttonClicked(irr::s32 id) override;
	bool guiEvent(const irr::SEvent::SGUIEvent&) override { return false; }

	//! A mouse press on one of the buttons: it is the button's alone.
	bool pressOnButton(const irr::SEvent::SMouseInput& event) const;

private:
	Viewport* view;
	CrossSectionEditor* editor;
	CrossSectionButtons* buttons;
};

#endif
