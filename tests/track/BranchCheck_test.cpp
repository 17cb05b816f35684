// The track check on GAME.md's ring with a road across it: checklines where only
// one way passes are found, the crossing road's ground stays level with the ring
// where they meet, and the fitted track passes.
#include "ShortcutRing.h"

#include <gtest/gtest.h>

using namespace irr;
using Problem = TrackCheck::Problem;

namespace
{
//! The terrain's heights under the ring road near the points at these angles.
std::vector<f32> ringGround(const ShortcutRing& ring, std::initializer_list<f32> angles)
{
	std::vector<f32> out;
	for (f32 angle : angles)
		for (f32 off = -10.f; off <= 10.f; off += 2.f)
			for (f32 out2 : {-1.5f, 0.f, 1.5f})
			{
				const core::vector3df p = ring.at(angle + off, CheckedRing::Radius + out2);
				out.push_back(ring.groundAt(p.X, p.Z));
			}
	return out;
}
} // namespace

TEST(BranchCheck, ACheckLineTheShortcutBypassesIsNamedOneOnTheSharedStretchIsNot)
{
	RingSettings settings;
	// 40 and 300 degrees lie where every way passes, 130 on the stretch from 90 to 270
	settings.lines = {{40.f}, {130.f}, {300.f}};
	ShortcutRing ring(settings);
	ring.addCrossing(90.f);
	ring.fit(*ring.crossing);
	const TrackCheck check = ring.check();
	EXPECT_EQ(ring.problems(), std::vector<Problem>{Problem::CheckLineBypassed}) << texts(check);
	ASSERT_FALSE(check.findings().empty());
	const std::string& text = check.findings()[0].text;
	EXPECT_EQ(text.rfind("Checkline 2 at ", 0), 0u) << text;
	EXPECT_NE(text.find("the shortcut \"cross\" bypasses: no lap counts for a kart that takes it: move the checkline "
						"where every way passes."),
		std::string::npos)
		<< text;
}

TEST(BranchCheck, TheRingWithAFittedRoadAcrossAndCheckLinesOnTheSharedPartPasses)
{
	RingSettings settings;
	settings.lines = {{40.f}, {300.f}};
	// the crossing fitted alone, then the ring again: in either order
	for (bool ringAgain : {false, true})
	{
		SCOPED_TRACE(ringAgain ? "the ring fitted again after" : "the crossing fitted last");
		ShortcutRing ring(settings);
		ring.addCrossing(90.f);
		ring.fit(*ring.crossing);
		if (ringAgain)
			ring.fit(*ring.road);
		const TrackCheck check = ring.check();
		EXPECT_TRUE(check.passed()) << texts(check);
		EXPECT_EQ(check.report(), "The game can race this track.");
		ASSERT_EQ(ring.graph().shortcuts().size(), 1u);
	}
}

TEST(BranchCheck, FittingTheCrossingRoadLeavesTheRingLevelAtBothJunctions)
{
	ShortcutRing ring;
	ring.addCrossing(90.f);
	const std::vector<f32> before = ringGround(ring, {90.f, 270.f});
	ring.fit(*ring.crossing);
	const std::vector<f32> after = ringGround(ring, {90.f, 270.f});
	ASSERT_EQ(before.size(), after.size());
	for (std::size_t i = 0; i < before.size(); ++i)
		EXPECT_NEAR(after[i], before[i], 1e-4f) << "place " << i;
	const std::vector<Problem> found = ring.problems();
	for (Problem p : {Problem::RoadStandsOut, Problem::RoadSinks})
		EXPECT_EQ(std::count(found.begin(), found.end(), p), 0) << texts(ring.check());

	// without the ring kept, the crossing's slopes reach under it: the fault seen in the game
	ShortcutRing unkept;
	unkept.addCrossing(90.f);
	Terrain& terrain = *unkept.track->getTerrain();
	TerrainShaper::fitToRoad(terrain, *unkept.crossing->getMeshBuffer(),
		TerrainShaper::marginFor(terrain, unkept.crossing->outlineWidth()), nullptr);
	const std::vector<f32> moved = ringGround(unkept, {90.f, 270.f});
	f32 most = 0.f;
	for (std::size_t i = 0; i < before.size(); ++i)
		most = std::max(most, std::fabs(moved[i] - before[i]));
	EXPECT_GT(most, 0.25f);
}

TEST(BranchCheck, AShortcutLaidBackwardsIsNamed)
{
	RingSettings settings;
	settings.lines = {{40.f}, {300.f}};
	ShortcutRing ring(settings);
	ring.addCrossing(270.f);
	ring.fit(*ring.crossing);
	const TrackCheck check = ring.check();
	EXPECT_EQ(ring.problems(), std::vector<Problem>{Problem::ShortcutBackwards}) << texts(check);
	ASSERT_FALSE(check.findings().empty());
	EXPECT_EQ(check.findings()[0].text.rfind("Road \"cross\" leaves the drive line at ", 0), 0u)
		<< check.findings()[0].text;
}
