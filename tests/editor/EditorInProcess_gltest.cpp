#include "EditorFixture.h"

#include "editor/Editor.h"
#include "gui/MessageWindow.h"
#include "terrain/Terrain.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

using namespace irr;

namespace
{
//! Scene nodes named `name` anywhere in the scene.
int nodesNamed(scene::ISceneManager* scene, const char* name)
{
	core::array<scene::ISceneNode*> nodes;
	scene->getSceneNodesFromType(scene::ESNT_ANY, nodes);
	int n = 0;
	for (u32 i = 0; i < nodes.size(); ++i)
		n += core::stringc(nodes[i]->getName()) == name ? 1 : 0;
	return n;
}
} // namespace

TEST_F(EditorFixture, ANewTrackIsOpenedWithItsTerrainAndDriveLine)
{
	ASSERT_TRUE(editor->newTrack(L"Hills", L"Me", "hills.vdl", 100.f, false));
	Track* track = getViewport()->getTrack();
	ASSERT_NE(track, nullptr);
	ASSERT_NE(getViewport()->getTerrain(), nullptr);
	EXPECT_EQ(getViewport()->getTerrain()->getNX(), 200u);
	EXPECT_EQ(track->getRoads().size(), 1u);
	frames();
	editor->closeTrack();
	EXPECT_EQ(getViewport()->getTrack(), nullptr);
}

TEST_F(EditorFixture, TheBananaButtonTwiceLeavesOneUnplacedBananaFollowingTheMouse)
{
	ASSERT_TRUE(editor->newTrack(L"Items", L"Me", "items.vdl", 50.f, false));
	editor->placeItem(510);
	frames();
	editor->placeItem(510);
	frames();
	EXPECT_EQ(nodesNamed(editor->getSceneManager(), "banana"), 1);
	ASSERT_NE(getViewport()->getPlacing(), nullptr);
	EXPECT_EQ(core::stringc(getViewport()->getPlacing()->getName()), "banana");
	EXPECT_EQ(getViewport()->getState(), ViewportState::PlaceObject);
}

TEST_F(EditorFixture, EscapeFirstLetsGoOfTheEditedRoadThenAsksTheQuitQuestion)
{
	ASSERT_TRUE(editor->newTrack(L"Quit", L"Me", "quit.vdl", 50.f, false));
	frames();
	MessageWindow* message = editor->getMessageWindowPtr();
	// a new track starts with the drive line being edited
	key(KEY_ESCAPE);
	EXPECT_FALSE(message->isVisible());
	key(KEY_ESCAPE);
	ASSERT_TRUE(message->isVisible());
	EXPECT_EQ(message->getText(),
		core::stringw(L"Do you really want to quit?\nAny unsaved progress will be lost!"));
	// the 3D view stands still while the question waits; Cancel lets it go on
	editor->OnEvent([&] {
		SEvent e;
		e.EventType = EET_GUI_EVENT;
		e.GUIEvent.EventType = gui::EGET_BUTTON_CLICKED;
		e.GUIEvent.Caller = message->getWindow()->getElementFromId(MessageWindow::CancelId, true);
		e.GUIEvent.Element = nullptr;
		return e;
	}());
	EXPECT_FALSE(message->isVisible());
	EXPECT_TRUE(editor->getDevice()->run());
}

TEST_F(EditorFixture, ShortcutsReachTheViewOnlyWithATrackAndNotWhileADialogIsOpen)
{
	key(KEY_KEY_C); // no track: nothing happens
	EXPECT_EQ(getViewport()->getState(), ViewportState::Select);
	ASSERT_TRUE(editor->newTrack(L"Keys", L"Me", "keys.vdl", 50.f, false));
	key(KEY_KEY_C);
	EXPECT_EQ(getViewport()->getState(), ViewportState::Camera);
	key(KEY_KEY_C); // the camera key toggles
	EXPECT_EQ(getViewport()->getState(), ViewportState::Select);

	getViewport()->setDialogOpen(true);
	key(KEY_KEY_C);
	EXPECT_EQ(getViewport()->getState(), ViewportState::Select);
	getViewport()->setDialogOpen(false);

	// the key release is recorded even while blocked, so Shift never sticks
	SEvent shift;
	shift.EventType = EET_KEY_INPUT_EVENT;
	shift.KeyInput = {};
	shift.KeyInput.Key = KEY_LSHIFT;
	shift.KeyInput.PressedDown = true;
	editor->getDevice()->postEventFromUser(shift);
	EXPECT_TRUE(editor->getKeys()->keyShift);
	getViewport()->setDialogOpen(true);
	shift.KeyInput.PressedDown = false;
	editor->getDevice()->postEventFromUser(shift);
	EXPECT_FALSE(editor->getKeys()->keyShift);
}
