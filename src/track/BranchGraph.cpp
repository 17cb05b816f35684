// Shortcuts read from the roads as they lie: which roads the drive line follows,
// which others leave them and meet them again, and the karts' quads along those.
#include "track/BranchGraph.h"

#include "roads/Road.h"
#include "roads/Spline.h"
#include "track/DriveBand.h"
#include "track/RoadCentreLine.h"
#include "track/Track.h"

#include <algorithm>
#include <cmath>

using namespace irr;

namespace
{
//! most places looked at along one road
constexpr u32 MaxProbes = 4000;
//! a probe small enough to stand for a point
constexpr f32 PointSize = 0.005f;

RoadFootprints::Outline square(const core::vector3df& p, f32 half)
{
	return {core::vector2df(p.X - half, p.Z - half), core::vector2df(p.X + half, p.Z - half),
		core::vector2df(p.X + half, p.Z + half), core::vector2df(p.X - half, p.Z + half)};
}

f32 cross2(const core::vector3df& a, const core::vector3df& b)
{
	return a.X * b.Z - a.Z * b.X;
}

f32 distanceToSegment(const core::vector3df& p, const core::vector3df& a, const core::vector3df& b)
{
	const core::vector2df p2(p.X, p.Z), a2(a.X, a.Z), d(b.X - a.X, b.Z - a.Z);
	const f32 lengthSq = d.getLengthSQ();
	const f32 t = lengthSq > 0.f ? core::clamp((p2 - a2).dotProduct(d) / lengthSq, 0.f, 1.f) : 0.f;
	return (p2 - (a2 + d * t)).getLength();
}

bool usable(const RoadBase* road)
{
	return road && road->getSpline() && road->getSpline()->getPointCount() > 1;
}
} // namespace

BranchGraph::BranchGraph(const Track& track) : BranchGraph(*track.getDriveLine(), track.getRoads())
{
}

BranchGraph::BranchGraph(const DriveLine& loop, const core::array<RoadBase*>& roads) : loop(loop)
{
	if (loop.getQuads().empty())
		return;
	// each road's centre line is measured once: near the vertex budget that was
	// most of the check's time
	std::vector<RoadCentreLine> others;
	std::vector<u32> otherIndices;
	findFollowed(roads, others, otherIndices);
	if (followed.empty())
		return;
	for (std::size_t k = 0; k < others.size(); ++k)
		findShortcut(*static_cast<const Road*>(roads[otherIndices[k]]), otherIndices[k], std::move(others[k]));
}

bool BranchGraph::follows(u32 roadIndex) const
{
	return std::find(followed.begin(), followed.end(), roadIndex) != followed.end();
}

void BranchGraph::findFollowed(const core::array<RoadBase*>& roads, std::vector<RoadCentreLine>& others,
	std::vector<u32>& otherIndices)
{
	RoadFootprints loopArea;
	loopArea.addDriveLine(loop);
	for (u32 i = 1; i < roads.size(); ++i)
	{
		const Road* road = dynamic_cast<const Road*>(roads[i]);
		if (!usable(road))
			continue;
		// the drive line follows a road when most of the road's centre line lies
		// under it; a road that only crosses it or touches it is no part of the loop
		RoadCentreLine line(*road);
		const u32 probes = core::clamp(static_cast<u32>(std::ceil(line.length() / 2.f)), 8u, MaxProbes);
		u32 under = 0;
		for (u32 k = 0; k <= probes; ++k)
		{
			const f32 along = line.length() * static_cast<f32>(k) / static_cast<f32>(probes);
			if (loopArea.overlaps(square(line.at(along).centre, PointSize)))
				++under;
		}
		if (2 * under > probes + 1)
		{
			followed.push_back(i);
			followedArea.addRoad(*road);
			continue;
		}
		others.push_back(std::move(line));
		otherIndices.push_back(i);
	}
}

void BranchGraph::findShortcut(const Road& road, u32 index, RoadCentreLine line)
{
	const DriveBand band(std::move(line));
	const f32 length = band.length();
	if (!(length > 0.f))
		return;
	const f32 reach = loop.getWidth();
	auto meets = [&](f32 along) { return followedArea.overlaps(square(band.centreAt(along), reach)); };
	auto on = [&](f32 along) { return followedArea.overlaps(square(band.centreAt(along), PointSize)); };
	if (!meets(0.f) || !meets(length))
		return;
	// where the road leaves the loop's road and where it meets it again
	const f32 step = core::max_(0.5f, length / static_cast<f32>(MaxProbes));
	f32 leaves = -1.f, rejoins = -1.f;
	for (f32 s = 0.f; s <= length && leaves < 0.f; s += step)
		if (!on(s))
			leaves = s;
	for (f32 s = length; s >= 0.f && rejoins < 0.f; s -= step)
		if (!on(s))
			rejoins = s;
	if (leaves < 0.f || rejoins - leaves < step)
		return; // it lies on the loop's road all along
	Shortcut shortcut;
	shortcut.road = &road;
	shortcut.roadIndex = index;
	shortcut.leavesAt = band.centreAt(leaves);
	shortcut.rejoinsAt = band.centreAt(rejoins);
	const f32 mean = meanLoopQuadLength();
	const f32 wanted = mean > 0.f ? std::ceil((rejoins - leaves) / mean) : 1.f;
	const u32 count = static_cast<u32>(core::clamp(wanted, 1.f, static_cast<f32>(MaxBandQuads)));
	const std::vector<DriveBand::Edge> edges = band.edges(leaves, rejoins, count);
	// the karts turn off before the road's near side and back on after its far
	// side, so that the joining quads neither fold nor twist
	const f32 offFirst = edges.front().left.getDistanceFrom(edges.front().right) / 2.f;
	const f32 offLast = edges.back().left.getDistanceFrom(edges.back().right) / 2.f;
	shortcut.leaves = turnOff(nearestLoopQuad(shortcut.leavesAt), shortcut.leavesAt, offFirst);
	shortcut.rejoins = turnOn(nearestLoopQuad(shortcut.rejoinsAt), shortcut.rejoinsAt, offLast);
	if (shortcut.leaves + 1 >= shortcut.rejoins && shortcut.rejoins + 1 >= shortcut.leaves)
		return; // it meets the loop at one place only
	shortcut.backwards = shortcut.rejoins < shortcut.leaves;

	// the band's corners on the side the loop keeps its p3 and p0 on, as the karts
	// see it, so that the side chain turns as the loop does
	const DriveLine::Quad& from = loop.getQuads()[shortcut.leaves];
	const bool thirdOnLeft = cross2(from.exit() - from.entry(), from.p[3] - from.p[2]) > 0.f;
	std::vector<DriveLine::Quad> quads;
	for (std::size_t k = 0; k + 1 < edges.size(); ++k)
	{
		const DriveBand::Edge &a = edges[k], &b = edges[k + 1];
		quads.push_back(thirdOnLeft ? DriveLine::Quad{{a.left, a.right, b.right, b.left}}
									: DriveLine::Quad{{a.right, a.left, b.left, b.right}});
	}
	joinChain(shortcut, quads);
	found.push_back(shortcut);
}

void BranchGraph::joinChain(Shortcut& shortcut, const std::vector<DriveLine::Quad>& band) const
{
	const DriveLine::Quad& from = loop.getQuads()[shortcut.leaves];
	const DriveLine::Quad& to = loop.getQuads()[shortcut.rejoins];
	// measured in the game (GAME.md): the joining quads share their outer edge
	// with the loop quads the karts leave and rejoin
	shortcut.quads.push_back(DriveLine::Quad{{from.p[3], from.p[2], band.front().p[1], band.front().p[0]}});
	shortcut.quads.insert(shortcut.quads.end(), band.begin(), band.end());
	shortcut.quads.push_back(DriveLine::Quad{{band.back().p[3], band.back().p[2], to.p[1], to.p[0]}});
}

u32 BranchGraph::nearestLoopQuad(const core::vector3df& p) const
{
	const std::vector<DriveLine::Quad>& quads = loop.getQuads();
	u32 best = 0;
	f32 nearest = 0.f;
	for (u32 i = 0; i < quads.size(); ++i)
	{
		const f32 d = distanceToSegment(p, quads[i].entry(), quads[i].exit());
		if (i == 0 || d < nearest)
		{
			best = i;
			nearest = d;
		}
	}
	return best;
}

u32 BranchGraph::turnOff(u32 nearest, const core::vector3df& at, f32 clearance) const
{
	const std::vector<DriveLine::Quad>& quads = loop.getQuads();
	u32 q = nearest > 0 ? nearest - 1 : 0;
	while (q > 0 && distanceToSegment(at, quads[q].exit(), quads[q].exit()) < clearance)
		--q;
	return q;
}

u32 BranchGraph::turnOn(u32 nearest, const core::vector3df& at, f32 clearance) const
{
	const std::vector<DriveLine::Quad>& quads = loop.getQuads();
	u32 q = core::min_(nearest + 1, static_cast<u32>(quads.size() - 1));
	while (q + 1 < quads.size() && distanceToSegment(at, quads[q].entry(), quads[q].entry()) < clearance)
		++q;
	return q;
}

f32 BranchGraph::meanLoopQuadLength() const
{
	const std::vector<DriveLine::Quad>& quads = loop.getQuads();
	f32 length = 0.f;
	for (const DriveLine::Quad& q : quads)
		length += q.exit().getDistanceFrom(q.entry());
	return quads.empty() ? 0.f : length / static_cast<f32>(quads.size());
}
