#ifndef VTE_TRACK_SURFACEMAP_H
#define VTE_TRACK_SURFACEMAP_H

#include "track/MeshTriangles.h"

#include <irrlicht.h>

#include <vector>

class Terrain;

//! The surface the karts drive on, seen from above: the triangles of the exported
//! mesh (the terrain and the roads), each marked with the part it belongs to. The
//! terrain is kept as its grid, which finds its one triangle under a point at once;
//! the other triangles are sorted into cells so that those under a point are found
//! quickly.
class SurfaceMap
{
public:
	//! The part a triangle belongs to: the ground, or a road by its place in the
	//! track's list of roads (from 1).
	static constexpr irr::u32 Ground = 0;

	//! The terrain's triangles, as the export writes them (a grid with each square
	//! cut from its (x+1, z) corner to its (x, z+1) corner); one terrain a map.
	void addTerrain(const Terrain& terrain);
	//! A mesh buffer's triangles (16- or 32-bit indices). Those of a road's vertex
	//! type are read where they lie: the mesh must outlive the map, unchanged.
	void addMesh(const irr::scene::IMeshBuffer& mesh, irr::u32 part);
	void addTriangle(const irr::core::vector3df& a, const irr::core::vector3df& b,
		const irr::core::vector3df& c, irr::u32 part);
	//! Sorts the triangles into cells; call once all are added.
	void build();

	//! The height of the surface under (x, z) nearest to y; false when nothing lies
	//! under the point.
	bool nearest(irr::f32 x, irr::f32 z, irr::f32 y, irr::f32& height) const;
	//! The highest surface of one part under (x, z); false when that part has none there.
	bool highest(irr::f32 x, irr::f32 z, irr::u32 part, irr::f32& height) const;

	//! The height of triangle abc under (x, z); false when the point lies outside it
	//! (by more than a hair: a point on an edge stands on both triangles there).
	static bool heightIn(const irr::core::vector3df& a, const irr::core::vector3df& b, const irr::core::vector3df& c,
		irr::f32 x, irr::f32 z, irr::f32& height);

private:
	struct Triangle
	{
		irr::core::vector3df a, b, c;
	};
	//! the source of the triangles the map copied for itself
	static constexpr irr::u32 Own = ~0u;
	//! Triangles of one source and part that came one after the other, with the box
	//! around them (grown by the slack of a triangle's edge once built).
	struct Block
	{
		irr::f32 minX, minZ, maxX, maxZ;
		irr::u32 first, count, part, source;
	};
	//! Calls `seen` with each height under (x, z) and its part.
	template <typename Seen>
	void heightsAt(irr::f32 x, irr::f32 z, Seen seen) const;
	template <typename Seen>
	void heightsIn(const Block& block, irr::f32 x, irr::f32 z, Seen seen) const;
	static bool standsOn(const irr::core::vector3df& a, const irr::core::vector3df& b, const irr::core::vector3df& c);
	void addToBlock(irr::u32 source, irr::u32 triangle, const irr::core::vector3df& a, const irr::core::vector3df& b,
		const irr::core::vector3df& c, irr::u32 part);
	void padBlocks();
	void sortIntoCells();
	//! The cell of (x, z); false when the point lies beyond every cell.
	bool cellAt(irr::f32 x, irr::f32 z, std::size_t& cell) const;
	//! The terrain's height under (x, z); false off the terrain or with no terrain.
	bool groundAt(irr::f32 x, irr::f32 z, irr::f32& height) const;

	//! the terrain's heights, row after row, at `groundStep` apart
	std::vector<irr::f32> groundHeights;
	irr::u32 groundColumns = 0, groundRows = 0;
	irr::f32 groundStepX = 1.f, groundStepZ = 1.f;

	std::vector<Triangle> triangles;
	//! the meshes whose triangles are read where they lie
	std::vector<MeshTriangles> borrowed;
	std::vector<Block> blocks;
	//! The blocks of each cell, one cell after the other; `cellStart` has one entry
	//! more than there are cells.
	std::vector<irr::u32> cellStart, cellBlocks;
	//! Blocks over so many cells that they are asked at every point instead.
	std::vector<irr::u32> wide;
	irr::f32 minX = 0.f, minZ = 0.f, cellX = 1.f, cellZ = 1.f;
	irr::u32 columns = 0, rows = 0;
	//! the blocks came part after part, so every cell lists them by part
	bool partsInOrder = true;
};

#endif
