#ifndef VTE_EDITOR_IGUIROUTE_H
#define VTE_EDITOR_IGUIROUTE_H

#include <irrlicht.h>

//! What the controls of one panel, bar or dialog do. The editor's route table
//! (`GuiRoutes`) hands each GUI event here by the ID of the element that reported
//! it; the route calls the 3D view, the track or the editor, so that the panel
//! itself needs to know none of them.
class IGuiRoute
{
public:
	virtual ~IGuiRoute() = default;
	//! A click on a button of one of the route's ID ranges; false when the route
	//! has no button of that ID.
	virtual bool buttonClicked(irr::s32 id) = 0;
	//! Any other event of an element in the route's ranges (a scroll bar, check box,
	//! combo box or edit box changed; a hover, a focus); true when it was the
	//! route's and is used up.
	virtual bool guiEvent(const irr::SEvent::SGUIEvent& event) = 0;
};

#endif
