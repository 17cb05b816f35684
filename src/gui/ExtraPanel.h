#ifndef VTE_GUI_EXTRAPANEL_H
#define VTE_GUI_EXTRAPANEL_H

#include "gui/PanelServices.h"

#include <irrlicht.h>

//! The tool box's fourth page: the game's four pick-up items as icon buttons
//! (banana, gift box, small and big nitro). A click is routed by the editor, which
//! hands the item to the 3D view to be placed like an object. Below them, the
//! terrain's heights and paint go to and come from pictures.
class ExtraPanel
{
public:
	ExtraPanel(irr::gui::IGUIWindow* window, const PanelServices& services);

	void reallocate(irr::u32 width, irr::u32 height);
	irr::gui::IGUIWindow* getWindow() const { return window; }
	//! The item buttons in the order banana, gift box, small nitro, big nitro.
	irr::gui::IGUIButton* getButton(irr::u32 index) const { return buttons[index]; }

private:
	//! "Terrain:": the heights and the paint to and from pictures.
	void addTerrainBlock(irr::gui::IGUIEnvironment* env);

	irr::gui::IGUIWindow* window;
	irr::gui::IGUIButton* buttons[4] = {};
};

#endif
