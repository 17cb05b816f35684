#include "track/RoadFootprints.h"

#include "roads/DriveLine.h"
#include "roads/Road.h"

#include <algorithm>
#include <cmath>

using namespace irr;

namespace
{
//! Overlaps closer than this are taken for touching: an object standing exactly at
//! a road's edge is beside it, not on it.
constexpr f32 Touch = 1e-3f;

template <std::size_t N>
void project(const std::array<core::vector2df, N>& corners, const core::vector2df& axis, f32& lo, f32& hi)
{
	lo = hi = corners[0].dotProduct(axis);
	for (std::size_t i = 1; i < N; ++i)
	{
		const f32 p = corners[i].dotProduct(axis);
		lo = std::min(lo, p);
		hi = std::max(hi, p);
	}
}

//! Whether the edges of `a` give an axis that keeps the two shapes apart.
template <std::size_t N, std::size_t M>
bool separatedByEdgesOf(const std::array<core::vector2df, N>& a, const std::array<core::vector2df, M>& b)
{
	for (std::size_t i = 0; i < N; ++i)
	{
		const core::vector2df edge = a[(i + 1) % N] - a[i];
		core::vector2df axis(-edge.Y, edge.X);
		const f32 len = axis.getLength();
		// a collapsed edge gives no direction to look along
		if (!(len > 0.f))
			continue;
		axis /= len;
		f32 aLo, aHi, bLo, bHi;
		project(a, axis, aLo, aHi);
		project(b, axis, bLo, bHi);
		if (aHi - bLo <= Touch || bHi - aLo <= Touch)
			return true;
	}
	return false;
}
} // namespace

s64 RoadFootprints::cellKey(s32 cx, s32 cz)
{
	// the bits of both halves side by side, shifted as unsigned: a negative cell
	// (a road left of the terrain's corner) may not be shifted as a signed number
	return static_cast<s64>((static_cast<u64>(static_cast<u32>(cx)) << 32) | static_cast<u32>(cz));
}

s32 RoadFootprints::cellOf(f32 v)
{
	// far-off or broken coordinates all land in the outermost cells
	const f64 c = std::floor(static_cast<f64>(v) / CellSize);
	const f64 limit = 1e9;
	return static_cast<s32>(std::isnan(c) ? 0. : core::clamp(c, -limit, limit));
}

void RoadFootprints::addTriangle(const core::vector3df& a, const core::vector3df& b, const core::vector3df& c)
{
	const Triangle t = {core::vector2df(a.X, a.Z), core::vector2df(b.X, b.Z), core::vector2df(c.X, c.Z)};
	for (const core::vector2df& p : t)
		if (!std::isfinite(p.X) || !std::isfinite(p.Y))
			return;
	const u32 index = static_cast<u32>(triangles.size());
	triangles.push_back(t);
	const s32 x0 = cellOf(std::min({t[0].X, t[1].X, t[2].X})), x1 = cellOf(std::max({t[0].X, t[1].X, t[2].X}));
	const s32 z0 = cellOf(std::min({t[0].Y, t[1].Y, t[2].Y})), z1 = cellOf(std::max({t[0].Y, t[1].Y, t[2].Y}));
	// a road's triangles are a few metres across; a huge one is filed under the
	// cells of its corners only rather than under millions of cells
	if (static_cast<s64>(x1 - x0 + 1) * (z1 - z0 + 1) > 4096)
	{
		for (const core::vector2df& p : t)
			cells[cellKey(cellOf(p.X), cellOf(p.Y))].push_back(index);
		return;
	}
	for (s32 z = z0; z <= z1; ++z)
		for (s32 x = x0; x <= x1; ++x)
			cells[cellKey(x, z)].push_back(index);
}

void RoadFootprints::addRoad(const Road& road)
{
	const scene::IDynamicMeshBuffer* buffer = road.getMeshBuffer();
	if (!buffer)
		return;
	const scene::IIndexBuffer& indices = buffer->getIndexBuffer();
	const u32 vertices = buffer->getVertexCount();
	// the road draws its buffer with its own transformation, which stays the identity
	for (u32 i = 0; i + 2 < indices.size(); i += 3)
	{
		const u32 a = indices[i], b = indices[i + 1], c = indices[i + 2];
		if (a < vertices && b < vertices && c < vertices)
			addTriangle(buffer->getPosition(a), buffer->getPosition(b), buffer->getPosition(c));
	}
}

void RoadFootprints::addDriveLine(const DriveLine& line)
{
	const video::S3DVertex2TCoords* v = line.getVertices();
	if (!v)
		return;
	// quad i joins the edge points of sections i and i + 1
	for (u32 i = 0; 2 * i + 3 < line.getVertexCount(); ++i)
	{
		addTriangle(v[2 * i].Pos, v[2 * i + 1].Pos, v[2 * i + 3].Pos);
		addTriangle(v[2 * i].Pos, v[2 * i + 3].Pos, v[2 * i + 2].Pos);
	}
}

bool RoadFootprints::overlaps(const Outline& outline) const
{
	f32 xLo = outline[0].X, xHi = outline[0].X, zLo = outline[0].Y, zHi = outline[0].Y;
	for (const core::vector2df& p : outline)
	{
		xLo = std::min(xLo, p.X);
		xHi = std::max(xHi, p.X);
		zLo = std::min(zLo, p.Y);
		zHi = std::max(zHi, p.Y);
	}
	const s32 x0 = cellOf(xLo), x1 = cellOf(xHi), z0 = cellOf(zLo), z1 = cellOf(zHi);
	// an outline too big for its cells is compared with every triangle
	const bool everyTriangle = static_cast<s64>(x1 - x0 + 1) * (z1 - z0 + 1) > 4096;
	auto hits = [&](u32 index) {
		const Triangle& t = triangles[index];
		return !separatedByEdgesOf(t, outline) && !separatedByEdgesOf(outline, t);
	};
	if (everyTriangle)
	{
		for (u32 i = 0; i < triangles.size(); ++i)
			if (hits(i))
				return true;
		return false;
	}
	for (s32 z = z0; z <= z1; ++z)
		for (s32 x = x0; x <= x1; ++x)
		{
			const auto cell = cells.find(cellKey(x, z));
			if (cell == cells.end())
				continue;
			for (u32 index : cell->second)
				if (hits(index))
					return true;
		}
	return false;
}
