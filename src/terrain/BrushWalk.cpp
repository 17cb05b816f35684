/*
 * Fixes the square and the grid counts once, at construction; the radius is read through the brush
 * reference at each vertex, so changing it mid-walk would not resize the square.
 */
#include "terrain/BrushWalk.h"

using namespace irr;

BrushWalk::BrushWalk(const Terrain& terrain, const Brush& brush, const Terrain::Pick& pick)
	: terrain(terrain), brush(brush), pick(pick),
	  square(brush.square(terrain.getSizeX() / static_cast<f32>(terrain.getNX()),
		  terrain.getSizeZ() / static_cast<f32>(terrain.getNZ()))),
	  nx(static_cast<s32>(terrain.getNX())), nz(static_cast<s32>(terrain.getNZ()))
{
}
