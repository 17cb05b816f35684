// Fitting the ground to a road: the vertices under the road's surface go just
// below it, those within the margin slope smoothly back to the untouched ground.
#include "terrain/TerrainShaper.h"

#include "terrain/TerrainCmd.h"
#include "terrain/Terrain.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace irr;

namespace
{
const f32 Far = std::numeric_limits<f32>::infinity();

//! The heights the road asks of the grid: for each vertex under an upward face of
//! the road, the lowest such face there, less the clearance; for each vertex
//! within `hold` of such a face but under none, the lowest of those faces' planes
//! carried out to it, less the clearance (infinity elsewhere).
class RoadFootprint
{
	const Terrain& terrain;

public:
	RoadFootprint(const Terrain& terrain, f32 hold)
		: terrain(terrain), nx(terrain.getNX()), nz(terrain.getNZ()), target(nx * nz, Far), beside(nx * nz, Far),
		  hold(hold)
	{
		cellX = terrain.getSizeX() / static_cast<f32>(nx);
		cellZ = terrain.getSizeZ() / static_cast<f32>(nz);
	}

	void add(const scene::IMeshBuffer& road)
	{
		const u32 count = road.getIndexCount();
		for (u32 i = 0; i + 2 < count; i += 3)
			addTriangle(road, index(road, i), index(road, i + 1), index(road, i + 2));
	}

	//! The height a road asks of vertex i, under it or beside it; infinity for none.
	f32 held(std::size_t i) const { return target[i] != Far ? target[i] : beside[i]; }

	u32 nx, nz;
	std::vector<f32> target;
	std::vector<f32> beside;

private:
	static u32 index(const scene::IMeshBuffer& b, u32 i)
	{
		return b.getIndexType() == video::EIT_32BIT ? reinterpret_cast<const u32*>(b.getIndices())[i]
													: b.getIndices()[i];
	}

	//! Faces that look up are the surface the karts drive on; the sides and the
	//! underside look elsewhere. A face's own normal decides, turned to the side its
	//! vertices' normals are on: the vertices at the road's edges carry the normal
	//! of a side face, so they alone would leave every other triangle of the
	//! outermost strip out (and the ground would show through it in a sawtooth).
	static bool facesUp(const scene::IMeshBuffer& b, u32 i0, u32 i1, u32 i2)
	{
		const core::vector3df a = b.getPosition(i0);
		core::vector3df n = (b.getPosition(i1) - a).crossProduct(b.getPosition(i2) - a);
		const f32 length = n.getLength();
		if (!(length > 0.f))
			return false;
		n /= length;
		if (n.dotProduct(b.getNormal(i0) + b.getNormal(i1) + b.getNormal(i2)) < 0.f)
			n = -n;
		return n.Y > 0.5f;
	}

	//! The distance over the ground from p to the triangle abc, for p outside it.
	static f32 distanceOutside(const core::vector2df& p, const core::vector2df& a, const core::vector2df& b,
		const core::vector2df& c)
	{
		auto toSegment = [&p](const core::vector2df& s, const core::vector2df& e) {
			const core::vector2df d = e - s;
			const f32 lengthSq = d.getLengthSQ();
			const f32 t = lengthSq > 0.f ? core::clamp((p - s).dotProduct(d) / lengthSq, 0.f, 1.f) : 0.f;
			return (p - (s + d * t)).getLength();
		};
		return core::min_(toSegment(a, b), toSegment(b, c), toSegment(c, a));
	}

	void addTriangle(const scene::IMeshBuffer& road, u32 i0, u32 i1, u32 i2)
	{
		const u32 n = road.getVertexCount();
		if (i0 >= n || i1 >= n || i2 >= n || !facesUp(road, i0, i1, i2))
			return;
		const core::vector3df a = road.getPosition(i0), b = road.getPosition(i1), c = road.getPosition(i2);
		const f32 area = (b.X - a.X) * (c.Z - a.Z) - (c.X - a.X) * (b.Z - a.Z);
		if (!(std::fabs(area) > 1e-9f))
			return; // no extent on the ground, or not a number
		const core::vector2df a2(a.X, a.Z), b2(b.X, b.Z), c2(c.X, c.Z);
		const s32 x0 = core::max_(0, static_cast<s32>(std::ceil((core::min_(a.X, b.X, c.X) - hold) / cellX)));
		const s32 x1 = core::min_(static_cast<s32>(nx) - 1, static_cast<s32>(std::floor((core::max_(a.X, b.X, c.X) + hold) / cellX)));
		const s32 z0 = core::max_(0, static_cast<s32>(std::ceil((core::min_(a.Z, b.Z, c.Z) - hold) / cellZ)));
		const s32 z1 = core::min_(static_cast<s32>(nz) - 1, static_cast<s32>(std::floor((core::max_(a.Z, b.Z, c.Z) + hold) / cellZ)));
		for (s32 z = z0; z <= z1; ++z)
			for (s32 x = x0; x <= x1; ++x)
			{
				const core::vector3df& p = terrain.vertex(static_cast<u32>(x), static_cast<u32>(z)).Pos;
				// barycentric weights of the vertex's ground position; outside the
				// triangle they carry its plane on
				const f32 wb = ((p.X - a.X) * (c.Z - a.Z) - (c.X - a.X) * (p.Z - a.Z)) / area;
				const f32 wc = ((b.X - a.X) * (p.Z - a.Z) - (p.X - a.X) * (b.Z - a.Z)) / area;
				const f32 wa = 1.f - wb - wc;
				const f32 y = wa * a.Y + wb * b.Y + wc * c.Y - TerrainShaper::RoadClearance;
				const std::size_t i = static_cast<u32>(x) + nx * static_cast<u32>(z);
				const f32 slack = -1e-4f;
				if (wa >= slack && wb >= slack && wc >= slack)
					target[i] = core::min_(target[i], y);
				else if (distanceOutside(core::vector2df(p.X, p.Z), a2, b2, c2) <= hold)
					beside[i] = core::min_(beside[i], y);
			}
	}

	f32 cellX = 1.f, cellZ = 1.f;
	f32 hold;
};

//! For every vertex, the distance over the ground to the nearest vertex the road
//! holds (under it or beside it) and that vertex's fitted height: a two-pass
//! chamfer transform, which carries the nearest source along with its distance.
void nearestFitted(const RoadFootprint& road, f32 cellX, f32 cellZ, std::vector<f32>& distance,
	std::vector<f32>& height)
{
	const s32 nx = static_cast<s32>(road.nx), nz = static_cast<s32>(road.nz);
	distance.assign(road.target.size(), Far);
	height.assign(road.target.size(), Far);
	for (std::size_t i = 0; i < road.target.size(); ++i)
	{
		height[i] = road.target[i] != Far ? road.target[i] : road.beside[i];
		if (height[i] != Far)
			distance[i] = 0.f;
	}
	const f32 diagonal = std::sqrt(cellX * cellX + cellZ * cellZ);
	struct Step
	{
		s32 dx, dz;
		f32 length;
	};
	const Step forward[] = {{-1, 0, cellX}, {0, -1, cellZ}, {-1, -1, diagonal}, {1, -1, diagonal}};
	const Step backward[] = {{1, 0, cellX}, {0, 1, cellZ}, {1, 1, diagonal}, {-1, 1, diagonal}};
	auto relax = [&](s32 x, s32 z, const Step* steps) {
		const std::size_t i = static_cast<std::size_t>(x + nx * z);
		for (int k = 0; k < 4; ++k)
		{
			const s32 sx = x + steps[k].dx, sz = z + steps[k].dz;
			if (sx < 0 || sz < 0 || sx >= nx || sz >= nz)
				continue;
			const std::size_t j = static_cast<std::size_t>(sx + nx * sz);
			if (distance[j] + steps[k].length < distance[i])
			{
				distance[i] = distance[j] + steps[k].length;
				height[i] = height[j];
			}
		}
	};
	for (s32 z = 0; z < nz; ++z)
		for (s32 x = 0; x < nx; ++x)
			relax(x, z, forward);
	for (s32 z = nz - 1; z >= 0; --z)
		for (s32 x = nx - 1; x >= 0; --x)
			relax(x, z, backward);
}
} // namespace

u32 TerrainShaper::fitToRoad(Terrain& terrain, const scene::IMeshBuffer& road, f32 margin, TerrainCmd* cmd,
	const std::vector<const scene::IMeshBuffer*>& otherRoads)
{
	if (!terrain.isValid() || !(margin >= 0.f))
		return 0;
	const f32 cellX = terrain.getSizeX() / static_cast<f32>(terrain.getNX());
	const f32 cellZ = terrain.getSizeZ() / static_cast<f32>(terrain.getNZ());
	// the ground between a vertex under the road and one beyond its edge is a
	// slanted triangle that crosses the edge: the vertices within a cell of the road
	// go just under its surface carried out to them, so that no triangle rises
	// through the road's side and the side stands in the ground
	const f32 hold = std::sqrt(cellX * cellX + cellZ * cellZ);
	RoadFootprint footprint(terrain, hold);
	footprint.add(road);
	// the ground under the other roads is theirs: this road's slopes never reach
	// it, and where the two meet the ground goes under the lower of them (a road
	// crossing another at a height of its own is the track check's to name)
	RoadFootprint others(terrain, hold);
	for (const scene::IMeshBuffer* other : otherRoads)
		if (other && other != &road)
			others.add(*other);
	std::vector<f32> distance, height;
	nearestFitted(footprint, cellX, cellZ, distance, height);

	u32 under = 0;
	// the outer ring never moves, as with the brushes
	for (u32 z = 1; z + 1 < footprint.nz; ++z)
		for (u32 x = 1; x + 1 < footprint.nx; ++x)
		{
			const std::size_t i = x + footprint.nx * z;
			if (!(distance[i] < margin) && distance[i] != 0.f)
				continue;
			f32& y = terrain.vertex(x, z).Pos.Y;
			f32 fitted = height[i];
			const f32 theirs = others.held(i);
			if (theirs != Far && footprint.target[i] == Far)
				continue;
			if (footprint.target[i] != Far)
			{
				++under;
				fitted = core::min_(fitted, theirs);
			}
			else if (distance[i] > 0.f)
			{
				// smoothstep from the fitted height at the road's edge to the ground as it was
				const f32 t = margin > 0.f ? 1.f - distance[i] / margin : 0.f;
				fitted = y + t * t * (3.f - 2.f * t) * (fitted - y);
			}
			if (fitted == y || !std::isfinite(fitted))
				continue;
			if (cmd)
				cmd->beforeChange(static_cast<s32>(x), static_cast<s32>(z));
			y = fitted;
		}
	terrain.recalculateNormals();
	terrain.recalculateBoundingBox();
	return under;
}
