#ifndef VTE_EDITOR_VIEWAREA_H
#define VTE_EDITOR_VIEWAREA_H

#include <irrlicht.h>

//! The part of the window that shows the 3D view: below the tool bar (50 pixels),
//! left of the tool box (250 pixels), inside a 15-pixel margin at the left and bottom.
class ViewArea
{
public:
	ViewArea(const irr::core::dimension2du& screenSize, bool textureSelectorVisible)
		: W(static_cast<irr::s32>(screenSize.Width)), H(static_cast<irr::s32>(screenSize.Height)),
		  SelectorVisible(textureSelectorVisible)
	{
	}

	bool contains(irr::s32 x, irr::s32 y) const;
	//! The view's box without the texture selector: the pixels `contains` accepts.
	irr::core::recti rect() const { return irr::core::recti(16, 50, W - 249, H - 15); }

	//! Where a drag that left the view continues: from the opposite side.
	irr::core::position2di wrap(irr::s32 x, irr::s32 y) const;

private:
	irr::s32 W, H;
	bool SelectorVisible;
};

#endif
