// The race overlay over GAME.md's ring with a road across it: the shortcut the karts
// can take gets its own band and arrows, along its road and the way they drive it.
#include "viewport/RaceOverlay.h"

#include "../track/ShortcutRing.h"

#include <gtest/gtest.h>

using namespace irr;

TEST(RaceOverlayShortcuts, TheShortcutsBandAndArrowsRunAlongItsRoadTheWayTheKartsTakeIt)
{
	ShortcutRing ring;
	ring.addCrossing(90.f);
	const std::vector<std::vector<DriveLine::Quad>> chains = RaceOverlay::shortcutChains(*ring.track);
	ASSERT_EQ(chains.size(), 1u);
	const std::vector<video::S3DVertex> band = RaceOverlay::bandTriangles(chains[0]);
	const std::vector<video::S3DVertex> arrows = RaceOverlay::arrowTriangles(chains[0]);
	ASSERT_FALSE(band.empty());
	ASSERT_FALSE(arrows.empty());
	// across the middle of the ring, from its side at angle 90 (high z) to 270; the
	// joining quads reach out to the ring's quads on either side of the road
	const f32 middle = CheckedRing::Size / 2.f;
	const f32 joins = 2.f * 2.f * core::PI * CheckedRing::Radius / static_cast<f32>(CheckedRing::Points);
	for (const video::S3DVertex& v : band)
	{
		EXPECT_NEAR(v.Pos.X, middle, joins);
		EXPECT_EQ(v.Color, RaceOverlay::BandColour);
	}
	// each chevron's bars run back from its tip: along the road, the tip lies
	// further towards 270
	u32 alongRoad = 0;
	for (std::size_t i = 0; i + 2 < arrows.size(); i += 6)
	{
		if (std::fabs(arrows[i].Pos.X - middle) < 2.f)
		{
			++alongRoad;
			EXPECT_LT(arrows[i].Pos.Z, arrows[i + 1].Pos.Z - 0.1f) << "chevron " << i / 12;
		}
	}
	EXPECT_GT(alongRoad, 0u);
}

TEST(RaceOverlayShortcuts, AShortcutTheKartsCantTakeIsNotDrawn)
{
	for (f32 from : {270.f, -1.f})
	{
		SCOPED_TRACE(from);
		ShortcutRing ring;
		if (from >= 0.f)
			ring.addCrossing(from); // rejoining before it leaves
		EXPECT_TRUE(RaceOverlay::shortcutChains(*ring.track).empty());
	}
}
