// Where the copies of a scatter go: counted from the road's length and the
// spacing, beside the outer edge on the asked sides, on the ground, facing along
// the road, and never on a road, on the drive line or off the terrain.
#include "track/ScatterPlan.h"

#include "roads/DriveLine.h"
#include "roads/Spline.h"
#include "roads/Road.h"
#include "terrain/Terrain.h"
#include "track/Track.h"

#include "../viewport/NullScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace irr;

namespace
{
//! the box of the test object: 4 across, 2 high, 6 along its +Z axis, standing 1
//! below its origin so that resting on the ground lifts it by 1
const core::aabbox3df ObjectBox(-2.f, -1.f, -3.f, 2.f, 1.f, 3.f);

class ScatterPlanTest : public ::testing::Test
{
protected:
	ScatterPlanTest() : track(s.scene(), 100.f, 100.f) {}

	Road* road(std::initializer_list<core::vector3df> points, f32 width = 24.f, bool closed = false)
	{
		Road* r = static_cast<Road*>(track.createRoad(SplineKind::CatmullRom, "RoadMesh_1"));
		for (const core::vector3df& p : points)
			r->getSpline()->addControlPoint(p, core::vector3df(0, 1, 0));
		r->closed = closed;
		r->setWidth(width);
		r->refresh();
		return r;
	}
	std::vector<ScatterPlan::Spot> plan(const Road& r, f32 spacing, bool bothSides = true)
	{
		ScatterPlan::Settings settings;
		settings.spacing = spacing;
		settings.bothSides = bothSides;
		settings.seed = 7;
		return ScatterPlan(track, r, ObjectBox, settings).spots();
	}
	//! The world direction of the object's +Z axis for a spot's turn.
	static core::vector3df facing(const ScatterPlan::Spot& spot)
	{
		core::matrix4 m;
		m.setRotationDegrees(core::vector3df(0.f, spot.yaw, 0.f));
		core::vector3df forward(0.f, 0.f, 1.f);
		m.rotateVect(forward);
		return forward;
	}

	NullScene s;
	Track track;
};
} // namespace

TEST_F(ScatterPlanTest, AStraightRoadGetsOneCopyPerSpacingBesideEachOuterEdge)
{
	// along +x at z = 50: its left side, seen from above, is +z
	Road* r = road({{20, 0, 50}, {80, 0, 50}});
	const f32 edge = r->outlineWidth() / 2.f;
	ASSERT_GT(edge, 1.f);
	struct
	{
		f32 spacing;
		bool bothSides;
		u32 left, right;
	} cases[] = {{10.f, true, 6, 6}, {10.f, false, 6, 0}, {7.f, true, 8, 8}, {50.f, true, 1, 1}, {2.f, false, 30, 0}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << "spacing " << c.spacing << (c.bothSides ? ", both sides" : ", left"));
		const std::vector<ScatterPlan::Spot> spots = plan(*r, c.spacing, c.bothSides);
		u32 left = 0, right = 0;
		f32 lastX[2] = {-1.f, -1.f};
		for (const ScatterPlan::Spot& spot : spots)
		{
			const f32 fromCentre = spot.position.Z - 50.f;
			(spot.leftSide ? left : right)++;
			EXPECT_EQ(spot.leftSide, fromCentre > 0.f);
			// the near side of the object (2 from its centre) is the margin and up
			// to half a metre more from the edge
			const f32 gap = std::fabs(fromCentre) - edge - 2.f;
			EXPECT_GE(gap, ScatterPlan::Margin - 1e-3f);
			EXPECT_LE(gap, ScatterPlan::Margin + ScatterPlan::MaxExtraOffset + 1e-3f);
			EXPECT_NEAR(spot.position.Y, 1.f, 1e-4f) << "resting on the flat ground";
			EXPECT_GT(facing(spot).X, std::cos(ScatterPlan::MaxTurn * core::DEGTORAD) - 1e-3f)
				<< "facing along the road, give or take the turn's variation";
			// in order along the road, a spacing apart give or take the variation
			f32& last = lastX[spot.leftSide ? 0 : 1];
			EXPECT_GE(spot.position.X, 20.f);
			EXPECT_LE(spot.position.X, 80.f);
			if (last >= 0.f)
			{
				EXPECT_GT(spot.position.X - last, c.spacing * (1.f - 2.f * ScatterPlan::SpacingVariation) - 1e-3f);
				EXPECT_LT(spot.position.X - last, c.spacing * (1.f + 2.f * ScatterPlan::SpacingVariation) + 1e-3f);
			}
			last = spot.position.X;
		}
		EXPECT_EQ(left, c.left);
		EXPECT_EQ(right, c.right);
	}
}

TEST_F(ScatterPlanTest, TheSameSeedScattersTheSameRowAndRowsAreNotRuled)
{
	Road* r = road({{20, 0, 50}, {80, 0, 50}});
	const std::vector<ScatterPlan::Spot> a = plan(*r, 5.f), b = plan(*r, 5.f);
	ASSERT_EQ(a.size(), b.size());
	ASSERT_GT(a.size(), 4u);
	bool turnsDiffer = false, gapsDiffer = false, offsetsDiffer = false;
	for (std::size_t i = 0; i < a.size(); ++i)
	{
		EXPECT_EQ(a[i].position, b[i].position);
		EXPECT_EQ(a[i].yaw, b[i].yaw);
		if (i >= 2)
		{
			turnsDiffer = turnsDiffer || a[i].yaw != a[i - 2].yaw;
			offsetsDiffer = offsetsDiffer || a[i].position.Z != a[i - 2].position.Z;
			gapsDiffer = gapsDiffer
				|| std::fabs((a[i].position.X - a[i - 2].position.X) - 5.f) > 0.01f;
		}
	}
	EXPECT_TRUE(turnsDiffer);
	EXPECT_TRUE(offsetsDiffer);
	EXPECT_TRUE(gapsDiffer);
}

TEST_F(ScatterPlanTest, ARingIsLinedOutsideAndInsideAllRound)
{
	// counter-clockwise seen from above (+x right, +z up the screen): the left side is inside
	const f32 radius = 30.f;
	const u32 points = 24;
	Road* r = static_cast<Road*>(track.createRoad(SplineKind::CatmullRom, "Ring"));
	for (u32 i = 0; i < points; ++i)
	{
		const f32 a = 2.f * core::PI * static_cast<f32>(i) / points;
		r->getSpline()->addControlPoint(core::vector3df(50 + radius * std::cos(a), 0, 50 + radius * std::sin(a)),
			core::vector3df(0, 1, 0));
	}
	r->closed = true;
	r->refresh();
	const f32 edge = r->outlineWidth() / 2.f;

	ScatterPlan::Settings settings;
	settings.spacing = 8.f;
	const ScatterPlan ring(track, *r, ObjectBox, settings);
	EXPECT_NEAR(ring.roadLength(), 2.f * core::PI * radius, 0.02f * 2.f * core::PI * radius)
		<< "the closing stretch back to the first point counts";
	const u32 perSide = static_cast<u32>(ring.roadLength() / 8.f);
	EXPECT_EQ(ring.wanted(), 2 * perSide);
	ASSERT_EQ(ring.spots().size(), 2 * perSide);
	f32 turned = 0.f;
	for (const ScatterPlan::Spot& spot : ring.spots())
	{
		const core::vector2df fromCentre(spot.position.X - 50.f, spot.position.Z - 50.f);
		const f32 offset = spot.leftSide ? radius - fromCentre.getLength() : fromCentre.getLength() - radius;
		// the spline bends a little off the circle between its points
		EXPECT_GT(offset, edge + 2.f + ScatterPlan::Margin - 0.6f);
		EXPECT_LT(offset, edge + 2.f + ScatterPlan::Margin + ScatterPlan::MaxExtraOffset + 0.6f);
		// facing along the ring: across the line to the centre
		const core::vector3df f = facing(spot);
		EXPECT_LT(std::fabs(f.X * fromCentre.X + f.Z * fromCentre.Y) / fromCentre.getLength(), 0.3f);
		if (spot.leftSide)
			turned += 1.f;
	}
	EXPECT_EQ(turned, static_cast<f32>(perSide));
}

TEST_F(ScatterPlanTest, CopiesStandOnSlopedGround)
{
	Terrain& ground = *track.getTerrain();
	for (u32 z = 0; z < ground.getNZ(); ++z)
		for (u32 x = 0; x < ground.getNX(); ++x)
			ground.vertex(x, z).Pos.Y = 0.2f * ground.vertex(x, z).Pos.X + 0.1f * ground.vertex(x, z).Pos.Z;
	Road* r = road({{20, 10, 50}, {80, 10, 50}});
	const std::vector<ScatterPlan::Spot> spots = plan(*r, 6.f);
	ASSERT_EQ(spots.size(), 20u);
	for (const ScatterPlan::Spot& spot : spots)
		EXPECT_NEAR(spot.position.Y, 0.2f * spot.position.X + 0.1f * spot.position.Z + 1.f, 1e-3f)
			<< spot.position.X << ", " << spot.position.Z;
}

TEST_F(ScatterPlanTest, TheGroundHeightFollowsTheTerrainsOwnTriangles)
{
	// one raised vertex at cell corner (11, 11); the cell from (10, 10) is cut from
	// (10, 11) to (11, 10), so only its upper triangle rises towards it
	Terrain& ground = *track.getTerrain();
	ground.vertex(11, 11).Pos.Y = 4.f;
	const f32 cell = ground.getSizeX() / ground.getNX();
	struct
	{
		f32 u, v, height;
	} cases[] = {{0.25f, 0.25f, 0.f}, {0.5f, 0.5f, 0.f}, {0.75f, 0.75f, 2.f}, {1.f, 1.f, 4.f}, {0.9f, 0.6f, 2.f}};
	for (const auto& c : cases)
	{
		f32 h = -1.f;
		ASSERT_TRUE(ScatterPlan::groundHeight(ground, (10.f + c.u) * cell, (10.f + c.v) * cell, h));
		EXPECT_NEAR(h, c.height, 1e-4f) << c.u << ", " << c.v;
	}
	f32 h = 0.f;
	EXPECT_FALSE(ScatterPlan::groundHeight(ground, -0.1f, 5.f, h));
	EXPECT_FALSE(ScatterPlan::groundHeight(ground, 5.f, (ground.getNZ() - 1) * cell + 0.1f, h));
	EXPECT_FALSE(ScatterPlan::groundHeight(ground, std::nanf(""), 5.f, h));
}

TEST_F(ScatterPlanTest, NothingLandsOnAnotherRoadOnTheDriveLineOrOffTheTerrain)
{
	// the drive line crosses at x = 40, another road at x = 65; the road runs 3
	// from the terrain's lower edge, so its right side has no ground
	Spline* drive = track.getDriveLine()->getSpline();
	drive->addControlPoint(core::vector3df(40, 0, 0.5f), core::vector3df(0, 1, 0));
	drive->addControlPoint(core::vector3df(40, 0, 30), core::vector3df(0, 1, 0));
	track.getDriveLine()->refresh();
	Road* crossing = road({{65, 0, 0.5f}, {65, 0, 30}});
	Road* r = road({{10, 0, 3}, {90, 0, 3}});

	ScatterPlan::Settings settings;
	settings.spacing = 2.f;
	const ScatterPlan lined(track, *r, ObjectBox, settings);
	EXPECT_EQ(lined.wanted(), 80u);
	ASSERT_FALSE(lined.spots().empty());
	const f32 driveHalf = track.getDriveLine()->getWidth() / 2.f;
	const f32 crossingHalf = crossing->outlineWidth() / 2.f;
	// the nearest copies on either side of each crossing, from its centre
	f32 nearest[4] = {1e9f, 1e9f, 1e9f, 1e9f};
	for (const ScatterPlan::Spot& spot : lined.spots())
	{
		EXPECT_TRUE(spot.leftSide) << "the right side is off the terrain";
		// the object reaches 3 along the road (its +Z) from its centre
		const f32 toDrive = spot.position.X - 40.f, toCrossing = spot.position.X - 65.f;
		EXPECT_GT(std::fabs(toDrive), driveHalf + 3.f - 1e-3f) << spot.position.X;
		EXPECT_GT(std::fabs(toCrossing), crossingHalf + 3.f - 1e-3f) << spot.position.X;
		f32& drive = nearest[toDrive < 0.f ? 0 : 1];
		f32& other = nearest[toCrossing < 0.f ? 2 : 3];
		drive = std::min(drive, std::fabs(toDrive));
		other = std::min(other, std::fabs(toCrossing));
	}
	// the row goes on right past each crossing: a copy turned by the variation
	// reaches a little further along the road, and the spots lie a spacing apart
	const f32 slack =
		2.f * std::sin(ScatterPlan::MaxTurn * core::DEGTORAD) + 2.f * (1.f + ScatterPlan::SpacingVariation) * 2.f;
	EXPECT_LT(nearest[0], driveHalf + 3.f + slack);
	EXPECT_LT(nearest[1], driveHalf + 3.f + slack);
	EXPECT_LT(nearest[2], crossingHalf + 3.f + slack);
	EXPECT_LT(nearest[3], crossingHalf + 3.f + slack);
	EXPECT_LT(lined.spots().size(), 40u);
}

TEST_F(ScatterPlanTest, ARoadShorterThanTheSpacingGetsNothing)
{
	Road* r = road({{20, 0, 50}, {29, 0, 50}});
	EXPECT_TRUE(plan(*r, 10.f).empty());
	EXPECT_EQ(plan(*r, 4.f).size(), 4u);
	Road* single = road({{20, 0, 60}});
	EXPECT_TRUE(plan(*single, 2.f).empty());
}

TEST_F(ScatterPlanTest, ARoadReachingFarBeyondTheTerrainAsksForABoundedNumberOfSpots)
{
	Road* r = road({{10, 0, 50}, {1e12f, 0, 50}});
	const ScatterPlan far(track, *r, ObjectBox, ScatterPlan::Settings());
	EXPECT_EQ(far.wanted(), 2 * ScatterPlan::MaxSpotsPerSide);
	ASSERT_FALSE(far.spots().empty()) << "the stretch over the terrain is lined";
	for (const ScatterPlan::Spot& spot : far.spots())
	{
		EXPECT_GE(spot.position.X, 0.f);
		EXPECT_LE(spot.position.X, 100.f);
	}
}
