#ifndef VTE_TERRAIN_TERRAINCHANGE_H
#define VTE_TERRAIN_TERRAINCHANGE_H

#include <irrlicht.h>

//! One changed vertex height or one changed splat pixel, as the terrain reports it
//! to the stroke's command. Each kind leaves the other kind's fields unset.
struct TerrainChange
{
	//! height change of the vertex (heights only)
	irr::f32 delta;
	//! the pixel's bytes (blue, green, red, alpha) before the change (pixels only)
	irr::u8 oldBytes[4];
	//! which of the four bytes the change altered (pixels only)
	bool changed[4];
	//! vertex column and row, or pixel column and row
	irr::s32 x;
	irr::s32 z;
	//! the locked splat data (pixels only)
	irr::u8* pixels;
};

#endif
