#include "track/SurfaceMap.h"

#include "terrain/Terrain.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace irr;

namespace
{
//! Cells a side at most: a road near the vertex budget lays its thin triangles
//! densely, and a coarser grid made every look at a height scan a hundred of them.
constexpr u32 MaxSide = 2048;
//! A triangle over more cells than this is asked everywhere instead.
constexpr u32 MaxCellsPerTriangle = 4096;

u32 indexAt(const scene::IMeshBuffer& mesh, u32 i)
{
	return mesh.getIndexType() == video::EIT_32BIT ? reinterpret_cast<const u32*>(mesh.getIndices())[i]
												   : mesh.getIndices()[i];
}
} // namespace

void SurfaceMap::addTerrain(const Terrain& terrain)
{
	const u32 nx = terrain.getNX();
	const u32 count = terrain.getVertexCount();
	const core::array<u32>& indices = terrain.getIndices();
	if (nx == 0)
		return;
	auto at = [&](u32 i) { return terrain.vertex(i % nx, i / nx).Pos; };
	for (u32 i = 0; i + 2 < indices.size(); i += 3)
		if (indices[i] < count && indices[i + 1] < count && indices[i + 2] < count)
			addTriangle(at(indices[i]), at(indices[i + 1]), at(indices[i + 2]), Ground);
}

void SurfaceMap::addMesh(const scene::IMeshBuffer& mesh, u32 part)
{
	const u32 count = mesh.getVertexCount();
	const u32 indices = mesh.getIndexCount();
	triangles.reserve(triangles.size() + indices / 3);
	// a road's vertices, read straight from their array: asking the buffer for each
	// position and index was a fifth of the check at the vertex budget
	if (mesh.getVertexType() == video::EVT_2TCOORDS)
	{
		const auto* v = static_cast<const video::S3DVertex2TCoords*>(mesh.getVertices());
		if (mesh.getIndexType() == video::EIT_32BIT)
			addIndexed(v, reinterpret_cast<const u32*>(mesh.getIndices()), count, indices, part);
		else
			addIndexed(v, mesh.getIndices(), count, indices, part);
		return;
	}
	for (u32 i = 0; i + 2 < indices; i += 3)
	{
		const u32 a = indexAt(mesh, i), b = indexAt(mesh, i + 1), c = indexAt(mesh, i + 2);
		if (a < count && b < count && c < count)
			addTriangle(mesh.getPosition(a), mesh.getPosition(b), mesh.getPosition(c), part);
	}
}

template <typename Index>
void SurfaceMap::addIndexed(const video::S3DVertex2TCoords* v, const Index* index, u32 count, u32 indices, u32 part)
{
	for (u32 i = 0; i + 2 < indices; i += 3)
		if (index[i] < count && index[i + 1] < count && index[i + 2] < count)
			addTriangle(v[index[i]].Pos, v[index[i + 1]].Pos, v[index[i + 2]].Pos, part);
}

void SurfaceMap::addTriangle(const core::vector3df& a, const core::vector3df& b, const core::vector3df& c, u32 part)
{
	const f32 area = (b.X - a.X) * (c.Z - a.Z) - (c.X - a.X) * (b.Z - a.Z);
	// a wall has no height to stand on, and a point at no finite place none at all
	if (!(std::fabs(area) > 1e-9f) || !std::isfinite(area) || !std::isfinite(a.Y + b.Y + c.Y))
		return;
	if (!triangles.empty() && part < triangles.back().part)
		partsInOrder = false;
	triangles.push_back(Triangle{a, b, c, part});
}

void SurfaceMap::build()
{
	cellStart.clear();
	cellTriangles.clear();
	wide.clear();
	if (triangles.empty())
		return;
	f32 maxX = -std::numeric_limits<f32>::max(), maxZ = maxX;
	minX = minZ = std::numeric_limits<f32>::max();
	for (const Triangle& t : triangles)
	{
		minX = core::min_(minX, t.a.X, core::min_(t.b.X, t.c.X));
		minZ = core::min_(minZ, t.a.Z, core::min_(t.b.Z, t.c.Z));
		maxX = core::max_(maxX, t.a.X, core::max_(t.b.X, t.c.X));
		maxZ = core::max_(maxZ, t.a.Z, core::max_(t.b.Z, t.c.Z));
	}
	// about two triangles a cell
	const f64 w = core::max_(static_cast<f64>(maxX) - minX, 1e-3), h = core::max_(static_cast<f64>(maxZ) - minZ, 1e-3);
	const f64 side = std::sqrt(w * h / (static_cast<f64>(triangles.size()) / 2. + 1.));
	columns = static_cast<u32>(core::clamp(std::ceil(w / side), 1., static_cast<f64>(MaxSide)));
	rows = static_cast<u32>(core::clamp(std::ceil(h / side), 1., static_cast<f64>(MaxSide)));
	cellX = static_cast<f32>(w / columns);
	cellZ = static_cast<f32>(h / rows);

	struct Span
	{
		u32 x0, x1, z0, z1;
	};
	auto span = [&](const Triangle& t) {
		auto column = [&](f32 x) { return static_cast<u32>(core::clamp((x - minX) / cellX, 0.f, static_cast<f32>(columns - 1))); };
		auto row = [&](f32 z) { return static_cast<u32>(core::clamp((z - minZ) / cellZ, 0.f, static_cast<f32>(rows - 1))); };
		return Span{column(core::min_(t.a.X, t.b.X, t.c.X)), column(core::max_(t.a.X, t.b.X, t.c.X)),
			row(core::min_(t.a.Z, t.b.Z, t.c.Z)), row(core::max_(t.a.Z, t.b.Z, t.c.Z))};
	};
	auto isWide = [](const Span& s) {
		return static_cast<u64>(s.x1 - s.x0 + 1) * (s.z1 - s.z0 + 1) > MaxCellsPerTriangle;
	};
	cellStart.assign(static_cast<std::size_t>(columns) * rows + 1, 0);
	for (const Triangle& t : triangles)
	{
		const Span s = span(t);
		if (isWide(s))
			continue;
		for (u32 z = s.z0; z <= s.z1; ++z)
			for (u32 x = s.x0; x <= s.x1; ++x)
				++cellStart[x + columns * z + 1];
	}
	for (std::size_t i = 1; i < cellStart.size(); ++i)
		cellStart[i] += cellStart[i - 1];
	cellTriangles.resize(cellStart.back());
	std::vector<u32> filled(cellStart.begin(), cellStart.end() - 1);
	for (u32 i = 0; i < triangles.size(); ++i)
	{
		const Span s = span(triangles[i]);
		if (isWide(s))
		{
			wide.push_back(i);
			continue;
		}
		for (u32 z = s.z0; z <= s.z1; ++z)
			for (u32 x = s.x0; x <= s.x1; ++x)
				cellTriangles[filled[x + columns * z]++] = i;
	}
}

bool SurfaceMap::heightIn(const Triangle& t, f32 x, f32 z, f32& height)
{
	const core::vector3df &a = t.a, &b = t.b, &c = t.c;
	const f32 area = (b.X - a.X) * (c.Z - a.Z) - (c.X - a.X) * (b.Z - a.Z);
	const f32 nb = (x - a.X) * (c.Z - a.Z) - (c.X - a.X) * (z - a.Z);
	const f32 nc = (b.X - a.X) * (z - a.Z) - (x - a.X) * (b.Z - a.Z);
	// most triangles of a cell lie well away from the point: told without dividing,
	// by a margin wide enough that the exact test below decides every close call
	const f32 reach = -2e-4f * std::fabs(area);
	if ((area > 0.f ? nb : -nb) < reach || (area > 0.f ? nc : -nc) < reach)
		return false;
	const f32 wb = nb / area;
	const f32 wc = nc / area;
	const f32 wa = 1.f - wb - wc;
	const f32 slack = -1e-4f;
	if (wa < slack || wb < slack || wc < slack)
		return false;
	height = wa * a.Y + wb * b.Y + wc * c.Y;
	return true;
}

bool SurfaceMap::cellAt(f32 x, f32 z, std::size_t& cell) const
{
	const f32 cx = (x - minX) / cellX, cz = (z - minZ) / cellZ;
	// a point just outside the cells may still touch a triangle's edge
	if (cx < -0.01f || cz < -0.01f || cx > columns + 0.01f || cz > rows + 0.01f)
		return false;
	const u32 column = static_cast<u32>(core::clamp(cx, 0.f, static_cast<f32>(columns - 1)));
	const u32 row = static_cast<u32>(core::clamp(cz, 0.f, static_cast<f32>(rows - 1)));
	cell = column + static_cast<std::size_t>(columns) * row;
	return true;
}

template <typename Seen>
void SurfaceMap::heightsAt(f32 x, f32 z, Seen seen) const
{
	if (cellStart.empty() || !std::isfinite(x) || !std::isfinite(z))
		return;
	f32 height = 0.f;
	for (u32 i : wide)
		if (heightIn(triangles[i], x, z, height))
			seen(height, triangles[i].part);
	std::size_t cell = 0;
	if (!cellAt(x, z, cell))
		return;
	for (u32 k = cellStart[cell]; k < cellStart[cell + 1]; ++k)
	{
		const Triangle& t = triangles[cellTriangles[k]];
		if (heightIn(t, x, z, height))
			seen(height, t.part);
	}
}

bool SurfaceMap::nearest(f32 x, f32 z, f32 y, f32& height) const
{
	bool found = false;
	heightsAt(x, z, [&](f32 h, u32) {
		if (!found || std::fabs(h - y) < std::fabs(height - y))
			height = h;
		found = true;
	});
	return found;
}

bool SurfaceMap::highest(f32 x, f32 z, u32 part, f32& height) const
{
	bool found = false;
	auto seen = [&](f32 h, u32 p) {
		if (p != part)
			return;
		if (!found || h > height)
			height = h;
		found = true;
	};
	if (!partsInOrder)
	{
		heightsAt(x, z, seen);
		return found;
	}
	if (cellStart.empty() || !std::isfinite(x) || !std::isfinite(z))
		return found;
	f32 h = 0.f;
	for (u32 i : wide)
		if (triangles[i].part == part && heightIn(triangles[i], x, z, h))
			seen(h, part);
	// each cell lists its triangles in the order they came, so by part: only the
	// part's own run is looked at
	std::size_t cell = 0;
	if (!cellAt(x, z, cell))
		return found;
	const u32* first = cellTriangles.data() + cellStart[cell];
	const u32* last = cellTriangles.data() + cellStart[cell + 1];
	first = std::lower_bound(first, last, part, [&](u32 t, u32 p) { return triangles[t].part < p; });
	for (; first != last && triangles[*first].part == part; ++first)
		if (heightIn(triangles[*first], x, z, h))
			seen(h, part);
	return found;
}
