#ifndef VTE_TERRAIN_TERRAINMOD_H
#define VTE_TERRAIN_TERRAINMOD_H

#include <irrlicht.h>

class ITerrainCmd;

//! The brush: filled by the terrain panel and the 3D view, read (and its scratch
//! fields written) by the terrain on every application. Starts with the panel's
//! initial settings.
struct TerrainMod
{
	//! true raises (or paints), false lowers (or erases): left button true, right false
	bool raise = true;
	//! the mouse ray in world coordinates
	irr::core::line3df ray = irr::core::line3df(0.f, 0.f, 0.f, 1.f, 1.f, 1.f);
	//! scratch: the current vertex is off the grid's outer ring
	bool inside = false;
	//! profile: 1 flat, 2 linear, 3 square root
	irr::s32 edge = 3;
	irr::f32 radius = 6.f;
	irr::f32 intensity = 0.1f;
	//! milliseconds until the next application; -1 while no stroke runs
	irr::s32 timer = -1;
	bool maxOn = false;
	irr::f32 max = 3.f;
	bool minOn = false;
	irr::f32 min = -3.f;
	//! scratch: running number of the current cell of the brush square
	irr::s32 counter = 0;
	//! scratch: radius minus the distance of the current vertex from the centre
	irr::f32 remaining = 0.f;
	//! ground type to paint, as ARGB: 0x00FF0000 type 1 ... 0xFF000000 type 4
	irr::u32 color = 0xFF000000;
	//! 0 height, 1 hard paint, 2 soft paint, 3 brightness
	irr::s32 mode = 0;
	//! records the running stroke; not owned, may be null
	ITerrainCmd* cmd = nullptr;
};

#endif
