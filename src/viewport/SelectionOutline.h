#ifndef VTE_VIEWPORT_SELECTIONOUTLINE_H
#define VTE_VIEWPORT_SELECTIONOUTLINE_H

#include "base/NodeList.h"

#include <irrlicht.h>

//! The boxes of the selected nodes, drawn in the selection colour over everything
//! else: the engine's own box is one thin white line, lost against a pale model or
//! the ground at a middle zoom, and hidden where the ground covers it.
class SelectionOutline
{
public:
	static const irr::video::SColor Colour;
	//! lines this many pixels wide
	static const irr::f32 Thickness;

	//! Draws the box of every node of `nodes` still in the scene and shown, under
	//! the active camera.
	static void draw(irr::video::IVideoDriver* driver, const NodeList& nodes);
};

#endif
