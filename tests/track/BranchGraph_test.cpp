// Shortcuts read from the roads: GAME.md's ring with a straight road across its
// middle exports the loop and one side chain, joined to the loop on its quads'
// edges and wound as they are; roads that don't leave and rejoin the loop add nothing.
#include "ShortcutRing.h"

#include "ExportedTrack.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
//! Twice the area the quad's corners enclose seen from above, signed by the way
//! they turn.
double turning(const ExportedTrack::Quad& q)
{
	double sum = 0;
	for (int k = 0; k < 4; ++k)
	{
		const ExportedTrack::Point &a = q.corner[k], &b = q.corner[(k + 1) % 4];
		sum += a.x * b.z - b.x * a.z;
	}
	return sum;
}

ExportedTrack exported(ShortcutRing& ring)
{
	const TrackReport report = ring.track->exportTrack(ring.s.tracksDir().c_str(), ring.s.mapsDir().c_str());
	EXPECT_TRUE(report.ok) << TrackFileScene::core_string(report.message);
	ExportedTrack out;
	EXPECT_TRUE(out.read(ring.s.tracksDir() + "ring")) << out.error;
	return out;
}
} // namespace

TEST(BranchGraph, ARoadAcrossTheRingExportsTheLoopAndASideChainWoundAsTheLoop)
{
	// the road's ends just inside the ring road, and on its surface
	for (f32 out : {ShortcutRing::Inside, ShortcutRing::Radius})
	{
		SCOPED_TRACE(out);
		ShortcutRing ring;
		ring.addCrossing(90.f, out);
		const BranchGraph graph = ring.graph();
		ASSERT_EQ(graph.shortcuts().size(), 1u);
		EXPECT_TRUE(graph.follows(1)) << "the ring is the drive line's road";
		const BranchGraph::Shortcut& shortcut = graph.shortcuts()[0];
		EXPECT_EQ(shortcut.road, ring.crossing);
		EXPECT_FALSE(shortcut.backwards);

		const ExportedTrack track = exported(ring);
		const int loop = static_cast<int>(ring.track->getDriveLine()->getQuads().size());
		const int total = static_cast<int>(track.quads.size());
		ASSERT_GT(total, loop + 2);
		EXPECT_EQ(track.loopFrom, 0);
		EXPECT_EQ(track.loopTo, loop - 1) << "the loop as before";
		EXPECT_EQ(track.nodesTo, total - 1) << "the side chain's quads are nodes of the graph";
		// a quarter and three quarters of the way round the anticlockwise ring
		const int a = static_cast<int>(shortcut.leaves), b = static_cast<int>(shortcut.rejoins);
		EXPECT_NEAR(a, loop / 4, loop / 12);
		EXPECT_NEAR(b, 3 * loop / 4, loop / 12);
		ASSERT_EQ(track.links.size(), 3u);
		EXPECT_EQ(track.links[0].kind, "edge");
		EXPECT_EQ(track.links[0].from, a);
		EXPECT_EQ(track.links[0].to, loop);
		EXPECT_EQ(track.links[1].kind, "edge-line");
		EXPECT_EQ(track.links[1].from, loop);
		EXPECT_EQ(track.links[1].to, total - 1);
		EXPECT_EQ(track.links[2].kind, "edge");
		EXPECT_EQ(track.links[2].from, total - 1);
		EXPECT_EQ(track.links[2].to, b);

		// joined on the edges of the quads it leaves and rejoins
		const ExportedTrack::Quad &first = track.quads[loop], &last = track.quads[total - 1];
		EXPECT_LT(ExportedTrack::distance(first.corner[0], track.quads[a].corner[3]), 0.01);
		EXPECT_LT(ExportedTrack::distance(first.corner[1], track.quads[a].corner[2]), 0.01);
		EXPECT_LT(ExportedTrack::distance(last.corner[2], track.quads[b].corner[1]), 0.01);
		EXPECT_LT(ExportedTrack::distance(last.corner[3], track.quads[b].corner[0]), 0.01);
		const bool loopTurnsLeft = turning(track.quads[0]) > 0;
		for (int i = 0; i < total; ++i)
		{
			EXPECT_EQ(turning(track.quads[i]) > 0, loopTurnsLeft) << "quad " << i << " is wound the other way";
			EXPECT_GT(std::fabs(turning(track.quads[i])), 1.0) << "quad " << i << " has no area";
		}
		// along the road: across the middle, from the ring's side at angle 90 to 270
		const f32 middle = CheckedRing::Size / 2.f;
		for (int i = loop + 1; i + 1 < total; ++i)
			EXPECT_NEAR(track.quads[i].centre().x, middle, 0.5) << "quad " << i;
		EXPECT_GT(track.quads[loop + 1].centre().z, track.quads[total - 2].centre().z) << "from angle 90 to 270";
	}
}

TEST(BranchGraph, RoadsThatDontLeaveAndRejoinTheLoopAddNothing)
{
	struct Case
	{
		const char* what;
		f32 fromAngle, fromOut, toAngle, toOut;
	};
	const Case cases[] = {
		{"one end on the ring, the other in the middle", 90.f, ShortcutRing::Inside, 0.f, 0.f},
		{"both ends off the ring", 90.f, 20.f, 270.f, 20.f},
		{"one end on the ring, the other outside it", 90.f, ShortcutRing::Inside, 90.f, 58.f},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		ShortcutRing without;
		const std::string quads = without.track->getDriveLine()->quadsText();
		const std::string graph = without.track->getDriveLine()->graphText();
		ShortcutRing ring;
		ring.addStraight(ring.at(c.fromAngle, c.fromOut), ring.at(c.toAngle, c.toOut));
		EXPECT_TRUE(ring.graph().shortcuts().empty());
		exported(ring);
		EXPECT_EQ(TempDir::read(ring.s.tracksDir() + "ring/quads.xml"), quads);
		EXPECT_EQ(TempDir::read(ring.s.tracksDir() + "ring/graph.xml"), graph);
	}
}

TEST(BranchGraph, ARoadRejoiningBeforeItLeavesIsFoundBackwardsAndLeftOutOfTheGraph)
{
	ShortcutRing ring;
	ring.addCrossing(270.f);
	const BranchGraph graph = ring.graph();
	ASSERT_EQ(graph.shortcuts().size(), 1u);
	EXPECT_TRUE(graph.shortcuts()[0].backwards);
	EXPECT_GT(graph.shortcuts()[0].leaves, graph.shortcuts()[0].rejoins);
	EXPECT_EQ(graph.graphText(), ring.track->getDriveLine()->graphText());
	EXPECT_EQ(graph.quadsText(), ring.track->getDriveLine()->quadsText());
}
