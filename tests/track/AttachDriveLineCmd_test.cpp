// "Attach to DriveLine": the drive line runs along the road's middle, on its top,
// as wide as the road less a margin, closed roads through their closing stretch,
// and the whole attach is one step that undo takes back.
#include "track/AttachDriveLineCmd.h"

#include "roads/DriveLine.h"
#include "roads/Road.h"
#include "roads/Spline.h"
#include "track/DriveLineCourse.h"
#include "track/RoadCentreLine.h"
#include "track/Track.h"

#include "../viewport/NullScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace irr;
using core::vector3df;

namespace
{
//! The distance from p to the polyline, seen from above, and the height of the
//! polyline's nearest point.
f32 distanceFromAbove(const vector3df& p, const std::vector<vector3df>& line, f32* heightThere = nullptr)
{
	f32 best = 1e30f;
	for (std::size_t i = 0; i + 1 < line.size(); ++i)
	{
		const core::vector2df a(line[i].X, line[i].Z), b(line[i + 1].X, line[i + 1].Z), q(p.X, p.Z);
		const core::vector2df ab = b - a;
		const f32 len2 = ab.getLengthSQ();
		const f32 s = len2 > 0.f ? core::clamp((q - a).dotProduct(ab) / len2, 0.f, 1.f) : 0.f;
		const f32 d = (a + ab * s).getDistanceFrom(q);
		if (d < best)
		{
			best = d;
			if (heightThere)
				*heightThere = line[i].Y + (line[i + 1].Y - line[i].Y) * s;
		}
	}
	return best;
}

//! The road's middle on its top, every 10 cm.
std::vector<vector3df> roadMiddle(const Road& road)
{
	const RoadCentreLine line(road);
	std::vector<vector3df> middle;
	for (f32 d = 0.f; d < line.length(); d += 0.1f)
		middle.push_back(line.at(d).middle);
	middle.push_back(line.at(line.length()).middle);
	return middle;
}

//! The drive line's middle as the export writes it: through each quad's entry,
//! centre and exit.
std::vector<vector3df> quadMiddle(const DriveLine& line)
{
	std::vector<vector3df> middle;
	for (const DriveLine::Quad& q : line.getQuads())
	{
		middle.push_back(q.entry());
		middle.push_back(q.centre());
		middle.push_back(q.exit());
	}
	return middle;
}

class AttachDriveLineTest : public ::testing::Test
{
protected:
	AttachDriveLineTest() : track(s.scene(), 200.f, 200.f) {}
	~AttachDriveLineTest() override { track.removeSceneNodes(); }

	Road* road(const std::vector<vector3df>& points, f32 width, bool closed = false)
	{
		Road* r = static_cast<Road*>(track.createRoad(SplineKind::CatmullRom, "RoadMesh_1"));
		for (const vector3df& p : points)
			r->getSpline()->addControlPoint(p, vector3df(0, 1, 0));
		r->closed = closed;
		r->setWidth(width);
		r->refresh();
		return r;
	}
	static std::vector<vector3df> ring(u32 n, f32 radius, f32 height = 0.f)
	{
		std::vector<vector3df> points;
		for (u32 i = 0; i < n; ++i)
		{
			const f32 a = 2.f * core::PI * static_cast<f32>(i) / static_cast<f32>(n);
			points.push_back(vector3df(100.f + radius * std::cos(a), height, 100.f + radius * std::sin(a)));
		}
		return points;
	}
	DriveLine* line() { return track.getDriveLine(); }
	u32 points() { return line()->getSpline()->getPointCount(); }

	NullScene s;
	Track track;
};
} // namespace

TEST_F(AttachDriveLineTest, TheDriveLineRunsAlongTheRoadsMiddleAndOnItsTop)
{
	struct Case
	{
		const char* name;
		std::vector<vector3df> points;
		f32 width;
		bool closed;
	} cases[] = {
		{"straight", {{20, 0, 50}, {150, 0, 50}}, 100.f, false},
		{"an S over a hill", {{20, 0, 20}, {60, 8, 90}, {100, 2, 30}, {160, 0, 120}}, 100.f, false},
		{"a closed ring of 8", ring(8, 60.f, 3.f), 100.f, true},
		{"a hairpin", {{50, 0, 50}, {90, 0, 60}, {92, 0, 70}, {50, 0, 80}}, 60.f, false},
		{"a closed ring of 4, far from its start at the end", ring(4, 50.f), 100.f, true},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		Road* r = road(c.points, c.width, c.closed);
		std::unique_ptr<AttachDriveLineCmd> attach = AttachDriveLineCmd::attach(line(), *r);
		ASSERT_NE(attach, nullptr);
		EXPECT_EQ(attach->addedPoints(), points());
		const std::vector<vector3df> middle = roadMiddle(*r), drive = quadMiddle(*line());
		ASSERT_GT(drive.size(), 2u);
		// both ways: the drive line stays on the middle, and the middle has the
		// drive line all along (a closed road's closing stretch too)
		f32 worst = 0.f, worstHeight = 0.f;
		for (const vector3df& p : drive)
		{
			f32 height = 0.f;
			worst = std::max(worst, distanceFromAbove(p, middle, &height));
			worstHeight = std::max(worstHeight, std::fabs(p.Y - height));
		}
		for (const vector3df& p : middle)
			worst = std::max(worst, distanceFromAbove(p, drive));
		EXPECT_LT(worst, 0.5f);
		EXPECT_LT(worstHeight, 0.3f) << "on the road's top";
		EXPECT_FLOAT_EQ(line()->getWidth(), r->outlineWidth() - 2.f);
		for (const DriveLine::Quad& q : line()->getQuads())
			EXPECT_NEAR(q.p[0].getDistanceFrom(q.p[1]), r->outlineWidth() - 2.f, 0.05f);
		attach->undo();
		EXPECT_EQ(points(), 0u);
	}
}

TEST_F(AttachDriveLineTest, WidthIsTheRoadsLessAMetreASideAndNeverUnderTwo)
{
	EXPECT_FLOAT_EQ(DriveLineCourse::widthFor(14.f), 12.f);
	EXPECT_FLOAT_EQ(DriveLineCourse::widthFor(3.5f), 2.f);
	EXPECT_FLOAT_EQ(DriveLineCourse::widthFor(0.f), 2.f);
	EXPECT_FLOAT_EQ(DriveLineCourse::widthFor(NAN), 2.f);
	EXPECT_FLOAT_EQ(DriveLineCourse::widthFor(1e9f), DriveLineCourse::MaxWidth);

	// the default road, 2.2 m across: the drive line gets the least
	Road* narrow = road({{20, 0, 50}, {80, 0, 50}}, 16.f);
	ASSERT_LT(narrow->outlineWidth(), 4.f);
	ASSERT_NE(AttachDriveLineCmd::attach(line(), *narrow), nullptr);
	EXPECT_FLOAT_EQ(line()->getWidth(), 2.f);
}

TEST_F(AttachDriveLineTest, TheAttachIsOneStepThatUndoAndRedoTakeWhole)
{
	line()->getSpline()->addControlPoint(vector3df(10, 0, 10), vector3df(0, 1, 0));
	line()->getSpline()->addControlPoint(vector3df(10, 0, 20), vector3df(0, 1, 0));
	line()->refresh();
	const vector3df second = line()->getSpline()->getControlPoint(1).pos;
	Road* r = road({{20, 0, 50}, {150, 0, 50}}, 100.f);
	std::unique_ptr<AttachDriveLineCmd> attach = AttachDriveLineCmd::attach(line(), *r);
	ASSERT_NE(attach, nullptr);
	const u32 after = points();
	ASSERT_GT(after, 3u);
	const std::string laid = line()->quadsText();
	EXPECT_FLOAT_EQ(line()->getWidth(), 4.f) << "a drive line laid before keeps its width";

	attach->undo();
	EXPECT_EQ(points(), 2u);
	EXPECT_EQ(line()->getSpline()->getControlPoint(1).pos, second);
	attach->undo(); // once is all
	EXPECT_EQ(points(), 2u);
	attach->redo();
	EXPECT_EQ(points(), after);
	EXPECT_EQ(line()->quadsText(), laid);
	attach->undo();
	attach->redo();
	EXPECT_EQ(line()->quadsText(), laid);
}

TEST_F(AttachDriveLineTest, ASecondRoadGoesOnAfterTheFirstAtItsOwnWidth)
{
	Road* wide = road({{20, 0, 50}, {100, 0, 50}}, 100.f);
	Road* narrow = road({{110, 0, 50}, {180, 0, 50}}, 60.f);
	ASSERT_NE(AttachDriveLineCmd::attach(line(), *wide), nullptr);
	const u32 first = points();
	const vector3df end = line()->getSpline()->getControlPoint(first - 1).pos;
	ASSERT_NE(AttachDriveLineCmd::attach(line(), *narrow), nullptr);
	ASSERT_GT(points(), first + 1);
	EXPECT_EQ(line()->getSpline()->getControlPoint(first - 1).pos, end) << "the first road's stays as it was";
	EXPECT_NEAR(line()->getSpline()->getControlPoint(first).pos.X, 110.f, 0.01f);
	EXPECT_NEAR(line()->getSpline()->getControlPoint(points() - 1).pos.X, 180.f, 0.01f);
	EXPECT_FLOAT_EQ(line()->getWidth(), wide->outlineWidth() - 2.f);
	// the karts' width over each road is that road's, away from the step between
	// them, which the spline eases over a point's spacing
	const f32 ease = DriveLineCourse::LongestStep + 2.f;
	for (const DriveLine::Quad& q : line()->getQuads())
	{
		const f32 x = q.centre().X, across = q.p[0].getDistanceFrom(q.p[1]);
		if (x > 20.f + ease && x < 100.f - ease)
		{
			EXPECT_NEAR(across, wide->outlineWidth() - 2.f, 0.05f) << x;
		}
		else if (x > 110.f + ease && x < 180.f - ease)
		{
			EXPECT_NEAR(across, narrow->outlineWidth() - 2.f, 0.05f) << x;
		}
	}
}

TEST_F(AttachDriveLineTest, NothingToAttachMakesNoStep)
{
	Road* single = road({{20, 0, 50}}, 100.f);
	EXPECT_EQ(AttachDriveLineCmd::attach(line(), *single), nullptr);
	EXPECT_EQ(points(), 0u);
	EXPECT_EQ(AttachDriveLineCmd::attach(nullptr, *single), nullptr);
	EXPECT_TRUE(DriveLineCourse::alongRoad(*single).empty());
}
