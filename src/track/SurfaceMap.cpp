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
//! A block over more cells than this is asked everywhere instead.
constexpr u32 MaxCellsPerBlock = 4096;
//! Triangles a block at most, and the most it spans each way in metres: a few of a
//! road's sections, so that a cell lists a handful of blocks instead of a hundred
//! thin triangles.
constexpr u32 BlockSize = 32;
constexpr f32 MaxBlockSide = 4.f;

u32 indexAt(const scene::IMeshBuffer& mesh, u32 i)
{
	// getIndices returns a 16-bit pointer whatever the index type, so 32-bit indices need the cast
	// to be read whole.
	return mesh.getIndexType() == video::EIT_32BIT ? reinterpret_cast<const u32*>(mesh.getIndices())[i]
												   : mesh.getIndices()[i];
}
} // namespace

void SurfaceMap::addTerrain(const Terrain& terrain)
{
	const u32 nx = terrain.getNX(), nz = terrain.getNZ();
	if (nx < 2 || nz < 2 || terrain.getVertexCount() < nx * nz)
		return;
	groundColumns = nx;
	groundRows = nz;
	groundStepX = terrain.vertex(1, 0).Pos.X;
	groundStepZ = terrain.vertex(0, 1).Pos.Z;
	groundHeights.resize(static_cast<std::size_t>(nx) * nz);
	for (u32 z = 0; z < nz; ++z)
		for (u32 x = 0; x < nx; ++x)
			groundHeights[x + static_cast<std::size_t>(nx) * z] = terrain.vertex(x, z).Pos.Y;
}

void SurfaceMap::addMesh(const scene::IMeshBuffer& mesh, u32 part)
{
	const u32 count = mesh.getVertexCount();
	const u32 indices = mesh.getIndexCount();
	// a road's triangles are read where they lie: copying the 1.5 million of the
	// vertex budget, into memory fresh each check, was most of the check's time
	MeshTriangles lent;
	if (!lent.read(mesh))
	{
		for (u32 i = 0; i + 2 < indices; i += 3)
		{
			const u32 a = indexAt(mesh, i), b = indexAt(mesh, i + 1), c = indexAt(mesh, i + 2);
			if (a < count && b < count && c < count)
				addTriangle(mesh.getPosition(a), mesh.getPosition(b), mesh.getPosition(c), part);
		}
		return;
	}
	const u32 source = static_cast<u32>(borrowed.size());
	borrowed.push_back(lent);
	for (u32 i = 0; i + 2 < indices; i += 3)
	{
		const u32 a = lent.index(i), b = lent.index(i + 1), c = lent.index(i + 2);
		if (a < count && b < count && c < count)
			addToBlock(source, i / 3, lent.vertex(a), lent.vertex(b), lent.vertex(c), part);
	}
}

void SurfaceMap::addTriangle(const core::vector3df& a, const core::vector3df& b, const core::vector3df& c, u32 part)
{
	if (!standsOn(a, b, c))
		return;
	triangles.push_back(Triangle{a, b, c});
	addToBlock(Own, static_cast<u32>(triangles.size() - 1), a, b, c, part);
}

bool SurfaceMap::standsOn(const core::vector3df& a, const core::vector3df& b, const core::vector3df& c)
{
	const f32 area = (b.X - a.X) * (c.Z - a.Z) - (c.X - a.X) * (b.Z - a.Z);
	// a wall has no height to stand on, and a point at no finite place none at all
	return std::fabs(area) > 1e-9f && std::isfinite(area) && std::isfinite(a.Y + b.Y + c.Y);
}

void SurfaceMap::addToBlock(u32 source, u32 triangle, const core::vector3df& a, const core::vector3df& b,
	const core::vector3df& c, u32 part)
{
	if (source != Own && !standsOn(a, b, c))
		return;
	const f32 x0 = core::min_(a.X, b.X, c.X), x1 = core::max_(a.X, b.X, c.X);
	const f32 z0 = core::min_(a.Z, b.Z, c.Z), z1 = core::max_(a.Z, b.Z, c.Z);
	Block* last = blocks.empty() ? nullptr : &blocks.back();
	// a block keeps to one part and to a small place: neighbours in a road's mesh
	// come one after the other, and a big triangle stands alone
	const bool joins = last && last->source == source && last->part == part && last->first + last->count == triangle
		&& last->count < BlockSize && core::max_(last->maxX, x1) - core::min_(last->minX, x0) <= MaxBlockSide
		&& core::max_(last->maxZ, z1) - core::min_(last->minZ, z0) <= MaxBlockSide;
	if (!joins)
	{
		if (last && part < last->part)
			partsInOrder = false;
		blocks.push_back(Block{x0, z0, x1, z1, triangle, 1, part, source});
		return;
	}
	last->minX = core::min_(last->minX, x0);
	last->minZ = core::min_(last->minZ, z0);
	last->maxX = core::max_(last->maxX, x1);
	last->maxZ = core::max_(last->maxZ, z1);
	++last->count;
}

void SurfaceMap::build()
{
	padBlocks();
	cellStart.clear();
	cellBlocks.clear();
	wide.clear();
	if (blocks.empty())
		return;
	f32 maxX = -std::numeric_limits<f32>::max(), maxZ = maxX;
	minX = minZ = std::numeric_limits<f32>::max();
	for (const Block& b : blocks)
	{
		minX = core::min_(minX, b.minX);
		minZ = core::min_(minZ, b.minZ);
		maxX = core::max_(maxX, b.maxX);
		maxZ = core::max_(maxZ, b.maxZ);
	}
	// about two blocks a cell
	const f64 w = core::max_(static_cast<f64>(maxX) - minX, 1e-3), h = core::max_(static_cast<f64>(maxZ) - minZ, 1e-3);
	const f64 side = std::sqrt(w * h / (static_cast<f64>(blocks.size()) / 2. + 1.));
	columns = static_cast<u32>(core::clamp(std::ceil(w / side), 1., static_cast<f64>(MaxSide)));
	rows = static_cast<u32>(core::clamp(std::ceil(h / side), 1., static_cast<f64>(MaxSide)));
	cellX = static_cast<f32>(w / columns);
	cellZ = static_cast<f32>(h / rows);
	sortIntoCells();
}

void SurfaceMap::padBlocks()
{
	// a point a hair outside a triangle still stands on its edge (see heightIn): the
	// box grows by as much
	for (Block& b : blocks)
	{
		const f32 pad = 2e-4f * (b.maxX - b.minX + b.maxZ - b.minZ) + 1e-6f * (std::fabs(b.maxX) + std::fabs(b.maxZ) + 1.f);
		b.minX -= pad;
		b.minZ -= pad;
		b.maxX += pad;
		b.maxZ += pad;
	}
}

void SurfaceMap::sortIntoCells()
{
	struct Span
	{
		u32 x0, x1, z0, z1;
	};
	auto span = [&](const Block& b) {
		auto column = [&](f32 x) { return static_cast<u32>(core::clamp((x - minX) / cellX, 0.f, static_cast<f32>(columns - 1))); };
		auto row = [&](f32 z) { return static_cast<u32>(core::clamp((z - minZ) / cellZ, 0.f, static_cast<f32>(rows - 1))); };
		return Span{column(b.minX), column(b.maxX), row(b.minZ), row(b.maxZ)};
	};
	auto isWide = [](const Span& s) {
		return static_cast<u64>(s.x1 - s.x0 + 1) * (s.z1 - s.z0 + 1) > MaxCellsPerBlock;
	};
	cellStart.assign(static_cast<std::size_t>(columns) * rows + 1, 0);
	std::vector<Span> spans(blocks.size());
	for (std::size_t i = 0; i < blocks.size(); ++i)
	{
		const Span s = spans[i] = span(blocks[i]);
		if (isWide(s))
			continue;
		for (u32 z = s.z0; z <= s.z1; ++z)
			for (u32 x = s.x0; x <= s.x1; ++x)
				++cellStart[x + columns * z + 1];
	}
	for (std::size_t i = 1; i < cellStart.size(); ++i)
		cellStart[i] += cellStart[i - 1];
	cellBlocks.resize(cellStart.back());
	std::vector<u32> filled(cellStart.begin(), cellStart.end() - 1);
	for (u32 i = 0; i < blocks.size(); ++i)
	{
		const Span& s = spans[i];
		if (isWide(s))
		{
			wide.push_back(i);
			continue;
		}
		for (u32 z = s.z0; z <= s.z1; ++z)
			for (u32 x = s.x0; x <= s.x1; ++x)
				cellBlocks[filled[x + columns * z]++] = i;
	}
}

bool SurfaceMap::heightIn(const core::vector3df& a, const core::vector3df& b, const core::vector3df& c, f32 x,
	f32 z, f32& height)
{
	const f32 area = (b.X - a.X) * (c.Z - a.Z) - (c.X - a.X) * (b.Z - a.Z);
	const f32 nb = (x - a.X) * (c.Z - a.Z) - (c.X - a.X) * (z - a.Z);
	const f32 nc = (b.X - a.X) * (z - a.Z) - (x - a.X) * (b.Z - a.Z);
	// most triangles of a cell lie well away from the point: told without dividing,
	// by a margin wide enough that the exact test below decides every close call
	const f32 reach = -2e-4f * std::fabs(area);
	if ((area > 0.f ? nb : -nb) < reach || (area > 0.f ? nc : -nc) < reach)
		return false;
	// a wall has no height to stand on
	if (!(std::fabs(area) > 1e-9f) || !std::isfinite(area))
		return false;
	const f32 wb = nb / area;
	const f32 wc = nc / area;
	const f32 wa = 1.f - wb - wc;
	const f32 slack = -1e-4f;
	if (wa < slack || wb < slack || wc < slack)
		return false;
	height = wa * a.Y + wb * b.Y + wc * c.Y;
	return std::isfinite(height);
}

bool SurfaceMap::groundAt(f32 x, f32 z, f32& height) const
{
	if (groundHeights.empty())
		return false;
	const f32 gx = x / groundStepX, gz = z / groundStepZ;
	// as with a triangle, a point a hair beyond the edge still stands on it
	const f32 slack = 1e-4f;
	const f32 lastX = static_cast<f32>(groundColumns - 1), lastZ = static_cast<f32>(groundRows - 1);
	if (!(gx >= -slack && gz >= -slack && gx <= lastX + slack && gz <= lastZ + slack))
		return false;
	const u32 k = static_cast<u32>(core::clamp(std::floor(gx), 0.f, lastX - 1.f));
	const u32 j = static_cast<u32>(core::clamp(std::floor(gz), 0.f, lastZ - 1.f));
	const f32 u = gx - static_cast<f32>(k), v = gz - static_cast<f32>(j);
	const f32* row = groundHeights.data() + static_cast<std::size_t>(groundColumns) * j + k;
	const f32 h00 = row[0], h10 = row[1], h01 = row[groundColumns], h11 = row[groundColumns + 1];
	// the square's two triangles meet on its diagonal from (k+1, j) to (k, j+1)
	height = u + v <= 1.f ? h00 + u * (h10 - h00) + v * (h01 - h00)
						  : h11 + (1.f - u) * (h01 - h11) + (1.f - v) * (h10 - h11);
	return std::isfinite(height);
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
void SurfaceMap::heightsIn(const Block& block, f32 x, f32 z, Seen seen) const
{
	if (x < block.minX || x > block.maxX || z < block.minZ || z > block.maxZ)
		return;
	const u32 from = block.first, end = block.first + block.count;
	f32 height = 0.f;
	if (block.source == Own)
	{
		for (u32 i = from; i < end; ++i)
			if (heightIn(triangles[i].a, triangles[i].b, triangles[i].c, x, z, height))
				seen(height, block.part);
		return;
	}
	const MeshTriangles& lent = borrowed[block.source];
	for (u32 i = from; i < end; ++i)
		if (heightIn(lent.corner(3 * i), lent.corner(3 * i + 1), lent.corner(3 * i + 2), x, z, height))
			seen(height, block.part);
}

template <typename Seen>
void SurfaceMap::heightsAt(f32 x, f32 z, Seen seen) const
{
	if (!std::isfinite(x) || !std::isfinite(z))
		return;
	f32 height = 0.f;
	if (groundAt(x, z, height))
		seen(height, Ground);
	if (cellStart.empty())
		return;
	for (u32 b : wide)
		heightsIn(blocks[b], x, z, seen);
	std::size_t cell = 0;
	if (!cellAt(x, z, cell))
		return;
	for (u32 k = cellStart[cell]; k < cellStart[cell + 1]; ++k)
		heightsIn(blocks[cellBlocks[k]], x, z, seen);
}

bool SurfaceMap::nearest(f32 x, f32 z, f32 y, f32& height) const
{
	bool found = false;
	heightsAt(x, z, [&](f32 h, u32) {
		// The caller's height is not read until a first hit has set it, and stays untouched when
		// there is none. On a tie the earlier hit stays.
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
	if (!std::isfinite(x) || !std::isfinite(z))
		return found;
	f32 h = 0.f;
	if (part == Ground && groundAt(x, z, h))
		seen(h, Ground);
	if (cellStart.empty())
		return found;
	for (u32 b : wide)
		if (blocks[b].part == part)
			heightsIn(blocks[b], x, z, seen);
	// each cell lists its blocks in the order they came, so by part: only the part's
	// own run is looked at
	std::size_t cell = 0;
	if (!cellAt(x, z, cell))
		return found;
	const u32* first = cellBlocks.data() + cellStart[cell];
	const u32* last = cellBlocks.data() + cellStart[cell + 1];
	first = std::lower_bound(first, last, part, [&](u32 b, u32 p) { return blocks[b].part < p; });
	for (; first != last && blocks[*first].part == part; ++first)
		heightsIn(blocks[*first], x, z, seen);
	return found;
}
