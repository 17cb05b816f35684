/*
 * Drives a viewport over a null scene with simulated mouse frames and checks how roads,
 * checklines, terrain fitting and undo work together. The fixture opens a 50 by 50 track and lifts
 * the dialog block; after that a test is a sequence of frames whose order matters, since each one
 * writes the mouse state, lets the view act on it and then runs the scene. Results are read from
 * the road's spline, the checkline list and the size of the document's history, which all these
 * edits share.
 */
#include "NullScene.h"

#include "roads/CheckLineList.h"
#include "roads/DriveLine.h"
#include "roads/Spline.h"
#include "roads/Road.h"
#include "commands/CmdHistory.h"
#include "terrain/Terrain.h"
#include "track/Track.h"
#include "base/ObjectIds.h"
#include "viewport/Viewport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace irr;

namespace
{
class ViewportRoadsTest : public testing::Test
{
protected:
	ViewportRoadsTest()
	{
		owned = std::make_unique<Viewport>(s.camera, &s.mouse, &s.keys, NullScene::ModelName, doc);
		view = owned.get();
		// The view starts as if a dialog were open, and animate() ignores input until this is
		// cleared.
		view->setDialogOpen(false);
		s.scene()->setActiveCamera(s.camera);
		track = new Track(s.scene(), 50, 50);
		// The document takes ownership; `track` stays usable only until the document closes or
		// takes another one. EXPECT is used because a fatal ASSERT cannot return from a
		// constructor.
		EXPECT_TRUE(doc.setTrack(std::unique_ptr<Track>(track)));
		s.frame();
	}

	//! One frame with the mouse at (x, y), after a left or right click there if asked.
	void frame(s32 x, s32 y, bool left = false, bool right = false)
	{
		s.mouse.x = x;
		s.mouse.y = y;
		// Both buttons are written on every call, so a click the view did not take cannot leak
		// into the next frame.
		s.mouse.leftPressed = left;
		s.mouse.rightPressed = right;
		view->animate(20);
		s.frame();
	}
	Spline* spline(RoadBase* road) const { return road->getSpline(); }
	u32 count(RoadBase* road) const { return spline(road)->getPointCount(); }
	// Goes through the same steps for each test: the road is refreshed, then handed to the view,
	// which makes it active, records its creation in the history and switches to PlaceRoadPoint.
	// The frames that follow therefore place points at once.
	RoadBase* newRoad()
	{
		RoadBase* road = track->createRoad(SplineKind::CatmullRom, "RoadMesh_1");
		road->refresh();
		view->addNewRoad(road);
		return road;
	}

	// Declared first, so destroyed last: the track and the view are built on its scene, camera,
	// mouse and keys.
	NullScene s;
	Viewport* view = nullptr;
	Track* track = nullptr;
	// last, so that they go first: the view before the document it listens to
	TrackDocument doc;
	std::unique_ptr<Viewport> owned;
};
} // namespace

TEST_F(ViewportRoadsTest, ANewTrackStartsWithRoadEditingOnTheDriveLine)
{
	EXPECT_TRUE(view->isRoadEditing());
	EXPECT_EQ(view->getActiveRoad(), track->getDriveLine());
	EXPECT_TRUE(spline(track->getDriveLine())->isVisible());
	EXPECT_EQ(view->getTerrain(), track->getTerrain());
}

TEST_F(ViewportRoadsTest, ClicksFixPointsAndARightClickDropsOnlyTheFollowingOne)
{
	RoadBase* road = newRoad();
	ASSERT_EQ(view->getState(), ViewportState::PlaceRoadPoint);
	EXPECT_EQ(view->getActiveRoad(), road);
	frame(600, 300);
	EXPECT_EQ(count(road), 1u); // the point following the mouse
	frame(600, 300, true);
	frame(700, 350);
	frame(700, 350, true);
	frame(800, 400);
	EXPECT_EQ(count(road), 3u);
	// Copied by value, so that the comparison after the right click shows the fixed point did not
	// move with the mouse.
	const core::vector3df second = spline(road)->getControlPoint(1).pos;
	EXPECT_GT(second.getDistanceFrom(spline(road)->getControlPoint(0).pos), 1.f);
	frame(800, 400, false, true);
	EXPECT_EQ(view->getState(), ViewportState::Select);
	ASSERT_EQ(count(road), 2u);
	EXPECT_EQ(spline(road)->getControlPoint(1).pos, second);
}

TEST_F(ViewportRoadsTest, UndoWhilePlacingRemovesTheLastFixedPointAndPlacingGoesOn)
{
	RoadBase* road = newRoad();
	frame(600, 300);
	frame(600, 300, true);
	frame(700, 350, true);
	frame(750, 380);
	// Two fixed points and the one following the mouse.
	EXPECT_EQ(count(road), 3u);
	view->undo();
	// Undo takes the last fixed point and the following one, 3 - 2 = 1. The next frame brings a
	// following point back, which makes 2, and a click fixes it and adds another, which makes 3.
	EXPECT_EQ(count(road), 1u);
	EXPECT_EQ(view->getState(), ViewportState::PlaceRoadPoint);
	frame(760, 390);
	EXPECT_EQ(count(road), 2u);
	frame(760, 390, true);
	EXPECT_EQ(count(road), 3u);
}

TEST_F(ViewportRoadsTest, ThreePointsThreeUndosAndRedosComeBackInOrder)
{
	RoadBase* road = newRoad();
	// Four left clicks end as three points, because one of the two at (600, 300) fixes nothing.
	frame(600, 300, true);
	frame(600, 300, true);
	frame(700, 350, true);
	frame(800, 400, true);
	frame(800, 400, false, true); // leave: the fourth, following point goes
	ASSERT_EQ(count(road), 3u);
	const core::vector3df third = spline(road)->getControlPoint(2).pos;
	view->undo();
	view->undo();
	EXPECT_EQ(count(road), 1u);
	view->redo();
	view->redo();
	ASSERT_EQ(count(road), 3u);
	EXPECT_EQ(spline(road)->getControlPoint(2).pos, third);
}

TEST_F(ViewportRoadsTest, UndoneRoadCreationIsRemovedForGoodByTheNextEdit)
{
	RoadBase* road = newRoad();
	frame(600, 300);
	frame(600, 300, false, true);
	Spline* roadSpline = spline(road);
	// The extra references keep both nodes alive after the view lets go of them, so their parents
	// can still be read below. The two drops at the end balance them.
	road->grab();
	roadSpline->grab();
	view->undo(); // the road's creation
	EXPECT_EQ(track->getRoads().size(), 1u);
	EXPECT_FALSE(road->isVisible());
	EXPECT_EQ(view->getActiveRoad(), track->getDriveLine());
	EXPECT_NE(road->getParent(), nullptr); // hidden, kept for redo

	// The undone creation can be redone only until a new edit is recorded. Finishing a checkline
	// is such an edit, and it takes the hidden road and its spline out of the scene.
	view->setState(ViewportState::PlaceCheckline);
	frame(500, 300);
	frame(500, 300, true);
	frame(520, 320, true); // a checkline: another edit
	EXPECT_EQ(road->getParent(), nullptr);
	EXPECT_EQ(roadSpline->getParent(), nullptr);
	road->drop();
	roadSpline->drop();
}

TEST_F(ViewportRoadsTest, ACheckLineNeedsTwoClicksAndLeavingEarlyLeavesNothing)
{
	CheckLineList* lines = view->getCheckLines();
	view->setState(ViewportState::PlaceCheckline);
	frame(500, 300);
	ASSERT_NE(view->getPlacing(), nullptr);
	frame(500, 300, true);
	scene::ISceneNode* second = view->getPlacing();
	// Held so that its parent can be checked after the state change has removed it.
	second->grab();
	view->setState(ViewportState::Select);
	EXPECT_TRUE(lines->getLines().empty());
	EXPECT_EQ(second->getParent(), nullptr);
	second->drop();
	// A half-placed line is never recorded, so there is no undo step that could bring back a
	// single end.
	EXPECT_EQ(doc.getHistory().size(), 0u);

	view->setState(ViewportState::PlaceCheckline);
	frame(500, 300);
	frame(500, 300, true);
	frame(600, 300, true);
	ASSERT_EQ(lines->getLines().size(), 1u);
	EXPECT_EQ(doc.getHistory().size(), 1u);
	// The reference stays usable after the undo: the line is only marked inactive and is not
	// erased from the list.
	const CheckLine& line = lines->getLines().front();
	EXPECT_GT(line.p1->getPosition().getDistanceFrom(line.p2->getPosition()), 1.f);
	view->undo();
	EXPECT_FALSE(line.active);
}

TEST_F(ViewportRoadsTest, ACheckLineFinishedAfterAnUndoIsSaved)
{
	CheckLineList* lines = view->getCheckLines();
	view->setState(ViewportState::PlaceCheckline);
	frame(500, 300);
	frame(500, 300, true);
	frame(600, 300, true);
	frame(500, 400);
	frame(500, 400, true); // the next line's first end
	view->undo();           // takes the first line back
	frame(600, 400, true);
	// Only the second line counts. Its first end was set before the undo, so the undo must not
	// disturb the line being placed, and the click after it completes the pair.
	ASSERT_EQ(lines->keptLines().size(), 1u);
	const CheckLine* kept = lines->keptLines().front();
	EXPECT_EQ(kept, &lines->getLines().back());
	EXPECT_GT(kept->p1->getPosition().getDistanceFrom(kept->p2->getPosition()), 1.f);
	view->undo();
	EXPECT_TRUE(lines->keptLines().empty());
	view->redo();
	EXPECT_EQ(lines->keptLines().size(), 1u);
}

TEST_F(ViewportRoadsTest, ANewRoadWhileACheckLineIsHalfPlacedKeepsTheFinishedOnes)
{
	CheckLineList* lines = view->getCheckLines();
	view->setState(ViewportState::PlaceCheckline);
	frame(500, 300);
	frame(500, 300, true);
	frame(600, 300, true); // one line finished
	frame(500, 400);
	frame(500, 400, true); // the next one's first end
	// Starting a road leaves the checkline state, which discards the lone end but not the finished
	// line. The history therefore holds 2 steps and not 3.
	RoadBase* road = newRoad();
	EXPECT_EQ(view->getState(), ViewportState::PlaceRoadPoint);
	EXPECT_EQ(view->getActiveRoad(), road);
	ASSERT_EQ(lines->keptLines().size(), 1u) << "the finished line is still there";
	EXPECT_EQ(doc.getHistory().size(), 2u) << "the line and the road";
	view->undo(); // the road
	view->undo(); // the line
	EXPECT_TRUE(lines->keptLines().empty());
}

TEST_F(ViewportRoadsTest, AttachingARoadLaysTheDriveLineAlongItAsOneUndoStep)
{
	RoadBase* road = newRoad();
	frame(600, 300);
	frame(600, 300, true);
	frame(700, 350, true);
	frame(800, 400, true);
	frame(800, 400, false, true);
	ASSERT_EQ(count(road), 3u);
	// Counted after the points are placed, so the + 1 below measures the attachment alone.
	const std::size_t steps = doc.getHistory().size();
	view->attachToDriveLine();
	DriveLine* line = track->getDriveLine();
	// the road's course, not its three control points
	const u32 laid = count(line);
	EXPECT_GT(laid, 3u);
	EXPECT_EQ(doc.getHistory().size(), steps + 1);
	EXPECT_GT(line->getSegmentCount(), 0u);
	view->undo();
	// The drive line had no points before, so a single undo has to empty it however many were
	// laid.
	EXPECT_EQ(count(line), 0u);
	view->redo();
	EXPECT_EQ(count(line), laid);
	view->selectDriveLine();
	view->attachToDriveLine(); // the drive line onto itself: nothing
	EXPECT_EQ(count(line), laid);
	EXPECT_EQ(doc.getHistory().size(), steps + 1);
}

TEST_F(ViewportRoadsTest, ClosingAndMakingANewTrackStartsObjectIdsAgain)
{
	takeObjectId();
	takeObjectId();
	// Builds one line without the mouse: the start gives the first end, the first nextPoint() the
	// second, and the last call finishes it.
	view->getCheckLines()->startCheckLine();
	view->getCheckLines()->nextPoint();
	view->getCheckLines()->nextPoint();
	doc.close();
	EXPECT_EQ(view->getTrack(), nullptr);
	EXPECT_EQ(view->getActiveRoad(), nullptr);
	EXPECT_EQ(view->getCheckLines(), nullptr) << "the checklines went with their track";
	EXPECT_TRUE(doc.setTrack(std::unique_ptr<Track>(new Track(s.scene(), 50, 50))));
	EXPECT_TRUE(view->getCheckLines()->getLines().empty());
	// The ids taken above are forgotten on closing, and opening the new track takes none, so the
	// first id is 8193 again.
	EXPECT_EQ(takeObjectId(), 8193);
}

TEST_F(ViewportRoadsTest, FittingTheTerrainToTheActiveRoadIsOneUndoableStepAndNeverTheDriveLines)
{
	Terrain* terrain = view->getTerrain();
	// Waves between -4 and 4 give the fit something to change under a road that lies level at
	// height 1.
	for (u32 z = 0; z < terrain->getNZ(); ++z)
		for (u32 x = 0; x < terrain->getNX(); ++x)
			terrain->vertex(x, z).Pos.Y = 4.f * std::sin(0.3f * static_cast<f32>(x));
	terrain->recalculateNormals();
	const std::size_t entries = doc.getHistory().size();
	EXPECT_FALSE(view->fitTerrainToActiveRoad()) << "the drive line shapes no ground";
	EXPECT_EQ(doc.getHistory().size(), entries);

	RoadBase* road = newRoad();
	// Leaves point placing before any frame has run, so the spline holds exactly the four points
	// added next, at x = 8, 18, 28 and 38. They go straight into the spline, not through clicks.
	view->setState(ViewportState::Select);
	for (int i = 0; i < 4; ++i)
		road->getSpline()->addControlPoint(core::vector3df(8.f + 10.f * i, 1.f, 25.f), core::vector3df(0, 1, 0));
	road->refresh();
	const std::size_t withRoad = doc.getHistory().size();
	std::vector<f32> before;
	// Row 50 lies under the road at z = 25. The heights are copied so that undo can be compared
	// with them exactly, without a tolerance.
	for (u32 x = 0; x < terrain->getNX(); ++x)
		before.push_back(terrain->vertex(x, 50).Pos.Y);
	const std::vector<core::vector3df> points = {road->getSpline()->getControlPoint(0).pos,
		road->getSpline()->getControlPoint(3).pos};

	ASSERT_TRUE(view->fitTerrainToActiveRoad());
	EXPECT_EQ(doc.getHistory().size(), withRoad + 1);
	EXPECT_EQ(road->getSpline()->getControlPoint(0).pos, points[0]) << "the road stays where it was placed";
	EXPECT_EQ(road->getSpline()->getControlPoint(3).pos, points[1]);
	bool changed = false;
	for (u32 x = 0; x < terrain->getNX(); ++x)
		changed = changed || terrain->vertex(x, 50).Pos.Y != before[x];
	EXPECT_TRUE(changed) << "the row under the road's middle was fitted";
	view->undo();
	for (u32 x = 0; x < terrain->getNX(); ++x)
		EXPECT_EQ(terrain->vertex(x, 50).Pos.Y, before[x]) << x;
}
