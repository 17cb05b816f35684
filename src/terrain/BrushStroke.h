#ifndef VTE_TERRAIN_BRUSHSTROKE_H
#define VTE_TERRAIN_BRUSHSTROKE_H

#include <irrlicht.h>

class TerrainCmd;

//! One stroke of the brush, press to release, as each application sees it: where
//! the brush is now, which way it works, and the command that records it.
struct BrushStroke
{
	//! the mouse ray in world coordinates
	irr::core::line3df ray = irr::core::line3df(0.f, 0.f, 0.f, 1.f, 1.f, 1.f);
	//! true raises (or paints), false lowers (or erases): left button true, right false
	bool raise = true;
	//! records the stroke; not owned, may be null
	TerrainCmd* cmd = nullptr;
};

#endif
