#ifndef VTE_TRACK_SURFACEMAP_H
#define VTE_TRACK_SURFACEMAP_H

#include <irrlicht.h>

#include <vector>

class Terrain;

//! The surface the karts drive on, seen from above: the triangles of the exported
//! mesh (the terrain and the roads), each marked with the part it belongs to,
//! sorted into cells so that the heights under a point are found quickly.
class SurfaceMap
{
public:
	//! The part a triangle belongs to: the ground, or a road by its place in the
	//! track's list of roads (from 1).
	static constexpr irr::u32 Ground = 0;

	//! The terrain's triangles, as the export writes them.
	void addTerrain(const Terrain& terrain);
	//! A mesh buffer's triangles (16- or 32-bit indices).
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

private:
	struct Triangle
	{
		irr::core::vector3df a, b, c;
		irr::u32 part;
	};
	//! Calls `seen` with each height under (x, z) and its part.
	template <typename Seen>
	void heightsAt(irr::f32 x, irr::f32 z, Seen seen) const;
	//! The cell of (x, z); false when the point lies beyond every cell.
	bool cellAt(irr::f32 x, irr::f32 z, std::size_t& cell) const;
	static bool heightIn(const Triangle& t, irr::f32 x, irr::f32 z, irr::f32& height);
	template <typename Index>
	void addIndexed(const irr::video::S3DVertex2TCoords* vertices, const Index* indices, irr::u32 vertexCount,
		irr::u32 indexCount, irr::u32 part);

	std::vector<Triangle> triangles;
	//! The triangles of each cell, one cell after the other; `cellStart` has one
	//! entry more than there are cells.
	std::vector<irr::u32> cellStart, cellTriangles;
	//! Triangles over so many cells that they are asked at every point instead.
	std::vector<irr::u32> wide;
	irr::f32 minX = 0.f, minZ = 0.f, cellX = 1.f, cellZ = 1.f;
	irr::u32 columns = 0, rows = 0;
	//! the triangles came part after part, so every cell lists them by part
	bool partsInOrder = true;
};

#endif
