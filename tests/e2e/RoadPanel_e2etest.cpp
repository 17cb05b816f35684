// The road page of the tool box, driven with the mouse and keyboard as a designer
// does, judged from the track files the editor saves and from screenshots.
#include "RoadPanelSteps.h"

#include "roads/CheckLineList.h"
#include "roads/DriveLine.h"
#include "roads/Spline.h"
#include "roads/Road.h"
#include "track/Track.h"

#include <gtest/gtest.h>

#include <vector>

using namespace road_steps;
using irr::core::vector3df;

namespace
{
const Point RoadList{px(120), py(55)};
const Point TextureButton{px(60), py(133)};
const Point AddPoint{px(55), py(355)}, InsertPoint{px(120), py(355)}, FinishPoints{px(185), py(355)};
const Point CrossSection{px(85), py(420)}, Attach{px(155), py(420)};
//! the cross-section editor's "Add 4 points" and its save button, along the view's foot
const Point AddFourPoints{455, 645}, SaveCrossSection{800, 645};
const Point NameBox{px(90), py(505)}, CreateRoad{px(185), py(492)};
const Point Checkline{px(120), py(555)};
const int WidthBarY = py(85), RepeatUBarY = py(133);
//! the thumbs of a bar at its lowest position, and of the width bar (15 px left of
//! the others) at its lowest, at a new road's width and at the pit lane's
const int LowThumbX = px(115), WidthLowThumbX = px(100), WidthThumbX = px(115), PitLaneThumbX = px(131);

//! Three spots on a new small track's terrain, and one beside the first.
const Point Spots[3] = {{640, 300}, {720, 360}, {790, 430}};
const Point NearFirst{650, 310};

std::string mapFile(const std::string& data) { return data + "editor/maps/file_name"; }

std::vector<vector3df> pointsOf(const RoadBase* road)
{
	std::vector<vector3df> points;
	for (irr::u32 i = 0; i < road->getSpline()->getPointCount(); ++i)
		points.push_back(road->getSpline()->getControlPoint(i).pos);
	return points;
}

//! Creates a road from the panel and places a point on each spot, then ends placing.
void placeRoad(EditorSession& s)
{
	s.click(CreateRoad.x, CreateRoad.y);
	for (const Point& p : Spots)
		viewClick(s, p);
	s.click(FinishPoints.x, FinishPoints.y);
}

void newTrackOnRoadPage(EditorSession& s)
{
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	ASSERT_NO_FATAL_FAILURE(newSmallTrack(s));
	s.click(RoadTab.x, RoadTab.y);
}

void undo(EditorSession& s, int times)
{
	for (int i = 0; i < times; ++i)
		s.key("ctrl+z");
	pause(200);
}
} // namespace

TEST(RoadPanel, ARoadIsCreatedPlacedInsertedIntoWidenedAndEachStepUndoes)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(newTrackOnRoadPage(s));
	const std::string data = s.dataDir();
	placeRoad(s);
	ASSERT_NO_FATAL_FAILURE(save(s));
	std::vector<vector3df> placed;
	{
		SavedTrack saved(data, mapFile(data));
		ASSERT_TRUE(saved.valid()) << s.stderrText();
		ASSERT_EQ(saved.track()->getRoads().size(), 2u);
		const RoadBase* road = saved.track()->getRoads()[1];
		EXPECT_STREQ(road->getName(), "RoadMesh_1");
		placed = pointsOf(road);
		ASSERT_EQ(placed.size(), 3u) << "one point per click";
		EXPECT_GT(placed[0].getDistanceFrom(placed[1]), 5.f);
		EXPECT_GT(placed[1].getDistanceFrom(placed[2]), 5.f);
	}

	// a point inserted beside the first one goes next to it, not after the last
	s.click(InsertPoint.x, InsertPoint.y);
	viewClick(s, NearFirst);
	s.click(FinishPoints.x, FinishPoints.y);
	// the width bar at its two ends
	dragBarToEnd(s, WidthThumbX, WidthBarY, false);
	ASSERT_NO_FATAL_FAILURE(save(s));
	{
		SavedTrack saved(data, mapFile(data));
		ASSERT_TRUE(saved.valid());
		const RoadBase* road = saved.track()->getRoads()[1];
		const std::vector<vector3df> points = pointsOf(road);
		ASSERT_EQ(points.size(), 4u);
		EXPECT_EQ(points[3], placed[2]);
		EXPECT_TRUE(points[0] == placed[0] || points[1] == placed[0]);
		EXPECT_LT(std::min(points[0].getDistanceFrom(placed[0]), points[1].getDistanceFrom(placed[0])), 5.f)
			<< "the new point lies beside the first";
		EXPECT_FLOAT_EQ(road->getWidth(), 0.2f);
	}
	dragBarToEnd(s, WidthLowThumbX, WidthBarY, true);
	ASSERT_NO_FATAL_FAILURE(save(s));
	{
		SavedTrack saved(data, mapFile(data));
		EXPECT_FLOAT_EQ(saved.track()->getRoads()[1]->getWidth(), 80.f);
	}

	// back step by step: both widths, the inserted point, then the three points and the road
	undo(s, 2);
	ASSERT_NO_FATAL_FAILURE(save(s));
	{
		SavedTrack saved(data, mapFile(data));
		const RoadBase* road = saved.track()->getRoads()[1];
		EXPECT_FLOAT_EQ(road->getWidth(), 16.f);
		EXPECT_EQ(pointsOf(road).size(), 4u);
	}
	undo(s, 1);
	ASSERT_NO_FATAL_FAILURE(save(s));
	{
		SavedTrack saved(data, mapFile(data));
		EXPECT_EQ(pointsOf(saved.track()->getRoads()[1]), placed);
	}
	undo(s, 4);
	ASSERT_NO_FATAL_FAILURE(save(s));
	{
		SavedTrack saved(data, mapFile(data));
		ASSERT_TRUE(saved.valid());
		EXPECT_EQ(saved.track()->getRoads().size(), 1u) << "the road's creation undone";
	}
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

TEST(RoadPanel, AttachingAndACheckLineAreSavedAndUndone)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(newTrackOnRoadPage(s));
	const std::string data = s.dataDir();
	placeRoad(s);
	s.click(Attach.x, Attach.y);
	s.click(Checkline.x, Checkline.y);
	viewClick(s, {620, 450});
	viewClick(s, {820, 450});
	viewClick(s, {830, 460}, 3); // the right button ends placing
	ASSERT_NO_FATAL_FAILURE(save(s));
	std::vector<vector3df> road;
	{
		SavedTrack saved(data, mapFile(data));
		ASSERT_TRUE(saved.valid()) << s.stderrText();
		road = pointsOf(saved.track()->getRoads()[1]);
		const std::vector<vector3df> line = pointsOf(saved.track()->getDriveLine());
		// laid along the road's course from its first point to its last
		ASSERT_GT(line.size(), road.size());
		EXPECT_LT(line.front().getDistanceFrom(road.front()), 1.f);
		EXPECT_LT(line.back().getDistanceFrom(road.back()), 1.f);
		EXPECT_EQ(saved.checkLines()->keptLines().size(), 1u);
	}
	undo(s, 1);
	ASSERT_NO_FATAL_FAILURE(save(s));
	{
		SavedTrack saved(data, mapFile(data));
		EXPECT_TRUE(saved.checkLines()->keptLines().empty());
		EXPECT_GT(pointsOf(saved.track()->getDriveLine()).size(), 3u);
	}
	undo(s, 1); // the whole attach is one step
	ASSERT_NO_FATAL_FAILURE(save(s));
	{
		SavedTrack saved(data, mapFile(data));
		EXPECT_TRUE(pointsOf(saved.track()->getDriveLine()).empty());
		EXPECT_EQ(pointsOf(saved.track()->getRoads()[1]), road);
	}
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

TEST(RoadPanel, OnTheDriveLineTheTextureControlsChangeAndOpenNothing)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(newTrackOnRoadPage(s));
	const std::string data = s.dataDir();
	ASSERT_NO_FATAL_FAILURE(save(s));
	const std::string saved = TempDir::read(mapFile(data));
	ASSERT_FALSE(saved.empty());
	const Area view{0, 60, 1030, 720};
	// the pointer off the view, as it is while the bars are dragged: over the view it
	// would show the ground's place under it in the view's corner
	s.xdotool({"mousemove", "1100", "705"});
	pause(300);
	s.screenshot("before");
	const std::vector<SColor> before = look(s, view, 20);

	// the list shows the drive line: the texture bars and "Texture" leave it alone
	for (int y : {RepeatUBarY, py(153), py(173), py(193)})
		dragBarToEnd(s, LowThumbX, y, true);
	s.click(TextureButton.x, TextureButton.y);
	pause(300);
	s.screenshot("after");
	EXPECT_TRUE(look(s, view, 20) == before) << "nothing opened over the view";
	ASSERT_NO_FATAL_FAILURE(save(s));
	EXPECT_EQ(TempDir::read(mapFile(data)), saved);
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

TEST(RoadPanel, TextureGivesTheSelectedRoadTheChosenTextureAndTheBarsItsMapping)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(newTrackOnRoadPage(s));
	const std::string data = s.dataDir();
	placeRoad(s);
	s.click(TextureButton.x, TextureButton.y);
	// the texture selector opens beside the tool box; its last thumbnail is the
	// red and white kerb
	const Point kerb{995, 635};
	const auto kerbShown = [&] {
		const SColor p = s.pixel(kerb.x, kerb.y - 20);
		return p.getRed() > 200 && p.getGreen() < 80;
	};
	ASSERT_TRUE(waitFor(s, kerbShown, 20, "selector")) << "the selector shows its thumbnails";
	s.click(kerb.x, kerb.y - 20);
	pause(300);
	dragBarToEnd(s, LowThumbX, RepeatUBarY, true);
	ASSERT_NO_FATAL_FAILURE(save(s));
	SavedTrack saved(data, mapFile(data));
	ASSERT_TRUE(saved.valid()) << s.stderrText();
	const Road* road = dynamic_cast<const Road*>(saved.track()->getRoads()[1]);
	ASSERT_NE(road, nullptr);
	EXPECT_FALSE(road->getTextureName().empty()) << "the chosen texture went to the road";
	EXPECT_EQ(road->getTexRepeatU(), 15u);
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

namespace
{
//! Opens the cross-section editor from the panel and adds four points to the outline.
void editOutline(EditorSession& s)
{
	s.click(CrossSection.x, CrossSection.y);
	// the outline's corner points are drawn red on the editor's grid
	ASSERT_TRUE(s.waitForPixel(405, 296, SColor(255, 255, 0, 0), 20, 40)) << "the cross-section editor is open";
	s.click(AddFourPoints.x, AddFourPoints.y);
}

irr::u32 outlinePoints(const std::string& data)
{
	SavedTrack saved(data, mapFile(data));
	const Road* road = saved.valid() ? dynamic_cast<const Road*>(saved.track()->getRoads()[1]) : nullptr;
	return road ? road->getCrossSection().size() : 0;
}
} // namespace

TEST(RoadPanel, TheCrossSectionButtonOpensTheEditorAndAgainClosesItWithoutKeepingTheChange)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(newTrackOnRoadPage(s));
	const std::string data = s.dataDir();
	placeRoad(s);
	ASSERT_NO_FATAL_FAILURE(editOutline(s));
	s.click(CrossSection.x, CrossSection.y);
	ASSERT_NO_FATAL_FAILURE(save(s));
	EXPECT_EQ(outlinePoints(data), 12u) << "closed from the panel, the outline stays";
	// the editor's own save keeps the change, as one undo step
	ASSERT_NO_FATAL_FAILURE(editOutline(s));
	s.click(SaveCrossSection.x, SaveCrossSection.y);
	ASSERT_NO_FATAL_FAILURE(save(s));
	EXPECT_EQ(outlinePoints(data), 16u);
	undo(s, 1);
	ASSERT_NO_FATAL_FAILURE(save(s));
	EXPECT_EQ(outlinePoints(data), 12u);
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

TEST(RoadPanel, LettersTypedIntoTheNameBoxNameTheRoadAndMoveNothing)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(newTrackOnRoadPage(s));
	const std::string data = s.dataDir();
	placeRoad(s);
	s.click(Attach.x, Attach.y);
	ASSERT_NO_FATAL_FAILURE(save(s));
	std::vector<vector3df> attached;
	{
		SavedTrack before(data, mapFile(data));
		ASSERT_TRUE(before.valid()) << s.stderrText();
		attached = pointsOf(before.track()->getDriveLine());
	}
	ASSERT_FALSE(attached.empty());
	s.key("r"); // every point of the drive line selected
	typeInto(s, NameBox, "SsGg");
	// were a tool started by the letters, this would move the points and confirm it
	s.xdotool({"mousemove", "--sync", "500", "600"});
	pause(200);
	viewClick(s, {300, 200});
	s.click(CreateRoad.x, CreateRoad.y);
	viewClick(s, {300, 200}, 3);
	ASSERT_NO_FATAL_FAILURE(save(s));
	SavedTrack saved(data, mapFile(data));
	ASSERT_TRUE(saved.valid()) << s.stderrText();
	ASSERT_EQ(saved.track()->getRoads().size(), 3u);
	EXPECT_STREQ(saved.track()->getRoads()[2]->getName(), "SsGg");
	const std::vector<vector3df> line = pointsOf(saved.track()->getDriveLine());
	ASSERT_EQ(line.size(), attached.size());
	for (size_t i = 0; i < line.size(); ++i)
		EXPECT_LT(line[i].getDistanceFrom(attached[i]), 1e-3f) << "the drive line stayed where it was laid at " << i;
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

TEST(RoadPanel, TheSampleTracksRoadsAreInTheListAndTheChosenOneTakesTheWidth)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	const std::string data = s.dataDir();
	s.click(587, 512); // the welcome screen's "Open": the file dialog opens in editor/maps
	s.click(537, 321); // its only track, vandrel_valley
	s.click(769, 274); // OK
	// the sample's grass fills the view once it is open
	const auto grass = [&] {
		const SColor p = s.pixel(400, 400);
		return p.getGreen() > p.getRed() + 20 && p.getGreen() > p.getBlue() + 20;
	};
	ASSERT_TRUE(waitFor(s, grass, 20, "sample")) << s.stderrText();
	s.click(RoadTab.x, RoadTab.y);
	s.click(RoadList.x, RoadList.y);
	// the open list: three rows below the box, the first (the drive line, which the
	// 3D view edits after opening) highlighted
	const int rowHeight = 21, listTop = RoadList.y + 10;
	const SColor white(255, 255, 255, 255);
	EXPECT_TRUE(s.waitForPixel(px(195), listTop + 3 * rowHeight - 2, white));
	EXPECT_NE(s.pixel(px(195), listTop + 3 * rowHeight + 3), white) << "no fourth row";
	const SColor first = s.pixel(px(195), listTop + rowHeight / 2);
	EXPECT_GT(first.getBlue(), first.getRed() + 50) << "the first row is the selected one";
	// the third row: "Pit lane"; the list closes over the width bar
	s.click(RoadList.x, listTop + 2 * rowHeight + rowHeight / 2);
	ASSERT_TRUE(waitFor(s, [&] { return s.pixel(px(195), listTop + 3 * rowHeight - 2) != white; }, 30, "chosen"));
	// the bar shows the chosen road's width, the pit lane's 36: its thumb stands
	// further right than at a new road's 16
	dragBarToEnd(s, PitLaneThumbX, WidthBarY, true);
	ASSERT_NO_FATAL_FAILURE(save(s));
	SavedTrack saved(data, data + "editor/maps/vandrel_valley");
	ASSERT_TRUE(saved.valid()) << s.stderrText();
	const irr::core::array<RoadBase*>& roads = saved.track()->getRoads();
	ASSERT_EQ(roads.size(), 3u);
	EXPECT_STREQ(roads[2]->getName(), "Pit lane");
	EXPECT_FLOAT_EQ(roads[2]->getWidth(), 80.f);
	EXPECT_FLOAT_EQ(roads[1]->getWidth(), 45.f);
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

// A road being laid shows as a red frame, and each control point as a red marker in
// its box, while the points are placed and after; textured, the road is solid.
TEST(RoadPanel, ANewRoadShowsTexturedWithItsPointBoxes)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(newTrackOnRoadPage(s));
	s.click(CreateRoad.x, CreateRoad.y);
	for (const Point& p : Spots)
		viewClick(s, p);
	const auto red = [](SColor c) { return c.getRed() > 170 && c.getGreen() < 90 && c.getBlue() < 90; };
	// a point's marker fills some hundred pixels of the square about it; the spline's
	// own red line crosses it with a few dozen
	const auto pointShown = [&](Point p) { return count(s, around(p, 8), red, 1) >= 60; };
	// halfway between two points the road's asphalt fills half the square: a new
	// road starts with the data folder's first road texture, so it shows at once
	const auto grey = [](SColor c) {
		const int r = static_cast<int>(c.getRed()), g = static_cast<int>(c.getGreen()), b = static_cast<int>(c.getBlue());
		return std::abs(r - g) < 18 && std::abs(g - b) < 18 && r > 30 && r < 200;
	};
	const auto roadShown = [&] {
		const Point middle{(Spots[0].x + Spots[1].x) / 2, (Spots[0].y + Spots[1].y) / 2};
		return count(s, around(middle, 5), grey, 1) >= 30;
	};
	ASSERT_TRUE(waitFor(s, [&] { return pointShown(Spots[2]); }, 20, "placing")) << s.stderrText();
	for (const Point& p : Spots)
		EXPECT_TRUE(pointShown(p)) << p.x << "," << p.y;
	EXPECT_TRUE(roadShown());

	s.click(FinishPoints.x, FinishPoints.y);
	// the editor takes events in turn: once the save is reported, placing has ended
	ASSERT_NO_FATAL_FAILURE(save(s));
	s.screenshot("placed");
	for (const Point& p : Spots)
		EXPECT_TRUE(pointShown(p)) << "after placing, at " << p.x << "," << p.y;
	EXPECT_TRUE(roadShown()) << "after placing";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
