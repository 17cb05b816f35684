#ifndef VTE_TERRAIN_HEIGHTBOUNDS_H
#define VTE_TERRAIN_HEIGHTBOUNDS_H

#include <irrlicht.h>

#include <vector>

//! The lowest and highest height of a grid of vertices, kept for each tile of
//! `TileSize` x `TileSize` vertices. A brush changes a few tiles: measuring those
//! again and running over the tiles' own extremes costs about what the brush costs,
//! where a walk over the whole grid would cost the whole grid, and still gives the
//! same two numbers (a minimum is a minimum however it is grouped). Both fall as
//! well as rise, so the terrain's box stays as tight as a whole-grid pass makes it.
class HeightBounds
{
public:
	static constexpr irr::u32 TileSize = 16;

	//! Measures every tile of the `nx` x `nz` grid (row by row in `vertices`).
	void measureAll(const irr::video::S3DVertex2TCoords* vertices, irr::u32 nx, irr::u32 nz);
	//! Measures again the tiles holding a vertex of [x0, x1] x [z0, z1], clipped to the
	//! grid, after heights there changed; the grid is the one last measured whole.
	void measure(const irr::video::S3DVertex2TCoords* vertices, irr::s32 x0, irr::s32 z0, irr::s32 x1,
		irr::s32 z1);

	//! the extremes of all heights measured; both 0 on an empty grid
	irr::f32 lowest() const { return low; }
	irr::f32 highest() const { return high; }

private:
	void measureTile(const irr::video::S3DVertex2TCoords* vertices, irr::u32 tileX, irr::u32 tileZ);
	void gather();

	irr::u32 nx = 0, nz = 0;
	irr::u32 tilesX = 0, tilesZ = 0;
	std::vector<irr::f32> tileLow, tileHigh;
	irr::f32 low = 0.f, high = 0.f;
};

#endif
