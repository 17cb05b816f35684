#include "viewport/Viewport.h"

#include "commands/CmdHistory.h"
#include "commands/MoveCmd.h"
#include "commands/RotateCmd.h"
#include "commands/ScaleCmd.h"
#include "base/KeyState.h"
#include "base/MouseState.h"
#include "terrain/Terrain.h"
#include "track/Track.h"
#include "base/ObjectIds.h"
#include "viewport/Selection.h"

#include "NullScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace irr;

namespace
{
//! The 3D view on the null driver with a new flat track of 100 x 100, its editing
//! camera in the start view: looking straight down with +X to the right and +Z up
//! the screen, 250 units across a 1280-pixel window.
class ViewportObjectsTest : public ::testing::Test
{
protected:
	ViewportObjectsTest()
	{
		owned = std::make_unique<Viewport>(s.camera, &s.mouse, &s.keys, NullScene::ModelName, doc);
		viewport = owned.get();
		s.scene()->setActiveCamera(s.camera); // the indicator made its own camera active
		viewport->setDialogOpen(false);
		// a new track starts with the drive line edited; these tests are about objects
		EXPECT_TRUE(doc.setTrack(std::unique_ptr<Track>(new Track(s.scene(), 100.f, 100.f))));
		viewport->setRoadEditing(false);
		s.frame();
	}

	// Adds a cube of edge 4 straight to the scene, bypassing the view's placing, so the history
	// stays empty. The usual ID 8193 is 0x2001, the first of the object range.
	scene::ISceneNode* addObject(const core::vector3df& at, s32 id)
	{
		scene::ISceneNode* node = s.scene()->addCubeSceneNode(4.f, nullptr, id, at);
		// Irrlicht would otherwise compute the absolute transform when the scene is next animated;
		// doing it here lets a test use the node before any frame.
		node->updateAbsolutePosition();
		return node;
	}

	// Sets the position with neither an event nor a frame, for tests that feed a pending command
	// by hand.
	void mouseAt(s32 x, s32 y)
	{
		s.mouse.x = x;
		s.mouse.y = y;
	}

	//! One mouse event, as the editor records it over the 3D view.
	void event(EMOUSE_INPUT_EVENT kind, s32 x = -1, s32 y = -1)
	{
		SEvent e;
		e.EventType = EET_MOUSE_INPUT_EVENT;
		e.MouseInput.Event = kind;
		// A negative coordinate stands for the mouse's present position, so a press or release
		// need not repeat it.
		e.MouseInput.X = x < 0 ? s.mouse.x : x;
		e.MouseInput.Y = y < 0 ? s.mouse.y : y;
		// A local SEvent starts with indeterminate contents, so the remaining mouse fields are
		// filled in as well.
		e.MouseInput.Wheel = 0.f;
		e.MouseInput.ButtonStates = 0;
		e.MouseInput.Shift = e.MouseInput.Control = false;
		// The view is not called here. Events sent without a frame between them reach it together
		// at the next frame().
		s.mouse.update(e.MouseInput);
	}
	void moveTo(s32 x, s32 y)
	{
		event(EMIE_MOUSE_MOVED, x, y);
		frame();
	}
	void frame()
	{
		s.frame();
		// The fixed 16 ms is the elapsed time that the transform tool's hook is expected to report
		// in the last test.
		viewport->animate(16);
	}
	core::position2di screenOf(const core::vector3df& p) const
	{
		return s.scene()->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(p, s.camera);
	}
	//! A left click at the point: the press in one frame, the release in the next.
	void clickAt(const core::position2di& p)
	{
		// The move gets a frame of its own, so the view knows the new position before the button
		// goes down.
		moveTo(p.X, p.Y);
		event(EMIE_LMOUSE_PRESSED_DOWN);
		frame();
		event(EMIE_LMOUSE_LEFT_UP);
		frame();
	}

	NullScene s;
	Viewport* viewport = nullptr;
	// last, so that they go first: the view before the document it listens to
	TrackDocument doc;
	std::unique_ptr<Viewport> owned;
};
} // namespace

TEST_F(ViewportObjectsTest, TransformsStartOnlyInSelectWithASelection)
{
	// With an empty selection the three calls are ignored: no command is made and the state stays
	// Select.
	viewport->startMove();
	viewport->startRotate();
	viewport->startScale();
	EXPECT_EQ(viewport->getState(), ViewportState::Select);
	EXPECT_EQ(viewport->getPending(), nullptr);

	scene::ISceneNode* node = addObject(core::vector3df(0, 0, 0), 8193);
	viewport->getSelection().toggle(node);
	struct Case
	{
		void (*start)(Viewport&);
		TransformKind kind;
	};
	const Case cases[] = {
		{[](Viewport& v) { v.startMove(); }, TransformKind::Move},
		{[](Viewport& v) { v.startScale(); }, TransformKind::Scale},
		{[](Viewport& v) { v.startRotate(); }, TransformKind::Rotate},
	};
	for (const Case& c : cases)
	{
		// Reset to Move, so that for scale and rotate the start call itself has to set the kind.
		viewport->setTransformKind(TransformKind::Move);
		c.start(*viewport);
		EXPECT_EQ(viewport->getState(), ViewportState::Transform);
		EXPECT_EQ(viewport->getTransformKind(), c.kind);
		const ICmd* pending = viewport->getPending();
		// Each comparison wants its cast to succeed for its own kind and to fail for the others,
		// so the three together pin down the command's type.
		EXPECT_EQ(dynamic_cast<const MoveCmd*>(pending) != nullptr, c.kind == TransformKind::Move);
		EXPECT_EQ(dynamic_cast<const ScaleCmd*>(pending) != nullptr, c.kind == TransformKind::Scale);
		EXPECT_EQ(dynamic_cast<const RotateCmd*>(pending) != nullptr, c.kind == TransformKind::Rotate);
		// a second tool cannot start in the middle of a transform (rotate toggles; below)
		if (c.kind != TransformKind::Rotate)
		{
			// Both calls are ignored while a transform runs, so the pending pointer stays the
			// same.
			viewport->startScale();
			viewport->startMove();
			EXPECT_EQ(viewport->getPending(), pending);
		}
		viewport->setState(ViewportState::Select);
		EXPECT_EQ(viewport->getPending(), nullptr);
	}
}

TEST_F(ViewportObjectsTest, LeavingTheTransformStateTakesTheTransformBack)
{
	scene::ISceneNode* node = addObject(core::vector3df(0, 0, 0), 8193);
	viewport->getSelection().toggle(node);
	mouseAt(640, 360);
	viewport->startScale();
	ObjectCmd* scale = dynamic_cast<ObjectCmd*>(viewport->getPending());
	scale->undo();
	scale->update(740, 360);
	scale->redo();
	ASSERT_NE(node->getScale(), core::vector3df(1, 1, 1));
	viewport->setState(ViewportState::Camera); // e.g. the camera button in the middle of it
	EXPECT_EQ(viewport->getPending(), nullptr);
	EXPECT_EQ(node->getScale(), core::vector3df(1, 1, 1));
	EXPECT_EQ(doc.getHistory().size(), 0u);
}

TEST_F(ViewportObjectsTest, RotatingAgainTogglesTheModeAndStartsAfresh)
{
	scene::ISceneNode* node = addObject(core::vector3df(0, 0, 0), 8193);
	viewport->getSelection().toggle(node);
	mouseAt(740, 360);
	viewport->startRotate();
	ObjectCmd* first = dynamic_cast<ObjectCmd*>(viewport->getPending());
	ASSERT_NE(first, nullptr);
	// drive it by hand as the transform frame would
	first->undo();
	first->update(780, 360);
	first->redo();
	ASSERT_NE(node->getRotation(), core::vector3df(0, 0, 0));
	// Read before the second start flips it. The value may come from an earlier test, so it is
	// compared with itself and not with a fixed one.
	const bool mode = RotateCmd::isRotatingAroundCentre();

	mouseAt(780, 360);
	// During a rotation this call is not ignored as the other tools' are: it takes back the turn
	// made over 40 pixels, flips the mode and begins a new command at the present mouse position.
	viewport->startRotate();
	EXPECT_NE(RotateCmd::isRotatingAroundCentre(), mode);
	EXPECT_NE(viewport->getPending(), nullptr);
	// the first rotation was taken back before the new one began
	EXPECT_EQ(node->getRotation(), core::vector3df(0, 0, 0));
	EXPECT_EQ(viewport->getState(), ViewportState::Transform);
}

TEST_F(ViewportObjectsTest, ShiftRDuringAMoveTurnsItIntoARotationWithAToggle)
{
	scene::ISceneNode* node = addObject(core::vector3df(0, 0, 0), 8193);
	viewport->getSelection().toggle(node);
	mouseAt(640, 360);
	viewport->startMove();
	ObjectCmd* move = dynamic_cast<ObjectCmd*>(viewport->getPending());
	move->undo();
	// 80 pixels to the right are about 15.6 units at 250 units per 1280 pixels, above the 10
	// checked below.
	move->update(720, 360);
	move->redo();
	ASSERT_GT(node->getPosition().X, 10.f);
	const bool mode = RotateCmd::isRotatingAroundCentre();

	mouseAt(720, 360);
	viewport->setTransformKind(TransformKind::Rotate); // what the shortcut does first
	// The kind already says Rotate while the pending command is still a move. startRotate has to
	// take that move back and flip the mode, as it does during a rotation.
	viewport->startRotate();
	EXPECT_NE(dynamic_cast<RotateCmd*>(viewport->getPending()), nullptr);
	EXPECT_NE(RotateCmd::isRotatingAroundCentre(), mode);
	EXPECT_EQ(node->getPosition(), core::vector3df(0, 0, 0));
}

TEST_F(ViewportObjectsTest, DeletingObjectsHidesThemUndoablyAndEmptiesTheSelection)
{
	scene::ISceneNode* a = addObject(core::vector3df(0, 0, 0), 8193);
	scene::ISceneNode* b = addObject(core::vector3df(10, 0, 0), 8194);
	viewport->getSelection().toggle(a);
	viewport->getSelection().toggle(b);
	viewport->deleteSelection();
	EXPECT_FALSE(a->isVisible());
	EXPECT_FALSE(b->isVisible());
	EXPECT_TRUE(viewport->getSelection().isEmpty());
	EXPECT_EQ(doc.getHistory().size(), 1u);
	viewport->undo();
	EXPECT_TRUE(a->isVisible());
	EXPECT_TRUE(b->isVisible());
	EXPECT_EQ(a->isDebugDataVisible(), 0u); // shown again, not selected again
	viewport->redo();
	EXPECT_FALSE(a->isVisible());
}

// An object drawn too small to hit is picked by a click on its square; the squares
// are those of the open track's objects, not of every node with an object ID.
TEST_F(ViewportObjectsTest, AClickOnTheSquareOfASmallObjectPicksItWhenTheTrackPlacedIt)
{
	// Both cubes get IDs from the object range; the difference is that just the pebble is handed
	// to addPlacedObjects.
	scene::ISceneNode* pebble = s.scene()->addCubeSceneNode(0.5f, nullptr, takeObjectId(), core::vector3df(-20, 0, 0));
	viewport->addPlacedObjects({pebble});
	scene::ISceneNode* stray = s.scene()->addCubeSceneNode(0.5f, nullptr, takeObjectId(), core::vector3df(20, 0, 0));
	frame();
	const struct
	{
		const char* what;
		scene::ISceneNode* node;
		bool picked;
	} cases[] = {{"placed", pebble, true}, {"never placed", stray, false}};
	for (const auto& c : cases)
	{
		// Clears the pick of the case before, so that each click is judged by itself.
		viewport->deselect();
		// beside the cube's 2.5 pixels, inside its 9-pixel square
		clickAt(screenOf(c.node->getTransformedBoundingBox().getCenter()) + core::position2di(3, -3));
		// At 5.12 pixels per unit the cube reaches about 1.3 pixels from its centre and the square
		// 4.5, so an offset of 3 misses the one and hits the other.
		EXPECT_EQ(viewport->getSelection().contains(c.node), c.picked) << c.what;
	}
	// The counter is global, and the test that places three copies counts on 8193 as its first ID.
	resetObjectIds();
}

TEST_F(ViewportObjectsTest, DeletingNothingAddsNothing)
{
	viewport->deleteSelection();
	EXPECT_EQ(doc.getHistory().size(), 0u);
}

TEST_F(ViewportObjectsTest, EscapeDeselectsFirstAndThenAsksToQuit)
{
	scene::ISceneNode* a = addObject(core::vector3df(0, 0, 0), 8193);
	viewport->getSelection().toggle(a);
	// False means the key was used up by clearing the selection; true means there was nothing to
	// clear and the caller may quit. Deselecting must leave the object visible.
	EXPECT_FALSE(viewport->escape());
	EXPECT_TRUE(viewport->getSelection().isEmpty());
	EXPECT_EQ(a->isDebugDataVisible(), 0u);
	EXPECT_TRUE(a->isVisible());
	EXPECT_TRUE(viewport->escape());
}

TEST_F(ViewportObjectsTest, ARightDragStartsTheToolOnlyOnceTheMouseMoves)
{
	scene::ISceneNode* node = addObject(core::vector3df(0, 0, 0), 8193);
	const core::position2di at = screenOf(node->getPosition());
	clickAt(at);
	ASSERT_TRUE(viewport->getSelection().contains(node));

	event(EMIE_RMOUSE_PRESSED_DOWN);
	frame();
	frame();
	EXPECT_EQ(viewport->getState(), ViewportState::Select) << "a press without moving starts nothing";

	moveTo(at.X + 10, at.Y);
	EXPECT_EQ(viewport->getState(), ViewportState::Transform);
	EXPECT_NE(dynamic_cast<MoveCmd*>(viewport->getPending()), nullptr) << "Move is the tool at start";
	// the drag goes on: the press that started it is not taken as a cancel
	moveTo(at.X + 60, at.Y - 20);
	moveTo(at.X + 100, at.Y - 40);
	EXPECT_EQ(viewport->getState(), ViewportState::Transform);
	// the drag ends where the button comes up: the move is confirmed there
	event(EMIE_RMOUSE_LEFT_UP);
	frame();
	EXPECT_EQ(viewport->getState(), ViewportState::Select);
	EXPECT_EQ(viewport->getPending(), nullptr);
	EXPECT_EQ(doc.getHistory().size(), 1u);
	// the tool starts where the first movement took the mouse
	EXPECT_EQ(screenOf(node->getPosition()), core::position2di(at.X + 90, at.Y - 40));
	// and the mouse moving on, with no button, moves nothing any more
	moveTo(at.X + 200, at.Y + 50);
	EXPECT_EQ(screenOf(node->getPosition()), core::position2di(at.X + 90, at.Y - 40));

	viewport->undo();
	EXPECT_EQ(node->getPosition(), core::vector3df(0, 0, 0));
}

TEST_F(ViewportObjectsTest, AMoveStartedByTheKeyIgnoresARightReleaseFromBefore)
{
	scene::ISceneNode* node = addObject(core::vector3df(0, 0, 0), 8193);
	viewport->getSelection().toggle(node);
	moveTo(400, 400);
	// a right click left its release behind; Shift+G then starts a move without a button
	event(EMIE_RMOUSE_PRESSED_DOWN);
	event(EMIE_RMOUSE_LEFT_UP);
	viewport->startMove();
	moveTo(420, 400);
	moveTo(440, 400);
	EXPECT_EQ(viewport->getState(), ViewportState::Transform) << "only a click ends it";
	event(EMIE_LMOUSE_PRESSED_DOWN);
	frame();
	EXPECT_EQ(viewport->getState(), ViewportState::Select);
	EXPECT_EQ(doc.getHistory().size(), 1u);
}

TEST_F(ViewportObjectsTest, TheRightDragStartsTheToolChosenLast)
{
	struct Case
	{
		TransformKind kind;
		bool (*isIt)(ICmd*);
	};
	const Case cases[] = {
		{TransformKind::Rotate, [](ICmd* c) { return dynamic_cast<RotateCmd*>(c) != nullptr; }},
		{TransformKind::Scale, [](ICmd* c) { return dynamic_cast<ScaleCmd*>(c) != nullptr; }},
	};
	scene::ISceneNode* node = addObject(core::vector3df(20, 0, 0), 8193);
	viewport->getSelection().toggle(node);
	size_t steps = 0;
	for (const Case& c : cases)
	{
		viewport->setTransformKind(c.kind);
		moveTo(300, 300);
		event(EMIE_RMOUSE_PRESSED_DOWN);
		moveTo(310, 305);
		EXPECT_TRUE(c.isIt(viewport->getPending()));
		EXPECT_EQ(viewport->getTransformKind(), c.kind);
		event(EMIE_RMOUSE_LEFT_UP); // the release ends the drag, confirmed
		frame();
		EXPECT_EQ(viewport->getState(), ViewportState::Select);
		EXPECT_EQ(doc.getHistory().size(), ++steps);
	}
}

TEST_F(ViewportObjectsTest, AMoveDraggedAndCancelledLeavesTheNodesAndTheHistory)
{
	scene::ISceneNode* a = addObject(core::vector3df(0, 0, 0), 8193);
	scene::ISceneNode* b = addObject(core::vector3df(-30, 0, 10), 8194);
	viewport->getSelection().toggle(a);
	viewport->getSelection().toggle(b);
	moveTo(400, 400);
	viewport->startMove(); // as Shift+G does
	for (int i = 1; i <= 20; ++i)
		moveTo(400 + 7 * i, 400 - 3 * i);
	EXPECT_NE(a->getPosition(), core::vector3df(0, 0, 0));
	event(EMIE_RMOUSE_PRESSED_DOWN);
	frame();
	EXPECT_EQ(viewport->getState(), ViewportState::Select);
	EXPECT_EQ(doc.getHistory().size(), 0u);
	EXPECT_NEAR(a->getPosition().getDistanceFrom(core::vector3df(0, 0, 0)), 0.f, 1e-4f);
	EXPECT_NEAR(b->getPosition().getDistanceFrom(core::vector3df(-30, 0, 10)), 0.f, 1e-4f);
}

TEST_F(ViewportObjectsTest, NinetyPixelsRightInFreeRotationTurnsANinetyDegreesAboutTheViewsUp)
{
	if (RotateCmd::isRotatingAroundCentre()) // the mode lives as long as the program
	{
		// A second startRotate flips the mode, but it needs a running rotation, and that needs a
		// selection; hence the throwaway cube. Leaving the state and deselecting clear both before
		// the real node is selected.
		viewport->getSelection().toggle(addObject(core::vector3df(0, 0, 0), -1));
		viewport->startRotate();
		viewport->startRotate();
		viewport->setState(ViewportState::Select);
		viewport->deselect();
	}
	ASSERT_FALSE(RotateCmd::isRotatingAroundCentre());
	scene::ISceneNode* node = addObject(core::vector3df(10, 0, 10), 8193);
	viewport->getSelection().toggle(node);
	moveTo(600, 300);
	viewport->setTransformKind(TransformKind::Rotate);
	viewport->startRotate();
	moveTo(645, 300);
	// From 600 to 690 is 90 pixels at one degree each, reached in two moves of 45. Turning by the
	// whole distance on top of the previous frame would give 45 + 90 = 135.
	moveTo(690, 300);
	const core::vector3df r = node->getRotation();
	EXPECT_NEAR(r.X, 0.f, 1e-3f);
	EXPECT_NEAR(r.Y, 0.f, 1e-3f);
	// The camera looks straight down with +Z up the screen, so the view's up axis is the world's
	// Z.
	EXPECT_NEAR(r.Z, 90.f, 1e-3f);
	EXPECT_EQ(node->getPosition(), core::vector3df(10, 0, 10));
}

TEST_F(ViewportObjectsTest, PlacingCopiesGivesConsecutiveIdsAndEachIsItsOwnUndo)
{
	viewport->setObjectToPlace(NullScene::ModelName);
	scene::ISceneNode* placed[3];
	for (int i = 0; i < 3; ++i)
	{
		placed[i] = viewport->getPlacing();
		clickAt(core::position2di(300 + 100 * i, 300));
	}
	EXPECT_EQ(placed[0]->getID(), 8193);
	EXPECT_EQ(placed[1]->getID(), 8194);
	EXPECT_EQ(placed[2]->getID(), 8195);
	EXPECT_EQ(doc.getHistory().size(), 3u);
	scene::ISceneNode* preview = viewport->getPlacing();
	EXPECT_NE(preview, placed[2]);
	EXPECT_EQ(preview->getID(), -1);

	viewport->undo();
	EXPECT_FALSE(placed[2]->isVisible());
	EXPECT_TRUE(placed[1]->isVisible());
	EXPECT_TRUE(placed[0]->isVisible());

	// the next placement drops the undone one for good
	clickAt(core::position2di(700, 300));
	EXPECT_EQ(s.scene()->getSceneNodeFromId(8195), nullptr);
	EXPECT_EQ(preview->getID(), 8196);
}

TEST_F(ViewportObjectsTest, SpaceHeldPlacesNothingAndARightClickLeaves)
{
	viewport->setObjectToPlace(NullScene::ModelName);
	s.keys.keySpace = true;
	clickAt(core::position2di(300, 300));
	EXPECT_EQ(doc.getHistory().size(), 0u);
	s.keys.keySpace = false;
	event(EMIE_RMOUSE_PRESSED_DOWN);
	frame();
	EXPECT_EQ(viewport->getState(), ViewportState::Select);
	EXPECT_EQ(viewport->getPlacing(), nullptr);
}

TEST_F(ViewportObjectsTest, ARightClickLeavesPlacingEvenWithNothingToPlace)
{
	// A null node still enters PlaceObject, with nothing following the mouse, so the way out must
	// not depend on a preview.
	viewport->setNodeToPlace(nullptr);
	ASSERT_EQ(viewport->getState(), ViewportState::PlaceObject);
	event(EMIE_RMOUSE_PRESSED_DOWN);
	frame();
	EXPECT_EQ(viewport->getState(), ViewportState::Select);
}

TEST_F(ViewportObjectsTest, ThePreviewRestsOnTheTerrainUnderTheMouse)
{
	const Terrain* terrain = viewport->getTerrain(); // flat, 100 x 100 from the origin
	viewport->setObjectToPlace(NullScene::ModelName); // a cube of edge 4 about its origin
	scene::ISceneNode* preview = viewport->getPlacing();
	ASSERT_NE(preview, nullptr);

	const core::vector3df ground(20, 0, 30);
	const core::position2di at = screenOf(ground);
	moveTo(at.X, at.Y);
	EXPECT_NEAR(preview->getPosition().X, 20.f, 2.f);
	EXPECT_NEAR(preview->getPosition().Z, 30.f, 2.f);
	EXPECT_FLOAT_EQ(preview->getPosition().Y, 2.f) << "its box rests on the flat ground";
	// the query itself is the terrain's: the frame hands it the box taken at the origin
	const core::line3df ray = s.scene()->getSceneCollisionManager()->getRayFromScreenCoordinates(at, s.camera);
	EXPECT_EQ(preview->getPosition(),
		terrain->placeOnTerrain(core::aabbox3df(-2, -2, -2, 2, 2, 2), ray));

	moveTo(at.X + 50, at.Y);
	EXPECT_GT(preview->getPosition().X, 25.f) << "it follows the mouse";
	event(EMIE_LMOUSE_PRESSED_DOWN);
	frame();
	EXPECT_GT(preview->getID(), 8192);
	EXPECT_EQ(doc.getHistory().size(), 1u);
	EXPECT_NE(viewport->getPlacing(), preview);
}

TEST_F(ViewportObjectsTest, WithTheObjectRangeUsedUpAClickPlacesNothingAndSaysSo)
{
	viewport->setObjectToPlace(NullScene::ModelName);
	scene::ISceneNode* placed = viewport->getPlacing();
	clickAt(core::position2di(300, 300));
	ASSERT_EQ(doc.getHistory().size(), 1u);
	ASSERT_GT(placed->getID(), 0x2000);

	nextObjectId = 0x2FFF; // the last object ID is taken
	scene::ISceneNode* preview = viewport->getPlacing();
	testing::internal::CaptureStderr();
	clickAt(core::position2di(500, 300));
	const std::string message = testing::internal::GetCapturedStderr();
	EXPECT_NE(message.find("Can't place more than 4095 objects"), std::string::npos) << message;
	EXPECT_EQ(doc.getHistory().size(), 1u);
	EXPECT_EQ(viewport->getPlacing(), preview) << "the preview stays a preview";
	EXPECT_EQ(preview->getID(), -1);
	EXPECT_EQ(viewport->getState(), ViewportState::PlaceObject);
	EXPECT_EQ(nextObjectId, 0x2FFF);
	// what was placed before stays, and undoes as before
	EXPECT_TRUE(placed->isVisible());
	viewport->undo();
	EXPECT_FALSE(placed->isVisible());
}

TEST_F(ViewportObjectsTest, TheTransformToolTellsItsHookEveryFrameWhetherAnythingChanged)
{
	scene::ISceneNode* node = addObject(core::vector3df(0, 0, 0), 8193);
	viewport->getSelection().toggle(node);
	std::vector<std::pair<u32, bool>> calls;
	TransformTool::Hooks hooks;
	hooks.afterFrame = [&](u32 elapsedMs, bool changed) { calls.emplace_back(elapsedMs, changed); };
	viewport->getTransformTool().setHooks(hooks);

	mouseAt(640, 360);
	s.mouse.x0 = 640;
	s.mouse.y0 = 360;
	viewport->startMove();
	frame();          // still: nothing changed
	moveTo(700, 360); // moved
	frame();          // still again
	event(EMIE_LMOUSE_PRESSED_DOWN);
	frame(); // confirmed: the transform ended
	frame(); // back in Select: the hook is the transform's alone
	const std::vector<std::pair<u32, bool>> expected = {{16, false}, {16, true}, {16, false}, {16, true}};
	EXPECT_EQ(calls, expected);
	EXPECT_EQ(viewport->getState(), ViewportState::Select);
	EXPECT_GT(node->getPosition().X, 5.f);
	EXPECT_EQ(doc.getHistory().size(), 1u);
}
