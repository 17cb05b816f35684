// The scatter block's routes in the running editor: the spacing shown follows its
// bar, and the button tells what is missing before it places anything.
#include "EditorFixture.h"

#include "base/GuiIds.h"
#include "base/ObjectIds.h"
#include "editor/Editor.h"
#include "gui/ExtraPanel.h"
#include "gui/MessageWindow.h"
#include "gui/ToolBox.h"
#include "roads/Spline.h"
#include "roads/Road.h"
#include "ObjectWalk.h"
#include "track/Track.h"
#include "viewport/CameraController.h"
#include "viewport/Selection.h"
#include "viewport/Viewport.h"

#include <vector>

using namespace irr;

// These tests work the scatter controls the way a user would, by reporting GUI events and sending
// mouse and key input, and read the outcome from the panel, the message window, the viewport and
// the scene. Input is followed by `frames`, which gives the editor time to act on it before
// anything is checked. The first two tests cover the spacing text and the refusals, while the last
// one scatters a row and then picks, moves, deletes and undoes with the same input.
TEST_F(EditorFixture, TheSpacingShownFollowsItsBarWithOrWithoutATrack)
{
	ExtraPanel* panel = editor->getToolBoxPtr()->getExtraPanel();
	ASSERT_NE(panel, nullptr);
	EXPECT_EQ(core::stringw(panel->getSpacingText()->getText()), L"10 m");
	// Irrlicht's setPos moves the bar without sending an event, so the change is reported by hand.
	// No track exists yet, and the text must follow all the same.
	panel->getSpacingBar()->setPos(23);
	report(GuiId::ScatterSpacing, gui::EGET_SCROLL_BAR_CHANGED);
	frames();
	EXPECT_EQ(core::stringw(panel->getSpacingText()->getText()), L"23 m");

	ASSERT_TRUE(editor->newTrack(L"Scatter", L"Me", "scatter", 50.f, false));
	frames();
	// 2 differs from both the starting 10 and the earlier 23, so a text that was reset or left
	// alone by the new track would not pass.
	panel->getSpacingBar()->setPos(2);
	report(GuiId::ScatterSpacing, gui::EGET_SCROLL_BAR_CHANGED);
	frames();
	EXPECT_EQ(core::stringw(panel->getSpacingText()->getText()), L"2 m");
}

TEST_F(EditorFixture, TheScatterButtonAsksForAnObjectThenForARoad)
{
	ASSERT_TRUE(editor->newTrack(L"Scatter", L"Me", "scatter", 50.f, false));
	frames();
	MessageWindow* message = editor->getMessageWindowPtr();
	report(GuiId::ScatterAlongRoad);
	frames();
	ASSERT_TRUE(message->isVisible());
	EXPECT_EQ(message->getText().find(L"Choose an object on the Objects panel first"), 0);
	// The first message has to be gone before the second press, or the later visibility check
	// would pass on the old window.
	report(GuiId::MessageOk);
	frames();
	ASSERT_FALSE(message->isVisible());

	// the first thumbnail chosen; the new track's active road is its drive line
	report(GuiId::ObjectsFirstThumb);
	frames();
	report(GuiId::ScatterAlongRoad);
	frames();
	ASSERT_TRUE(message->isVisible());
	EXPECT_EQ(message->getText().find(L"Choose a road on the Road panel first"), 0);
	// Still ObjectNone after two refusals and a chosen thumbnail, so no step on the way has used
	// up an object id.
	EXPECT_EQ(nextObjectId, SceneId::ObjectNone) << "nothing placed";
}

TEST_F(EditorFixture, AScatteredCopyIsPickedMovedAndDeletedAloneWithTheMouseAndKeys)
{
	ASSERT_TRUE(editor->newTrack(L"Scatter", L"Me", "scatter", 50.f, false));
	Viewport* view = editor->getViewport();
	Road* road = static_cast<Road*>(editor->getDocument().getTrack()->createRoad(SplineKind::CatmullRom, "RoadMesh_1"));
	// Both points share Z 25, so the road runs straight along X from 5 to 45. That fixes the count
	// expected below: 40 / 10 = 4 copies a side, 8 in all.
	road->getSpline()->addControlPoint(core::vector3df(5, 0, 25), core::vector3df(0, 1, 0));
	road->getSpline()->addControlPoint(core::vector3df(45, 0, 25), core::vector3df(0, 1, 0));
	road->refresh();
	// Without a chosen road the button only answers with a message, as the test above shows.
	view->selectRoad(road);
	frames();
	// the bush (the seventh thumbnail), its placing ended with the right button at once
	report(GuiId::ObjectsFirstThumb + 6);
	frames();
	const core::position2di aside(60, 680);
	mouse(EMIE_MOUSE_MOVED, aside);
	mouse(EMIE_RMOUSE_PRESSED_DOWN, aside);
	mouse(EMIE_RMOUSE_LEFT_UP, aside);
	frames(4);
	ASSERT_EQ(view->getState(), ViewportState::Select);
	report(GuiId::ScatterAlongRoad);
	frames();
	const std::vector<scene::ISceneNode*> copies = ObjectWalk::objects(editor->getSceneManager(), nextObjectId);
	ASSERT_EQ(copies.size(), 8u) << "40 of road, a bush every 10 on each side";

	auto screenOf = [&](const core::vector3df& p) {
		return editor->getSceneManager()->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
			p, view->getCamera().getCamera());
	};
	// One copy is picked and its neighbour in the list, copies[2], is the witness that must stay
	// where it is.
	scene::ISceneNode* picked = copies[3];
	const core::position2di at = screenOf(picked->getAbsolutePosition());
	mouse(EMIE_MOUSE_MOVED, at);
	mouse(EMIE_LMOUSE_PRESSED_DOWN, at);
	mouse(EMIE_LMOUSE_LEFT_UP, at);
	frames(6);
	ASSERT_TRUE(view->getSelection().contains(picked));
	EXPECT_EQ(view->getSelection().getObjects().size(), 1u);

	// Shift+G, the mouse 40 pixels to the right, a click: only the picked copy moves
	const core::vector3df before = picked->getPosition(), neighbour = copies[2]->getPosition();
	chord({KEY_LSHIFT}, KEY_KEY_G);
	frames();
	ASSERT_EQ(view->getState(), ViewportState::Transform);
	// Only the screen X changes, and the move is then looked for in the world X.
	const core::position2di to(at.X + 40, at.Y);
	mouse(EMIE_MOUSE_MOVED, to);
	frames(2);
	mouse(EMIE_LMOUSE_PRESSED_DOWN, to);
	mouse(EMIE_LMOUSE_LEFT_UP, to);
	frames(6);
	EXPECT_GT(picked->getPosition().X, before.X + 1.f);
	EXPECT_EQ(copies[2]->getPosition(), neighbour);

	// Nothing is picked again after the move, so the key acts on the selection that still holds
	// this copy.
	key(KEY_DELETE);
	frames(4);
	// Deleting hides the node and keeps it alive, which is why `picked` can still be read here and
	// be shown again by the undo. The walk no longer counts it: 8 - 1 = 7.
	EXPECT_FALSE(picked->isVisible());
	EXPECT_EQ(ObjectWalk::objects(editor->getSceneManager(), nextObjectId).size(), 7u);
	// undo: the deletion, the move, then the whole row at once
	chord({KEY_LCONTROL}, KEY_KEY_Z);
	frames(2);
	EXPECT_TRUE(picked->isVisible());
	chord({KEY_LCONTROL}, KEY_KEY_Z);
	frames(2);
	EXPECT_EQ(picked->getPosition(), before);
	chord({KEY_LCONTROL}, KEY_KEY_Z);
	frames(2);
	EXPECT_EQ(ObjectWalk::objects(editor->getSceneManager(), nextObjectId).size(), 0u);
}
