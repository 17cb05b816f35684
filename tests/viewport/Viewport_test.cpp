/*
 * Checks the viewport's states, camera handover, placement preview, history and frame conditions,
 * mostly with no track open. The fixture leaves the view blocked by its initial dialog flag, so a
 * test that needs a running frame must clear that flag and open a track first. States are changed
 * directly, and the effects are read from the view, the scene's active camera, the parents of
 * nodes and the mouse and key records that the view and the tests share.
 */
#include "viewport/Viewport.h"

#include "commands/ICmd.h"
#include "track/Track.h"
#include "viewport/Indicator.h"
#include "base/ObjectIds.h"

#include "NullScene.h"

#include <gtest/gtest.h>

#include <memory>

using irr::core::vector3df;

namespace
{
struct Counter : ICmd
{
	// Counts its own first execution, since pushing a command does not run redo(). If it did, two
	// pushes would give 4, and the undos in the history test would end at 2 instead of 0.
	explicit Counter(int& v) : Value(v) { ++Value; }
	void redo() override { ++Value; }
	void undo() override { --Value; }
	// Refers to a local of the test, which is gone before the fixture's document is destroyed. A
	// destructor here must therefore not touch it.
	int& Value;
};

//! A valid track that has no terrain (yet): the empty record the loader starts from.
struct TrackWithoutTerrain : Track
{
	explicit TrackWithoutTerrain(irr::scene::ISceneManager* manager) : Track(manager) {}
};
// the document deletes it as a Track
static_assert(sizeof(TrackWithoutTerrain) == sizeof(Track), "no state of its own");

class ViewportTest : public testing::Test
{
protected:
	ViewportTest()
	{
		owned = std::make_unique<Viewport>(s.camera, &s.mouse, &s.keys, NullScene::ModelName, doc);
		view = owned.get();
		// The last argument makes this camera the active one as soon as it is added, which is why
		// the editing camera has to be made active again at the end.
		maya = s.scene()->addCameraSceneNodeMaya(nullptr, -1500.f, 200.f, 1500.f, -1, 70.f, true);
		maya->setInputReceiverEnabled(false);
		view->setMayaCamera(maya);
		s.scene()->setActiveCamera(s.camera);
	}

	//! Whether a node kept alive with `grab` is still in the scene.
	static bool inScene(irr::scene::ISceneNode* node) { return node->getParent() != nullptr; }

	// Everything below is built on its scene, so it is declared first and destroyed last.
	NullScene s;
	Viewport* view = nullptr;
	irr::scene::ICameraSceneNode* maya = nullptr;
	// last, so that they go first: the view before the document it listens to
	TrackDocument doc;
	std::unique_ptr<Viewport> owned;
};
} // namespace

TEST_F(ViewportTest, StartsInSelectWithInputBlockedUntilTheEditorIsReady)
{
	EXPECT_EQ(view->getState(), ViewportState::Select);
	EXPECT_EQ(view->getTransformKind(), TransformKind::Move);
	EXPECT_TRUE(view->isDialogOpen());
	EXPECT_EQ(view->getTrack(), nullptr);
	EXPECT_EQ(view->getPlacing(), nullptr);
	ASSERT_NE(view->getIndicator(), nullptr);
	EXPECT_EQ(view->getIndicator(), view->getCamera().getIndicator());

	irr::scene::IMeshSceneNode* marker = view->getToolHost().getMarker();
	ASSERT_NE(marker, nullptr);
	EXPECT_FALSE(marker->isVisible());
	EXPECT_EQ(marker->getID(), -1);
	EXPECT_EQ(marker->getParent(), s.scene()->getRootSceneNode());
	EXPECT_EQ(marker->getPosition(), vector3df(0, 0, 0));
	// The box reaches half a unit from the centre; the tolerance allows for rounding in the mesh.
	const irr::core::aabbox3df box = marker->getBoundingBox();
	EXPECT_NEAR(box.MaxEdge.X, 0.5f, 1e-4f);
	EXPECT_NEAR(box.MinEdge.Y, -0.5f, 1e-4f);
}

TEST_F(ViewportTest, TheCameraToggleHandsTheInputToTheFreeCameraAndBack)
{
	view->setState(ViewportState::Camera);
	EXPECT_EQ(view->getState(), ViewportState::Camera);
	EXPECT_EQ(s.scene()->getActiveCamera(), maya);
	EXPECT_FALSE(maya->isInputReceiverEnabled()) << "the 3D view moves it, not the engine's animator";

	view->setState(ViewportState::Camera); // the second press
	EXPECT_EQ(view->getState(), ViewportState::Select);
	EXPECT_EQ(s.scene()->getActiveCamera(), s.camera);

	view->setState(ViewportState::Camera);
	view->setState(ViewportState::TerrainEdit);
	EXPECT_EQ(view->getState(), ViewportState::TerrainEdit);
	EXPECT_EQ(s.scene()->getActiveCamera(), s.camera) << "any other state leaves the camera mode";
	EXPECT_FALSE(maya->isInputReceiverEnabled());
}

TEST_F(ViewportTest, AnimateDoesNothingWhileBlocked)
{
	// W would fly the camera 50 units in a second
	s.keys.keyW = true;
	s.mouse.wheel = 3.f;
	const vector3df start = s.camera->getPosition();
	view->animate(1000);
	EXPECT_EQ(s.camera->getPosition(), start) << "a dialog is open";
	view->setDialogOpen(false);
	view->animate(1000);
	EXPECT_EQ(s.camera->getPosition(), start) << "no track is open";
	view->setState(ViewportState::Camera);
	view->animate(1000);
	EXPECT_EQ(s.camera->getPosition(), start) << "the free camera has the input";
	// A blocked frame leaves the wheel movement in the mouse record instead of using it up.
	EXPECT_EQ(s.mouse.wheel, 3.f) << "nothing took the wheel";
}

TEST_F(ViewportTest, APlacementPreviewFollowsTheViewAndGoesWithTheState)
{
	view->setObjectToPlace(NullScene::ModelName);
	EXPECT_EQ(view->getState(), ViewportState::PlaceObject);
	irr::scene::ISceneNode* preview = view->getPlacing();
	ASSERT_NE(preview, nullptr);
	// The view removes the preview by itself, so the test holds a reference to be able to ask for
	// its parent afterwards. Each grab has its drop once the check is done.
	preview->grab();
	EXPECT_STREQ(preview->getName(), NullScene::ModelName) << "the export reads the model from the name";
	EXPECT_EQ(preview->getID(), -1);
	EXPECT_TRUE(inScene(preview));

	view->setMouseInView(false);
	EXPECT_FALSE(preview->isVisible());
	view->setMouseInView(true);
	EXPECT_TRUE(preview->isVisible());

	// choosing another model replaces the preview
	view->setObjectToPlace(NullScene::ModelName);
	EXPECT_FALSE(inScene(preview));
	preview->drop();
	preview = view->getPlacing();
	// This is a different node from the first preview and needs a reference of its own.
	preview->grab();

	view->setState(ViewportState::Select);
	EXPECT_EQ(view->getPlacing(), nullptr);
	EXPECT_FALSE(inScene(preview));
	preview->drop();
	view->setMouseInView(false); // nothing left to hide
}

TEST_F(ViewportTest, AModelThatCannotBeLoadedIsReportedAndPlacingEnds)
{
	// The whole captured text is compared, so any further output to stderr during loading fails
	// the test.
	testing::internal::CaptureStderr();
	view->setObjectToPlace("no/such/model.b3d");
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "Couldn't open object :(\n");
	EXPECT_EQ(view->getState(), ViewportState::Select);
	EXPECT_EQ(view->getPlacing(), nullptr);
}

TEST_F(ViewportTest, ANodeToPlaceBecomesThePreview)
{
	irr::scene::ISceneNode* item = s.scene()->addEmptySceneNode();
	item->grab();
	view->setNodeToPlace(item);
	EXPECT_EQ(view->getState(), ViewportState::PlaceObject);
	EXPECT_EQ(view->getPlacing(), item);
	// Clearing the old preview without comparing it first would take this very node out of the
	// scene.
	view->setNodeToPlace(item); // the same node again stays
	EXPECT_TRUE(inScene(item));
	EXPECT_EQ(view->getPlacing(), item);
	// Null removes the preview but does not leave the state: the view stays in PlaceObject with
	// nothing to place.
	view->setNodeToPlace(nullptr);
	EXPECT_EQ(view->getState(), ViewportState::PlaceObject);
	EXPECT_FALSE(inScene(item)) << "the previous preview left the scene";
	item->drop();
	EXPECT_EQ(view->getPlacing(), nullptr);
}

TEST_F(ViewportTest, UndoAndRedoStepThroughTheHistory)
{
	int value = 0;
	view->undo(); // nothing to undo
	doc.push(std::make_unique<Counter>(value));
	doc.push(std::make_unique<Counter>(value));
	view->undo();
	view->undo();
	// One undo more than there are commands: the value goes 2, 1, 0 and stays there. The surplus
	// redo below likewise stops at 2.
	view->undo();
	EXPECT_EQ(value, 0);
	view->redo();
	EXPECT_EQ(value, 1);
	view->redo();
	view->redo();
	EXPECT_EQ(value, 2);
}

TEST_F(ViewportTest, RestoreCameraWorksOutsideTheCameraModeOnly)
{
	// No track is open here, so the test sets up the camera's starting view itself. The position
	// (1, 2, 3) then stands for a camera moved by the user.
	view->getCamera().reset(100.f, 100.f);
	s.camera->setPosition(vector3df(1, 2, 3));
	view->setState(ViewportState::Camera);
	// Ignored in the camera mode, so the editing camera keeps its place; the same call in Select
	// moves it to (35, 80, 50).
	view->restoreCamera();
	EXPECT_EQ(s.camera->getPosition(), vector3df(1, 2, 3));
	view->setState(ViewportState::Select);
	view->restoreCamera();
	EXPECT_EQ(s.camera->getPosition(), vector3df(35, 80, 50));
}

TEST_F(ViewportTest, ClosingTheTrackEmptiesTheHistoryAndResetsObjectIds)
{
	int value = 0;
	doc.push(std::make_unique<Counter>(value));
	// A value other than the starting one, so that the reset shows. The counter is global and is
	// raised before it is handed out: after a reset to 8192 the first id is 8193.
	nextObjectId = 8200;
	view->setState(ViewportState::TerrainEdit);
	// No track was ever opened, yet closing still clears the history, the state and the ids.
	doc.close();
	EXPECT_EQ(doc.getHistory().size(), 0u);
	EXPECT_EQ(view->getState(), ViewportState::Select);
	EXPECT_EQ(nextObjectId, 8192);
	EXPECT_EQ(takeObjectId(), 8193);
}

TEST_F(ViewportTest, EscapeLetsGoOfTheRoadBeforeAskingToQuit)
{
	view->selectDriveLine();
	EXPECT_EQ(view->getState(), ViewportState::Select);
	EXPECT_TRUE(view->isRoadEditing());
	// False means that escape still had something to let go of, here the road editing. Only a call
	// that finds nothing returns true.
	EXPECT_FALSE(view->escape());
	EXPECT_FALSE(view->isRoadEditing());
	EXPECT_TRUE(view->escape()) << "nothing left: the caller asks whether to quit";
}

TEST_F(ViewportTest, AFrameRunsOnlyWithATrackAndItsTerrainOutsideDialogsAndTheCameraMode)
{
	enum Open
	{
		NoTrack,
		FlatTrack,
		NoTerrain
	};
	struct Case
	{
		const char* what;
		bool dialog;
		Open open;
		bool cameraMode;
		bool runs;
	};
	// Each row after the first changes one condition of the running case, so a failure points to
	// that condition.
	const Case cases[] = {
		{"a track in Select", false, FlatTrack, false, true},
		{"a dialog open", true, FlatTrack, false, false},
		{"no track", false, NoTrack, false, false},
		{"a track without terrain", false, NoTerrain, false, false},
		{"the camera mode", false, FlatTrack, true, false},
	};
	for (const Case& c : cases)
	{
		// Removes the previous row's track, so that the rows do not depend on each other.
		doc.close();
		view->setDialogOpen(c.dialog);
		if (c.open == FlatTrack)
		{
			ASSERT_TRUE(doc.setTrack(std::unique_ptr<Track>(new Track(s.scene(), 100.f, 100.f))));
		}
		if (c.open == NoTerrain)
		{
			ASSERT_TRUE(doc.setTrack(std::unique_ptr<Track>(new TrackWithoutTerrain(s.scene()))));
		}
		// Comes after the track is set, because closing a track puts the view back into Select.
		if (c.cameraMode)
			view->setState(ViewportState::Camera);
		s.frame();
		// W flies the editing camera 5 units in 100 ms; a click is taken by the select frame
		s.keys.keyW = true;
		s.mouse.leftPressed = true;
		// Read only now, so that a camera move caused by opening the track is not taken for
		// flying.
		const vector3df start = s.camera->getPosition();
		view->animate(100);
		EXPECT_EQ(s.camera->getPosition() != start, c.runs) << c.what;
		// A frame that runs uses up the click and clears the flag; a blocked one leaves it set.
		EXPECT_EQ(!s.mouse.leftPressed, c.runs) << c.what;
		view->setState(ViewportState::Select);
		// Releases W for the next row. The click needs no clearing, as each row sets it again.
		s.keys = KeyState();
	}
}
