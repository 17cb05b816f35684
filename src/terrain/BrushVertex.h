#ifndef VTE_TERRAIN_BRUSHVERTEX_H
#define VTE_TERRAIN_BRUSHVERTEX_H

#include <irrlicht.h>

//! A vertex of the brush's square as the brush visits it (`BrushWalk`).
struct BrushVertex
{
	irr::s32 x = 0, z = 0;
	//! running number within the square, row by row
	irr::u32 index = 0;
	//! off the grid's outer ring (and on the grid)
	bool inside = false;
	//! the radius minus the vertex's distance from the centre; only set inside
	irr::f32 remaining = 0.f;
};

#endif
