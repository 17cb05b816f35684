// A new road, its drive line and an item on it, as a designer makes them: the road
// shows textured at once, "Attach to DriveLine" lays the drive line along the
// road's middle at the road's width, and an item clicked onto the road stands on
// it. Judged from screenshots and from the track file the editor saves.
#include "RoadPanelSteps.h"

#include "roads/DriveLine.h"
#include "roads/Road.h"
#include "roads/Spline.h"
#include "track/RoadCentreLine.h"
#include "track/Track.h"
#include "viewport/RoadHit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace road_steps;
using irr::core::vector3df;

namespace
{
const Point CreateRoad{px(185), py(492)}, FinishPoints{px(185), py(355)}, Attach{px(155), py(420)};
//! the width bar and its thumb at a new road's width
const int WidthBarY = py(85), WidthThumbX = px(115);
//! the new ground's sand
bool sandy(SColor p)
{
	return p.getRed() > 140 && p.getGreen() > 110 && p.getRed() > p.getBlue() + 40 && p.getGreen() > p.getBlue() + 20;
}

//! Where the new terrain shows in the view, found by its sand.
Area terrainOnScreen(const EditorSession& s)
{
	Area found{100000, 100000, -1, -1};
	for (int y = 50; y < 705; y += 2)
		for (int x = 16; x < 1031; x += 2)
			if (sandy(s.pixel(x, y)))
				found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x), std::max(found.bottom, y)};
	return found;
}

//! a pixel of the asphalt: grey, neither the sand of the new ground nor the red of
//! the edited road's frame
bool grey(SColor p)
{
	const int r = p.getRed(), g = p.getGreen(), b = p.getBlue();
	return std::abs(r - g) < 18 && std::abs(g - b) < 18 && std::abs(r - b) < 18 && r > 30 && r < 200;
}

//! Distance from p to the polyline, seen from above.
float fromAbove(const vector3df& p, const std::vector<vector3df>& line)
{
	float best = 1e30f;
	for (size_t i = 0; i + 1 < line.size(); ++i)
	{
		const irr::core::vector2df a(line[i].X, line[i].Z), b(line[i + 1].X, line[i + 1].Z), q(p.X, p.Z);
		const irr::core::vector2df ab = b - a;
		const float s = ab.getLengthSQ() > 0.f ? irr::core::clamp((q - a).dotProduct(ab) / ab.getLengthSQ(), 0.f, 1.f) : 0.f;
		best = std::min(best, (a + ab * s).getDistanceFrom(q));
	}
	return best;
}
} // namespace

TEST(RoadSurface, ANewRoadIsTexturedItsDriveLineFollowsItAndAnItemStandsOnIt)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	ASSERT_NO_FATAL_FAILURE(newSmallTrack(s));
	s.click(RoadTab.x, RoadTab.y);
	// close enough that the terrain fills much of the view: the wheel zooms toward
	// the pointer, held over the terrain's middle
	Area terrain{0, 0, -1, -1};
	for (int turn = 0; turn < 40; ++turn)
	{
		s.grab();
		terrain = terrainOnScreen(s);
		if (terrain.right - terrain.left > 380 || terrain.bottom - terrain.top > 380)
			break;
		ASSERT_GT(terrain.right, terrain.left) << "the new terrain shows";
		moveTo(s, {(terrain.left + terrain.right) / 2, (terrain.top + terrain.bottom) / 2});
		s.xdotool({"click", "--repeat", "2", "--delay", "30", "4"});
		pause(300);
	}
	const int side = terrain.right - terrain.left;
	ASSERT_GT(side, 380) << "the terrain seen close";
	ASSERT_LT(side, 1000) << "and whole";
	// three spots across the terrain, a tenth of it from its edges
	const auto spot = [&](float u, float v) {
		return Point{terrain.left + static_cast<int>(u * side), terrain.top + static_cast<int>(v * (terrain.bottom - terrain.top))};
	};
	const Point Spots[3] = {spot(0.1f, 0.2f), spot(0.5f, 0.7f), spot(0.9f, 0.25f)};
	const int greyBefore = count(s, terrain, grey, 1);

	// a new road is the data folder's asphalt at once (its red frame is for a
	// road whose width is being set): 2.2 m of the terrain's 50 across, along a
	// way some 1.2 times the terrain's side; half of it must show
	s.click(CreateRoad.x, CreateRoad.y);
	for (const Point& p : Spots)
		viewClick(s, p);
	s.click(FinishPoints.x, FinishPoints.y);
	const int expected = static_cast<int>(1.2f * side * (2.2f * side / 50.f));
	EXPECT_TRUE(waitFor(s, [&] { return count(s, terrain, grey, 1) > greyBefore + expected / 2; }, 30, "textured-road"))
		<< "the road shows its texture where it lies: " << greyBefore << " grey pixels before, "
		<< count(s, terrain, grey, 1) << " after, " << expected << " expected";
	dragBarToEnd(s, WidthThumbX, WidthBarY, true);
	s.click(Attach.x, Attach.y);

	ASSERT_NO_FATAL_FAILURE(save(s));

	const std::string data = s.dataDir();
	Point halfway;
	{
		SavedTrack saved(data, data + "editor/maps/file_name");
		ASSERT_TRUE(saved.valid()) << s.stderrText();
		ASSERT_EQ(saved.track()->getRoads().size(), 2u);
		const Road* road = dynamic_cast<const Road*>(saved.track()->getRoads()[1]);
		ASSERT_NE(road, nullptr);
		const RoadCentreLine centre(*road);
		// seen from above, the terrain's x runs to the right and its z up the screen
		const vector3df m = centre.at(centre.length() / 2.f).middle;
		halfway = {terrain.left + static_cast<int>(m.X / 50.f * side),
			terrain.bottom - static_cast<int>(m.Z / 50.f * (terrain.bottom - terrain.top))};
	}

	// a banana clicked onto the middle of the road
	s.click(ExtraTab.x, ExtraTab.y);
	tap(s, Items[0]);
	viewClick(s, halfway);
	viewClick(s, halfway, 3);
	ASSERT_NO_FATAL_FAILURE(save(s));

	SavedTrack saved(data, data + "editor/maps/file_name");
	ASSERT_TRUE(saved.valid()) << s.stderrText();
	const Road* road = dynamic_cast<const Road*>(saved.track()->getRoads()[1]);
	ASSERT_NE(road, nullptr);
	EXPECT_FALSE(road->getTextureName().empty()) << "the new road's texture is saved with it";
	ASSERT_GT(road->outlineWidth(), 8.f) << "widened";

	// the drive line's middle on the road's, all along, and its width the road's less a metre a side
	DriveLine* line = saved.track()->getDriveLine();
	line->refresh();
	const RoadCentreLine centre(*road);
	std::vector<vector3df> middle, drive;
	for (float d = 0.f; d <= centre.length(); d += 0.25f)
		middle.push_back(centre.at(d).middle);
	for (const DriveLine::Quad& q : line->getQuads())
	{
		drive.push_back(q.entry());
		drive.push_back(q.exit());
	}
	ASSERT_GT(drive.size(), 4u);
	float worst = 0.f;
	for (const vector3df& p : drive)
		worst = std::max(worst, fromAbove(p, middle));
	for (const vector3df& p : middle)
		worst = std::max(worst, fromAbove(p, drive));
	EXPECT_LT(worst, 0.5f);
	EXPECT_NEAR(line->getWidth(), road->outlineWidth() - 2.f, 0.01f);

	// the banana rests on the road's top, not on the ground under it
	ASSERT_EQ(saved.objectNames(), std::vector<std::string>{"banana"});
	const std::vector<irr::scene::ISceneNode*>& objects = saved.track()->getObjects();
	ASSERT_EQ(objects.size(), 1u);
	irr::scene::ISceneNode* banana = objects[0];
	banana->updateAbsolutePosition();
	const vector3df at = banana->getPosition();
	vector3df top;
	ASSERT_TRUE(RoadHit::nearest(saved.track()->getRoads(),
		irr::core::line3df(at + vector3df(0, 100, 0), at - vector3df(0, 100, 0)), top))
		<< "the banana lies over the road: at " << at.X << ", " << at.Z;
	EXPECT_NEAR(banana->getTransformedBoundingBox().MinEdge.Y, top.Y, 0.05f);
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
