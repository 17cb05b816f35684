#ifndef VTE_TESTS_TRACK_SHORTCUTRING_H
#define VTE_TESTS_TRACK_SHORTCUTRING_H

// The ring of the track check with a second, straight road across it, laid as a
// designer's clicks lay it: each point 0.2 above the ground under it, the ring
// fitted into the ground first. The karts run the ring anticlockwise from the
// point at angle 0, so a road from angle 90 to angle 270 leaves the loop a quarter
// of the way round and rejoins it at three quarters.
#include "CheckedRing.h"

#include "terrain/TerrainShaper.h"
#include "track/BranchGraph.h"

#include <cmath>

class ShortcutRing : public CheckedRing
{
public:
	//! Points of the crossing road, its ends included.
	static constexpr irr::u32 CrossingPoints = 6;
	//! Just inside the ring road's inner edge (the default outline at width 40 is
	//! some 5.5 wide), closer to it than the drive line is wide.
	static constexpr irr::f32 Inside = Radius - 4.25f;

	explicit ShortcutRing(const RingSettings& settings = RingSettings()) : CheckedRing(settings) {}

	//! A straight road from the point at angle `from` this far out to the opposite
	//! point at angle `from` + 180, through the middle.
	Road* addCrossing(irr::f32 from, irr::f32 out = Inside)
	{
		return addStraight(at(from, out), at(from + 180.f, out));
	}
	//! A straight road from a to b (their heights are the ground's).
	Road* addStraight(const irr::core::vector3df& a, const irr::core::vector3df& b)
	{
		using namespace irr;
		crossing = static_cast<Road*>(track->createRoad(SplineKind::CatmullRom, "cross"));
		for (u32 i = 0; i < CrossingPoints; ++i)
		{
			core::vector3df p = a + (b - a) * (static_cast<f32>(i) / static_cast<f32>(CrossingPoints - 1));
			p.Y = groundAt(p.X, p.Z) + settings.roadAbove;
			crossing->getSpline()->addControlPoint(p, core::vector3df(0, 1, 0));
		}
		crossing->setWidth(settings.roadWidth);
		return crossing;
	}

	void fit(Road& road)
	{
		Terrain& terrain = *track->getTerrain();
		TerrainShaper::fitToRoad(terrain, *road.getMeshBuffer(), TerrainShaper::marginFor(terrain, road.outlineWidth()),
			nullptr, otherRoads(road));
	}
	std::vector<const irr::scene::IMeshBuffer*> otherRoads(const Road& road) const
	{
		std::vector<const irr::scene::IMeshBuffer*> out;
		for (irr::u32 i = 1; i < track->getRoads().size(); ++i)
		{
			const Road* other = dynamic_cast<const Road*>(track->getRoads()[i]);
			if (other && other != &road)
				out.push_back(other->getMeshBuffer());
		}
		return out;
	}

	//! The terrain's height under (x, z), between its vertices.
	irr::f32 groundAt(irr::f32 x, irr::f32 z) const
	{
		using namespace irr;
		const Terrain& t = *track->getTerrain();
		const f32 cx = t.getSizeX() / static_cast<f32>(t.getNX()), cz = t.getSizeZ() / static_cast<f32>(t.getNZ());
		const f32 fx = core::clamp(x / cx, 0.f, static_cast<f32>(t.getNX() - 1));
		const f32 fz = core::clamp(z / cz, 0.f, static_cast<f32>(t.getNZ() - 1));
		const u32 x0 = core::min_(static_cast<u32>(fx), t.getNX() - 2), z0 = core::min_(static_cast<u32>(fz), t.getNZ() - 2);
		const f32 tx = fx - static_cast<f32>(x0), tz = fz - static_cast<f32>(z0);
		auto h = [&](u32 ix, u32 iz) { return t.vertex(ix, iz).Pos.Y; };
		return (1 - tz) * ((1 - tx) * h(x0, z0) + tx * h(x0 + 1, z0))
			+ tz * ((1 - tx) * h(x0, z0 + 1) + tx * h(x0 + 1, z0 + 1));
	}

	BranchGraph graph() const { return BranchGraph(*track); }

	Road* crossing = nullptr;
};

#endif
