/*
 * Keeps the lowest and highest ground height without rescanning the whole grid after each edit.
 * The vertices are split into square tiles that remember their own extremes; measureAll sets up
 * the grid and must come before measure, which redoes only the tiles an edit touched. Both end in
 * gather, which joins the tiles.
 */
#include "terrain/HeightBounds.h"

using namespace irr;

void HeightBounds::measureAll(const video::S3DVertex2TCoords* vertices, u32 countX, u32 countZ)
{
	nx = countX;
	nz = countZ;
	// Rounded up, so a partly filled tile at the edge counts: 33 vertices in tiles of 16 would
	// make 3.
	tilesX = (nx + TileSize - 1) / TileSize;
	tilesZ = (nz + TileSize - 1) / TileSize;
	tileLow.assign(static_cast<std::size_t>(tilesX) * tilesZ, 0.f);
	tileHigh.assign(tileLow.size(), 0.f);
	for (u32 tz = 0; tz < tilesZ; ++tz)
		for (u32 tx = 0; tx < tilesX; ++tx)
			measureTile(vertices, tx, tz);
	gather();
}

void HeightBounds::measure(const video::S3DVertex2TCoords* vertices, s32 x0, s32 z0, s32 x1, s32 z1)
{
	x0 = core::max_(x0, 0);
	z0 = core::max_(z0, 0);
	x1 = core::min_(x1, static_cast<s32>(nx) - 1);
	z1 = core::min_(z1, static_cast<s32>(nz) - 1);
	// A rectangle wholly off the grid is empty after clipping.
	if (x0 > x1 || z0 > z1)
		return;
	const s32 tile = static_cast<s32>(TileSize);
	for (s32 tz = z0 / tile; tz <= z1 / tile; ++tz)
		for (s32 tx = x0 / tile; tx <= x1 / tile; ++tx)
			measureTile(vertices, static_cast<u32>(tx), static_cast<u32>(tz));
	gather();
}

void HeightBounds::measureTile(const video::S3DVertex2TCoords* vertices, u32 tileX, u32 tileZ)
{
	const u32 xEnd = core::min_(nx, (tileX + 1) * TileSize), zEnd = core::min_(nz, (tileZ + 1) * TileSize);
	// Starts from a real vertex, as starting from 0 would distort ground lying wholly above or
	// below it.
	f32 lowest = vertices[tileX * TileSize + nx * tileZ * TileSize].Pos.Y, highest = lowest;
	for (u32 z = tileZ * TileSize; z < zEnd; ++z)
		for (u32 x = tileX * TileSize; x < xEnd; ++x)
		{
			const f32 y = vertices[x + nx * z].Pos.Y;
			lowest = core::min_(lowest, y);
			highest = core::max_(highest, y);
		}
	tileLow[tileX + tilesX * tileZ] = lowest;
	tileHigh[tileX + tilesX * tileZ] = highest;
}

void HeightBounds::gather()
{
	if (tileLow.empty())
	{
		low = high = 0.f;
		return;
	}
	low = tileLow[0];
	high = tileHigh[0];
	// Every tile is visited because an edit may have lowered the old peak, and the new one can be
	// anywhere.
	for (std::size_t i = 1; i < tileLow.size(); ++i)
	{
		low = core::min_(low, tileLow[i]);
		high = core::max_(high, tileHigh[i]);
	}
}
