#ifndef VTE_TERRAIN_BRUSHWALK_H
#define VTE_TERRAIN_BRUSHWALK_H

#include "terrain/Brush.h"
#include "terrain/BrushVertex.h"
#include "terrain/Terrain.h"

#include <irrlicht.h>

#include <cmath>

//! The walk over the square of vertices around a picked vertex that a brush can
//! reach, row by row (Z outer, X inner). Every brush mode goes through it, so raising,
//! smoothing, flattening and the highlight all see the same vertices, in the same
//! order, with the same distances.
class BrushWalk
{
public:
	//! The terrain and the brush must outlive the walk; `pick` must be a hit.
	BrushWalk(const Terrain& terrain, const Brush& brush, const Terrain::Pick& pick);

	//! Visits the vertices the brush acts on: off the outer ring (which never moves)
	//! and strictly inside the radius.
	template <class Visit>
	void underBrush(Visit visit) const
	{
		walk([&visit](const BrushVertex& at) {
			if (at.inside && at.remaining > 0.f)
				visit(at);
		});
	}

	//! Visits every vertex of the square, off the grid and on its outer ring too.
	template <class Visit>
	void wholeSquare(Visit visit) const
	{
		walk(visit);
	}

	const BrushSquare& getSquare() const { return square; }

private:
	template <class Visit>
	void walk(Visit visit) const
	{
		BrushVertex at;
		for (irr::s32 dz = -square.cellsZ; dz <= square.cellsZ; ++dz)
			for (irr::s32 dx = -square.cellsX; dx <= square.cellsX; ++dx, ++at.index)
			{
				place(at, pick.ix + dx, pick.iz + dz);
				visit(at);
			}
	}

	void place(BrushVertex& at, irr::s32 x, irr::s32 z) const
	{
		at.x = x;
		at.z = z;
		at.inside = x >= 1 && x <= nx - 2 && z >= 1 && z <= nz - 2;
		if (!at.inside)
			return;
		const irr::core::vector3df& p = terrain.vertex(static_cast<irr::u32>(x), static_cast<irr::u32>(z)).Pos;
		const irr::f32 ddx = p.X - pick.x, ddz = p.Z - pick.z;
		at.remaining = brush.radius - std::sqrt(ddx * ddx + ddz * ddz);
	}

	const Terrain& terrain;
	const Brush& brush;
	const Terrain::Pick pick;
	const BrushSquare square;
	const irr::s32 nx, nz;
};

#endif
