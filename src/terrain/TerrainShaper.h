#ifndef VTE_TERRAIN_TERRAINSHAPER_H
#define VTE_TERRAIN_TERRAINSHAPER_H

#include "terrain/Brush.h"

#include <irrlicht.h>

#include <vector>

class Terrain;
class TerrainCmd;
struct BrushStroke;

//! The ground shaped by more than raising and lowering: brushes that smooth it or
//! flatten it to one height, and the ground fitted under a road. Every change is
//! reported to the command first (`beforeChange`), so that a command keeping the
//! old heights can put them back exactly.
class TerrainShaper
{
public:
	//! how far below a road's surface the fitted ground lies
	static constexpr irr::f32 RoadClearance = 0.05f;

	//! One application of the smoothing brush at its ray: each vertex under it
	//! moves towards the mean of its four neighbours.
	static void smooth(Terrain& terrain, const Brush& brush, const BrushStroke& stroke);
	//! One application of the flattening brush: each vertex under it moves
	//! towards `height`.
	static void flatten(Terrain& terrain, const Brush& brush, const BrushStroke& stroke, irr::f32 height);
	//! The height of the vertex the ray picks; false when it picks none.
	static bool heightUnder(const Terrain& terrain, const irr::core::line3df& ray, irr::f32& height);

	//! Sets every vertex under the upward faces of `road` (world coordinates) just
	//! below the lowest of them, and the vertices within one grid cell beyond to the
	//! nearest such height; those within `margin` further out blend back into the
	//! untouched ground. Returns the number of vertices under the road.
	//! The ground under `otherRoads` (and within a cell of them) is left as they
	//! hold it, so that a junction stays level: where this road lies over one of
	//! them too, the ground goes just below the lower of the two.
	static irr::u32 fitToRoad(Terrain& terrain, const irr::scene::IMeshBuffer& road, irr::f32 margin,
		TerrainCmd* cmd, const std::vector<const irr::scene::IMeshBuffer*>& otherRoads = {});
	//! The blending margin for a road `width` wide: one road width on each side,
	//! and at least two grid cells, so that the slope spans more than one vertex.
	static irr::f32 marginFor(const Terrain& terrain, irr::f32 width);
};

#endif
