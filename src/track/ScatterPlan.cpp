#include "track/ScatterPlan.h"

#include "roads/DriveLine.h"
#include "roads/Road.h"
#include "terrain/Terrain.h"
#include "track/RoadCentreLine.h"
#include "track/RoadFootprints.h"
#include "track/Track.h"

#include <algorithm>
#include <cmath>

using namespace irr;

namespace
{
//! A small generator of our own: the same seed gives the same row on every
//! platform, which the standard library's distributions do not promise.
class Variation
{
public:
	explicit Variation(u32 seed) : state(seed ? seed : 0x9E3779B9u) {}
	//! Evenly in [-1, 1].
	f32 either()
	{
		state ^= state << 13;
		state ^= state >> 17;
		state ^= state << 5;
		return static_cast<f32>(state) / 2147483647.5f - 1.f;
	}
	//! Evenly in [0, 1].
	f32 share() { return (either() + 1.f) / 2.f; }

private:
	u32 state;
};

RoadFootprints footprintsOf(const Track& track)
{
	RoadFootprints footprints;
	const core::array<RoadBase*>& roads = track.getRoads();
	for (u32 i = 0; i < roads.size(); ++i)
	{
		const RoadBase* road = roads[i];
		if (const Road* r = dynamic_cast<const Road*>(road))
			footprints.addRoad(*r);
		else if (const DriveLine* line = dynamic_cast<const DriveLine*>(road))
			footprints.addDriveLine(*line);
	}
	return footprints;
}

//! The object's box seen from above, turned by `yaw` degrees and moved to `at`.
RoadFootprints::Outline outlineAt(const core::aabbox3df& box, const core::vector3df& at, f32 yaw)
{
	const f32 r = yaw * core::DEGTORAD;
	const f32 c = std::cos(r), s = std::sin(r);
	// the engine's turn about +Y: local (x, z) goes to (x cos + z sin, -x sin + z cos)
	auto turned = [&](f32 x, f32 z) { return core::vector2df(at.X + x * c + z * s, at.Z - x * s + z * c); };
	return {turned(box.MinEdge.X, box.MinEdge.Z), turned(box.MaxEdge.X, box.MinEdge.Z),
		turned(box.MaxEdge.X, box.MaxEdge.Z), turned(box.MinEdge.X, box.MaxEdge.Z)};
}
bool onTerrain(const Terrain& terrain, const RoadFootprints::Outline& outline)
{
	f32 ignored = 0.f;
	for (const core::vector2df& corner : outline)
		if (!ScatterPlan::groundHeight(terrain, corner.X, corner.Y, ignored))
			return false;
	return true;
}
} // namespace

bool ScatterPlan::groundHeight(const Terrain& terrain, f32 x, f32 z, f32& height)
{
	const u32 nx = terrain.getNX(), nz = terrain.getNZ();
	if (nx < 2 || nz < 2)
		return false;
	const core::vector3df origin = terrain.getPosition();
	const f64 cellX = static_cast<f64>(terrain.getSizeX()) / nx, cellZ = static_cast<f64>(terrain.getSizeZ()) / nz;
	const f64 fx = (static_cast<f64>(x) - origin.X) / cellX, fz = (static_cast<f64>(z) - origin.Z) / cellZ;
	// the grid's vertices run from 0 to n - 1 cells
	if (!(fx >= 0. && fz >= 0. && fx <= nx - 1. && fz <= nz - 1.))
		return false;
	const u32 k = std::min(static_cast<u32>(fx), nx - 2), j = std::min(static_cast<u32>(fz), nz - 2);
	const f32 u = static_cast<f32>(fx - k), v = static_cast<f32>(fz - j);
	const f32 h00 = terrain.vertex(k, j).Pos.Y, h10 = terrain.vertex(k + 1, j).Pos.Y;
	const f32 h01 = terrain.vertex(k, j + 1).Pos.Y, h11 = terrain.vertex(k + 1, j + 1).Pos.Y;
	// each cell is cut along its diagonal from (k, j + 1) to (k + 1, j)
	if (u + v <= 1.f)
		height = h00 + u * (h10 - h00) + v * (h01 - h00);
	else
		height = h11 + (1.f - u) * (h01 - h11) + (1.f - v) * (h10 - h11);
	height += origin.Y;
	return true;
}

ScatterPlan::ScatterPlan(const Track& track, const Road& road, const core::aabbox3df& objectBox,
	const Settings& settings)
{
	const Terrain* terrain = track.getTerrain();
	const f32 spacing = core::clamp(settings.spacing, MinSpacing, MaxSpacing);
	const RoadCentreLine line(road);
	length = line.length();
	const f64 spacings = static_cast<f64>(length) / spacing;
	const u32 perSide = !terrain || !(spacings >= 1.)
		? 0
		: static_cast<u32>(std::min(spacings, static_cast<f64>(MaxSpotsPerSide)));
	const u32 sides = settings.bothSides ? 2 : 1;
	asked = perSide * sides;
	if (asked == 0)
		return;
	const RoadFootprints footprints = footprintsOf(track);
	Variation vary(settings.seed);
	found.reserve(asked);
	for (u32 i = 0; i < perSide; ++i)
		for (u32 side = 0; side < sides; ++side)
		{
			const bool left = side == 0;
			// the variations are drawn whether or not the spot is kept, so that
			// leaving one out does not change the others
			const f32 along = (static_cast<f32>(i) + 0.5f + SpacingVariation * vary.either()) * spacing;
			const f32 extra = MaxExtraOffset * vary.share();
			const f32 turn = MaxTurn * vary.either();
			const RoadCentreLine::Place place = line.at(along);
			// the copy's x extent faces the road: +x on the left side, -x on the right
			const f32 reach = left ? place.leftReach + Margin + extra + objectBox.MaxEdge.X
								   : place.rightReach + Margin + extra - objectBox.MinEdge.X;
			const core::vector3df at = place.centre + place.side * (left ? reach : -reach);
			Spot spot;
			spot.leftSide = left;
			spot.yaw = std::atan2(place.direction.X, place.direction.Z) * core::RADTODEG + turn;
			f32 ground = 0.f;
			if (!groundHeight(*terrain, at.X, at.Z, ground))
				continue;
			const RoadFootprints::Outline outline = outlineAt(objectBox, at, spot.yaw);
			if (!onTerrain(*terrain, outline) || footprints.overlaps(outline))
				continue;
			spot.position.set(at.X, ground - objectBox.MinEdge.Y, at.Z);
			found.push_back(spot);
		}
}
