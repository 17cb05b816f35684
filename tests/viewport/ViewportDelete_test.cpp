// Deleting and picking what belongs to roads and checklines: whole roads, control
// points of a road and of the drive line, checkline end spheres; and marker moves
// that rebuild the road.
#include "viewport/Viewport.h"

#include "commands/CmdHistory.h"
#include "roads/CheckLineList.h"
#include "roads/DriveLine.h"
#include "roads/RoadBase.h"
#include "roads/Spline.h"
#include "track/Track.h"
#include "viewport/Selection.h"

#include "NullScene.h"

#include <gtest/gtest.h>

#include <memory>

using namespace irr;

namespace
{
// Fixture with a live view over a document whose new track has just its drive line. Tests put
// roads in, select markers or objects, delete or drag them, and judge the result by the track, the
// marker positions and the number of history entries.
class ViewportDeleteTest : public ::testing::Test
{
protected:
	ViewportDeleteTest()
	{
		owned = std::make_unique<Viewport>(s.camera, &s.mouse, &s.keys, NullScene::ModelName, doc);
		view = owned.get();
		s.scene()->setActiveCamera(s.camera);
		view->setDialogOpen(false);
		track = new Track(s.scene(), 100.f, 100.f);
		// The document owns the track from here on; the raw pointer serves the tests until they
		// close the document.
		EXPECT_TRUE(doc.setTrack(std::unique_ptr<Track>(track)));
		s.frame();
	}

	//! A road along X at the given depth through n points 10 apart, rebuilt and solid.
	RoadBase* addRoad(u32 n, f32 z)
	{
		// Goes to the track directly and not through the view, so the history stays empty and
		// tests can count entries from zero. Three points lie at x = 30, 40 and 50.
		RoadBase* road = track->createRoad(SplineKind::CatmullRom, "RoadMesh_1");
		for (u32 i = 0; i < n; ++i)
			road->getSpline()->addControlPoint(core::vector3df(30.f + 10.f * i, 0, z), core::vector3df(0, 1, 0));
		road->setWidth(160.f);
		// Needed by the test that clicks on the road: solid roads carry the triangle selector that
		// picking works with.
		road->setWireFrame(false);
		return road;
	}
	static std::vector<core::vector3df> points(const RoadBase* road)
	{
		// Copies the positions, so a list taken earlier can still be compared after nodes were
		// moved or deleted. The loop ends at the null that getNode gives past the last point.
		std::vector<core::vector3df> out;
		for (u32 i = 0; scene::ISceneNode* node = road->getSpline()->getNode(i); ++i)
			out.push_back(node->getPosition());
		return out;
	}
	void event(EMOUSE_INPUT_EVENT kind, const core::position2di& at)
	{
		// Value-initialised, so the fields not set below, such as the wheel and the Shift and
		// Control flags, are zero.
		SEvent e{};
		e.EventType = EET_MOUSE_INPUT_EVENT;
		e.MouseInput.Event = kind;
		e.MouseInput.X = at.X;
		e.MouseInput.Y = at.Y;
		s.mouse.update(e.MouseInput);
		s.frame();
		// One event is one step of the loop: the mouse state is updated first, and the view then
		// reacts to it here.
		view->animate(16);
	}
	core::position2di screenOf(const core::vector3df& p) const
	{
		// Projects through the view's ordinary camera, so a point on the ground can be turned into
		// the pixel to click.
		return s.scene()->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(p, s.camera);
	}

	NullScene s;
	Viewport* view = nullptr;
	Track* track = nullptr;
	// last, so that they go first: the view before the document it listens to
	TrackDocument doc;
	std::unique_ptr<Viewport> owned;
};
} // namespace

TEST_F(ViewportDeleteTest, EveryPointOfARoadSelectedDeletesTheRoadInOneStep)
{
	RoadBase* road = addRoad(3, 50);
	view->selectRoad(road);
	view->getSelection().selectRoadPoints(road);
	view->deleteSelection();
	EXPECT_EQ(track->getRoads().size(), 1u) << "only the drive line is left";
	EXPECT_FALSE(road->isVisible());
	// A single entry for the road, not one for each of its three points.
	EXPECT_EQ(doc.getHistory().size(), 1u);
	// The deleted road was the active one, so the view has to fall back to a road that is still in
	// the track.
	EXPECT_EQ(view->getActiveRoad(), track->getDriveLine());
	EXPECT_TRUE(view->getSelection().isEmpty());

	view->undo();
	ASSERT_EQ(track->getRoads().size(), 2u);
	// Undo must bring back the same object at its old index, not a rebuilt copy. That is why the
	// road lives on, hidden, while it is deleted.
	EXPECT_EQ(track->getRoads()[1], road);
	EXPECT_TRUE(road->isVisible());
	EXPECT_EQ(points(road).size(), 3u);
}

TEST_F(ViewportDeleteTest, OtherMarkersOfAsManyNodesDoNotDeleteTheRoad)
{
	RoadBase* road = addRoad(3, 50);
	view->selectRoad(road);
	// the normal markers, which sit on top of the points seen from above
	for (u32 i = 0; i < 3; ++i)
		for (scene::ISceneNode* child : road->getSpline()->getNode(i)->getChildren())
			if (child->getID() == road->getSpline()->getNode(i)->getID() + 1)
				view->getSelection().toggle(child);
	// As many markers as the road has points, so a deletion that merely compared the counts would
	// take the road away.
	ASSERT_EQ(view->getSelection().getPoints().size(), 3u);
	view->deleteSelection();
	EXPECT_EQ(track->getRoads().size(), 2u);
	EXPECT_EQ(points(road).size(), 3u);
	// Normal markers are not control points, so there is nothing to delete and no empty step may
	// be recorded.
	EXPECT_EQ(doc.getHistory().size(), 0u);
}

TEST_F(ViewportDeleteTest, AnotherDeleteAfterARoadWentLeavesTheDriveLineAlone)
{
	// the drive line's markers carry the same IDs as the road's
	for (u32 i = 0; i < 3; ++i)
		track->getDriveLine()->getSpline()->addControlPoint(core::vector3df(10.f * i, 0, 20),
			core::vector3df(0, 1, 0));
	RoadBase* road = addRoad(3, 50);
	view->selectRoad(road);
	view->getSelection().selectRoadPoints(road);
	view->deleteSelection();
	// The drive line is active by now and has as many points as the road had. A selection left
	// over from the first deletion could be mistaken for its markers.
	view->deleteSelection();
	EXPECT_EQ(points(track->getDriveLine()).size(), 3u);
	EXPECT_EQ(doc.getHistory().size(), 1u);
}

TEST_F(ViewportDeleteTest, EveryPointOfTheDriveLineGoesPointByPoint)
{
	Spline* spline = track->getDriveLine()->getSpline();
	for (u32 i = 0; i < 3; ++i)
		spline->addControlPoint(core::vector3df(10.f * i, 0, 20), core::vector3df(0, 1, 0));
	const std::vector<core::vector3df> before = points(track->getDriveLine());
	view->selectDriveLine();
	// Choosing the drive line selects its points too, with no separate selectRoadPoints call.
	ASSERT_EQ(view->getSelection().getPoints().size(), 3u);
	view->deleteSelection();
	EXPECT_EQ(spline->getPointCount(), 0u);
	EXPECT_EQ(track->getRoads().size(), 1u) << "the drive line stays";
	// Unlike a road, which goes whole in one step, the drive line loses its points one step at a
	// time, so three undos are needed to get them back.
	EXPECT_EQ(doc.getHistory().size(), 3u);
	for (int i = 0; i < 3; ++i)
		view->undo();
	EXPECT_EQ(points(track->getDriveLine()), before);
}

TEST_F(ViewportDeleteTest, SomePointsOfARoadGoAndComeBackInTheirPlaces)
{
	RoadBase* road = addRoad(4, 50);
	const std::vector<core::vector3df> before = points(road);
	view->selectRoad(road);
	Selection& selection = view->getSelection();
	selection.toggle(road->getSpline()->getNode(1));
	selection.toggle(road->getSpline()->getNode(3));
	view->deleteSelection();
	// Points 1 and 3 go (x = 40 and 60), leaving those at 30 and 50. Removing one must not change
	// which point the other selected marker stands for.
	EXPECT_EQ(points(road), (std::vector<core::vector3df>{before[0], before[2]}));
	EXPECT_TRUE(selection.isEmpty());
	EXPECT_EQ(doc.getHistory().size(), 2u);
	// Each undo returns one point. Comparing the full list afterwards checks their order as well
	// as their positions.
	view->undo();
	view->undo();
	EXPECT_EQ(points(road), before);
}

TEST_F(ViewportDeleteTest, SelectedCheckLineSpheresRemoveTheirCheckLineUndoably)
{
	view->setRoadEditing(false);
	CheckLineList* list = view->getCheckLines();
	scene::ISceneNode* p1 = list->startCheckLine();
	list->nextPoint();
	ASSERT_EQ(list->nextPoint(), nullptr); // complete
	// The ID 8193 is 0x2001, which the selection counts as an object; control point markers start
	// at 0x3000.
	scene::ISceneNode* object = s.scene()->addCubeSceneNode(2.f, nullptr, 8193);
	// Only one of the two end spheres is selected; that has to be enough to remove the whole
	// checkline.
	view->getSelection().toggle(p1);
	view->getSelection().toggle(object);
	view->deleteSelection();
	// A deleted checkline stays in the list and is only flagged as removed, which is what lets
	// undo bring it back by clearing the flag.
	ASSERT_EQ(list->getLines().size(), 1u);
	EXPECT_TRUE(list->getLines().front().removed);
	EXPECT_FALSE(object->isVisible());
	EXPECT_EQ(doc.getHistory().size(), 2u) << "one for the checkline, one for the object";
	view->undo();
	view->undo();
	EXPECT_FALSE(list->getLines().front().removed);
	EXPECT_TRUE(object->isVisible());
}

TEST_F(ViewportDeleteTest, AClickOnARoadEditsItWithItsPoints)
{
	RoadBase* road = addRoad(3, 50);
	// Editing is switched off first, so the click has to find the road itself and turn editing on
	// again.
	view->setRoadEditing(false);
	// x = 45 lies between the control points at 40 and 50, so the click meets the road's surface
	// and not the place of a marker.
	const core::position2di at = screenOf(core::vector3df(45, 0.5f, 50));
	event(EMIE_MOUSE_MOVED, at);
	event(EMIE_LMOUSE_PRESSED_DOWN, at);
	event(EMIE_LMOUSE_LEFT_UP, at);
	EXPECT_EQ(view->getActiveRoad(), road);
	EXPECT_TRUE(view->isRoadEditing());
	EXPECT_EQ(view->getSelection().getPoints().size(), 3u);
	EXPECT_TRUE(road->getSpline()->isVisible());
}

TEST_F(ViewportDeleteTest, AClickOnAnObjectWhileARoadIsEditedEndsTheEditingAndSelectsItAlone)
{
	RoadBase* road = addRoad(3, 50);
	view->selectRoad(road);
	view->getSelection().selectRoadPoints(road);
	// Stands at z = 80, well away from the road at z = 50, so the click can only be meant for the
	// object.
	scene::ISceneNode* object = s.scene()->addCubeSceneNode(4.f, nullptr, 8193, core::vector3df(20, 2, 80));
	s.frame();
	const core::position2di at = screenOf(object->getPosition());
	event(EMIE_MOUSE_MOVED, at);
	event(EMIE_LMOUSE_PRESSED_DOWN, at);
	event(EMIE_LMOUSE_LEFT_UP, at);
	EXPECT_FALSE(view->isRoadEditing());
	EXPECT_FALSE(road->getSpline()->isVisible()) << "the road's points are hidden again";
	EXPECT_EQ(view->getSelection().getSelection(), NodeList{object});
	// Dropping the markers from the selection must also switch off their boxes, or they would
	// still look selected the next time the road is edited.
	EXPECT_EQ(road->getSpline()->getNode(0)->isDebugDataVisible(), 0u);
	EXPECT_EQ(object->isDebugDataVisible(), static_cast<u32>(scene::EDS_BBOX));
}

TEST_F(ViewportDeleteTest, DraggingMarkersRebuildsTheRoadAsItGoes)
{
	RoadBase* road = addRoad(3, 50);
	view->selectRoad(road);
	view->getSelection().selectRoadPoints(road);
	// Must be a copy: getBoundingBox returns a reference, which would change along with the road
	// when it is rebuilt.
	const core::aabbox3df before = road->getBoundingBox();
	const core::position2di start = screenOf(core::vector3df(40, 0, 50));
	event(EMIE_MOUSE_MOVED, start);
	// The move starts without any button held; from here the markers follow the mouse until a
	// click confirms or cancels.
	view->startMove();
	event(EMIE_MOUSE_MOVED, core::position2di(start.X, start.Y - 100)); // up the screen: +Z
	const core::aabbox3df during = road->getBoundingBox();
	EXPECT_GT(during.MinEdge.Z, before.MinEdge.Z + 10.f) << "rebuilt while the drag runs";
	event(EMIE_RMOUSE_PRESSED_DOWN, core::position2di(start.X, start.Y - 100)); // cancel
	// Cancelling has to rebuild the road as well as put the markers back, and it leaves no entry
	// in the history.
	EXPECT_NEAR(road->getBoundingBox().MinEdge.Z, before.MinEdge.Z, 1e-3f);
	EXPECT_EQ(doc.getHistory().size(), 0u);
}

TEST_F(ViewportDeleteTest, UndoInTheMiddleOfAMoveTakesTheMoveBackBeforeStepping)
{
	// a new road: its creation is the last step in the history
	RoadBase* road = track->createRoad(SplineKind::CatmullRom, "RoadMesh_2");
	// Unlike addRoad above, this records the creation. The points that follow are added directly
	// to the spline, so the creation remains the only step.
	view->addNewRoad(road);
	view->setState(ViewportState::Select);
	for (u32 i = 0; i < 3; ++i)
		road->getSpline()->addControlPoint(core::vector3df(30.f + 10.f * i, 0, 50), core::vector3df(0, 1, 0));
	road->setWireFrame(false);
	road->refresh();
	// The positions before the drag, needed because undo has to end the drag before it takes the
	// road out.
	const std::vector<core::vector3df> placed = points(road);
	view->selectRoad(road);
	view->getSelection().selectRoadPoints(road);
	const core::position2di start = screenOf(core::vector3df(40, 0, 50));
	event(EMIE_MOUSE_MOVED, start);
	view->startMove();
	event(EMIE_MOUSE_MOVED, core::position2di(start.X + 40, start.Y - 60));
	ASSERT_EQ(view->getState(), ViewportState::Transform);

	// undoing the road's creation while its points are dragged
	view->undo();
	EXPECT_EQ(view->getState(), ViewportState::Select);
	EXPECT_EQ(view->getPending(), nullptr);
	// The road can still be read although its creation was undone: the history keeps it for a
	// redo.
	EXPECT_EQ(points(road), placed) << "the drag was taken back first";
	EXPECT_EQ(track->getRoads().size(), 1u) << "then the creation";

	// a click and the history's ends: nothing refers to the road that went
	event(EMIE_LMOUSE_PRESSED_DOWN, start);
	event(EMIE_LMOUSE_LEFT_UP, start);
	view->redo();
	EXPECT_EQ(track->getRoads().size(), 2u);
	view->undo();
	// One undo more than there are steps: at the start of the history it must do nothing, and the
	// drive line stays.
	view->undo();
	EXPECT_EQ(track->getRoads().size(), 1u);
}

TEST_F(ViewportDeleteTest, ClosingTheTrackWhileTheMovedPointsOfADeletedRoadFollowTheMouse)
{
	RoadBase* road = addRoad(3, 50);
	view->selectRoad(road);
	view->getSelection().selectRoadPoints(road);
	const core::position2di start = screenOf(core::vector3df(40, 0, 50));
	event(EMIE_MOUSE_MOVED, start);
	view->startMove();
	event(EMIE_MOUSE_MOVED, core::position2di(start.X + 40, start.Y - 60));
	// Deleting does not end the move, so the view is left dragging points of a road that only the
	// history still holds.
	view->deleteSelection(); // the whole road goes while its points are dragged
	ASSERT_EQ(track->getRoads().size(), 1u);
	ASSERT_EQ(view->getState(), ViewportState::Transform);

	// the dropped deletion deletes the road: the drag must be over before
	doc.close();
	// Closing empties the history and with it destroys the road, so a move still pending would
	// refer to markers that no longer exist.
	EXPECT_EQ(view->getState(), ViewportState::Select);
	EXPECT_EQ(view->getPending(), nullptr);
	EXPECT_EQ(doc.getHistory().size(), 0u);
}
