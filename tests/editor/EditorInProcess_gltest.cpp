/*
 * Drives a whole editor inside the test process, with posted keys and button clicks, and checks
 * the way they take to the view, the dialogs and the open track. An event may be blocked on that
 * way by a missing track, an open dialog or a focused text box, so many tests send the same input
 * under both conditions. The fixture supplies the running editor and the helpers for keys and
 * frames. A test that needs a track opens it first, since the editor starts on the welcome screen
 * without one.
 */
#include "EditorFixture.h"

#include "base/GuiIds.h"
#include "commands/MoveCmd.h"
#include "commands/RotateCmd.h"
#include "commands/ScaleCmd.h"
#include "editor/Editor.h"
#include "base/KeyState.h"
#include "gui/MessageWindow.h"
#include "gui/NewTrackDialog.h"
#include "gui/WelcomeScreen.h"
#include "terrain/Terrain.h"
#include "track/Track.h"
#include "base/ObjectIds.h"
#include "viewport/Selection.h"
#include "viewport/Viewport.h"

#include <initializer_list>

using namespace irr;

namespace
{
//! Scene nodes named `name` anywhere in the scene.
int nodesNamed(scene::ISceneManager* scene, const char* name)
{
	core::array<scene::ISceneNode*> nodes;
	// ESNT_ANY matches nodes of every type, so a copy left behind anywhere in the scene is counted
	// too.
	scene->getSceneNodesFromType(scene::ESNT_ANY, nodes);
	int n = 0;
	for (u32 i = 0; i < nodes.size(); ++i)
		n += core::stringc(nodes[i]->getName()) == name ? 1 : 0;
	return n;
}

//! A placed object (a cube with the next object ID) on the open track, selected.
scene::ISceneNode* selectedObject(Editor* editor)
{
	// The ID comes from takeObjectId, as for any placed object.
	scene::ISceneNode* node = editor->getSceneManager()->addCubeSceneNode(4.f, nullptr, takeObjectId(),
		core::vector3df(20, 2, 20));
	Viewport* view = editor->getViewport();
	view->setState(ViewportState::Select);
	// A new track starts with its drive line being edited, so that is switched off before the
	// object is selected; otherwise the shortcuts would meet the road's editing first.
	view->setRoadEditing(false);
	view->getSelection().toggle(node);
	return node;
}
} // namespace

TEST_F(EditorFixture, ANewTrackIsOpenedWithItsTerrainAndDriveLine)
{
	ASSERT_TRUE(editor->newTrack(L"Hills", L"Me", "hills.vdl", 100.f, false));
	Track* track = editor->getDocument().getTrack();
	ASSERT_NE(track, nullptr);
	ASSERT_NE(editor->getViewport()->getTerrain(), nullptr);
	// The grid has two steps to the unit, so 100 units give 200.
	EXPECT_EQ(editor->getViewport()->getTerrain()->getNX(), 200u);
	// The one road of a new track is its drive line.
	EXPECT_EQ(track->getRoads().size(), 1u);
	frames();
	editor->closeTrack();
	EXPECT_EQ(editor->getDocument().getTrack(), nullptr);
}

TEST_F(EditorFixture, TheBananaButtonTwiceLeavesOneUnplacedBananaFollowingTheMouse)
{
	ASSERT_TRUE(editor->newTrack(L"Items", L"Me", "items.vdl", 50.f, false));
	report(GuiId::Banana);
	frames();
	// The second press has to replace the banana still in hand. If it only added another, the
	// first would stay in the scene unplaced and the count would be 2.
	report(GuiId::Banana);
	frames();
	EXPECT_EQ(nodesNamed(editor->getSceneManager(), "banana"), 1);
	ASSERT_NE(editor->getViewport()->getPlacing(), nullptr);
	EXPECT_EQ(core::stringc(editor->getViewport()->getPlacing()->getName()), "banana");
	EXPECT_EQ(editor->getViewport()->getState(), ViewportState::PlaceObject);
}

TEST_F(EditorFixture, EscapeFirstLetsGoOfTheEditedRoadThenAsksTheQuitQuestion)
{
	ASSERT_TRUE(editor->newTrack(L"Quit", L"Me", "quit.vdl", 50.f, false));
	frames();
	MessageWindow* message = editor->getMessageWindowPtr();
	// a new track starts with the drive line being edited
	key(KEY_ESCAPE);
	// The first Escape was used up by the road, so the question mustn't be there yet.
	EXPECT_FALSE(message->isVisible());
	key(KEY_ESCAPE);
	ASSERT_TRUE(message->isVisible());
	EXPECT_EQ(message->getText(),
		core::stringw(L"Do you really want to quit?\nAny unsaved progress will be lost!"));
	// the 3D view stands still while the question waits; Cancel lets it go on
	editor->OnEvent([&] {
		// The lambda is called on the spot, so the event can be filled in field by field and still
		// be passed as one argument. The button is looked up through all levels of the message
		// window.
		SEvent e;
		e.EventType = EET_GUI_EVENT;
		e.GUIEvent.EventType = gui::EGET_BUTTON_CLICKED;
		e.GUIEvent.Caller = message->getWindow()->getElementFromId(GuiId::MessageCancel, true);
		e.GUIEvent.Element = nullptr;
		return e;
	}());
	EXPECT_FALSE(message->isVisible());
	// run gives false once the device has been told to close, so this shows that Cancel didn't
	// quit.
	EXPECT_TRUE(editor->getDevice()->run());
}

TEST_F(EditorFixture, ShortcutsReachTheViewOnlyWithATrackAndNotWhileADialogIsOpen)
{
	key(KEY_KEY_C); // no track: nothing happens
	EXPECT_EQ(editor->getViewport()->getState(), ViewportState::Select);
	ASSERT_TRUE(editor->newTrack(L"Keys", L"Me", "keys.vdl", 50.f, false));
	key(KEY_KEY_C);
	EXPECT_EQ(editor->getViewport()->getState(), ViewportState::Camera);
	key(KEY_KEY_C); // the camera key toggles
	EXPECT_EQ(editor->getViewport()->getState(), ViewportState::Select);

	editor->getViewport()->setDialogOpen(true);
	key(KEY_KEY_C);
	// The same key that switched to the camera above now changes nothing; only the dialog flag
	// differs.
	EXPECT_EQ(editor->getViewport()->getState(), ViewportState::Select);
	editor->getViewport()->setDialogOpen(false);

	// the key release is recorded even while blocked, so Shift never sticks
	SEvent shift;
	shift.EventType = EET_KEY_INPUT_EVENT;
	// Clears the fields that aren't set below, such as the character and the Control flag, which
	// would otherwise hold chance values.
	shift.KeyInput = {};
	shift.KeyInput.Key = KEY_LSHIFT;
	shift.KeyInput.PressedDown = true;
	editor->getDevice()->postEventFromUser(shift);
	EXPECT_TRUE(editor->getKeys()->keyShift);
	// The dialog opens between press and release. If the release were dropped with the other
	// blocked keys, Shift would count as held after the dialog closes.
	editor->getViewport()->setDialogOpen(true);
	shift.KeyInput.PressedDown = false;
	editor->getDevice()->postEventFromUser(shift);
	EXPECT_FALSE(editor->getKeys()->keyShift);
}

TEST_F(EditorFixture, TheShiftedAndControlShortcutsStartTheirTransformsAndNothingElse)
{
	ASSERT_TRUE(editor->newTrack(L"Keys", L"Me", "keys.vdl", 50.f, false));
	frames();
	Viewport* view = editor->getViewport();
	scene::ISceneNode* node = selectedObject(editor);
	// The modifiers are pressed in the order listed, which is why Ctrl and Shift appear together
	// twice. The function in each row tells by the type of the pending command which transform
	// began.
	struct Case
	{
		const char* what;
		std::initializer_list<EKEY_CODE> modifiers;
		EKEY_CODE key;
		ViewportState state;
		bool (*started)(ICmd*);
	};
	// Captures nothing, as a lambda must to convert to the plain function pointer in the table.
	auto none = [](ICmd* c) { return c == nullptr; };
	const Case cases[] = {
		{"Shift+G moves", {KEY_LSHIFT}, KEY_KEY_G, ViewportState::Transform,
			[](ICmd* c) { return dynamic_cast<MoveCmd*>(c) != nullptr; }},
		{"Shift+S scales", {KEY_LSHIFT}, KEY_KEY_S, ViewportState::Transform,
			[](ICmd* c) { return dynamic_cast<ScaleCmd*>(c) != nullptr; }},
		{"Shift+R rotates", {KEY_LSHIFT}, KEY_KEY_R, ViewportState::Transform,
			[](ICmd* c) { return dynamic_cast<RotateCmd*>(c) != nullptr; }},
		{"Ctrl+Shift+S exports, it does not scale", {KEY_LCONTROL, KEY_LSHIFT}, KEY_KEY_S,
			ViewportState::Select, none},
		{"Shift with Ctrl pressed second exports too", {KEY_LSHIFT, KEY_LCONTROL}, KEY_KEY_S,
			ViewportState::Select, none},
		{"Ctrl+S saves, it does not scale", {KEY_LCONTROL}, KEY_KEY_S, ViewportState::Select, none},
		{"Ctrl+G is no shortcut", {KEY_LCONTROL}, KEY_KEY_G, ViewportState::Select, none},
		{"the right Shift is not tracked", {KEY_RSHIFT}, KEY_KEY_G, ViewportState::Select, none},
	};
	for (const Case& c : cases)
	{
		chord(c.modifiers, c.key);
		EXPECT_EQ(view->getState(), c.state) << c.what;
		EXPECT_TRUE(c.started(view->getPending())) << c.what;
		// A modifier still marked as held would turn the next row's key into a different shortcut.
		EXPECT_FALSE(editor->getKeys()->keyShift || editor->getKeys()->keyCtrl) << c.what;
		// the transform is left by a change of state, taken back
		view->setState(ViewportState::Select);
		// Each later row needs the object still selected, or its transform would have nothing to
		// work on and the row would prove nothing.
		ASSERT_TRUE(view->getSelection().contains(node)) << c.what;
	}
	// Three transforms were begun and all were dropped, so none may have become an undo step.
	EXPECT_EQ(editor->getDocument().getHistory().size(), 0u);
	// The rows after Shift+R start no transform, so the kind it chose must still be set at the
	// end.
	EXPECT_EQ(view->getTransformKind(), TransformKind::Rotate) << "Shift+R chose the rotation";
}

TEST_F(EditorFixture, DeleteUndoRedoAndThePlainKeysReachTheView)
{
	ASSERT_TRUE(editor->newTrack(L"Keys", L"Me", "keys.vdl", 50.f, false));
	frames();
	Viewport* view = editor->getViewport();
	scene::ISceneNode* node = selectedObject(editor);

	key(KEY_DELETE);
	// Deleting hides the node and keeps it alive. That lets undo show it again, and lets this test
	// go on using the pointer.
	EXPECT_FALSE(node->isVisible());
	EXPECT_EQ(editor->getDocument().getHistory().size(), 1u);
	chord({KEY_LCONTROL}, KEY_KEY_Z);
	EXPECT_TRUE(node->isVisible()) << "Ctrl+Z";
	chord({KEY_LCONTROL}, KEY_KEY_Y);
	EXPECT_FALSE(node->isVisible()) << "Ctrl+Y";
	// Follows the redo, so the object is hidden again and there is something to undo.
	chord({KEY_CONTROL}, KEY_KEY_Z);
	EXPECT_TRUE(node->isVisible()) << "the generic Control code counts too";

	Terrain* terrain = view->getTerrain();
	const bool shown = terrain->isTerrainShown();
	key(KEY_KEY_T);
	EXPECT_NE(terrain->isTerrainShown(), shown) << "T";
	key(KEY_KEY_T);
	EXPECT_EQ(terrain->isTerrainShown(), shown);

	// Has to be off beforehand, or the check after R would pass without the key doing anything. R
	// without Shift is a different shortcut from the rotation.
	ASSERT_FALSE(view->isRoadEditing());
	key(KEY_KEY_R);
	EXPECT_TRUE(view->isRoadEditing()) << "R edits the drive line";
	EXPECT_EQ(view->getActiveRoad(), editor->getDocument().getTrack()->getRoads()[0]);

	key(KEY_KEY_C);
	ASSERT_EQ(view->getState(), ViewportState::Camera);
	// Starts from the camera state, so that arriving in Select is a real change.
	chord({KEY_LSHIFT}, KEY_KEY_A);
	EXPECT_EQ(view->getState(), ViewportState::Select) << "Shift+A";
}

TEST_F(EditorFixture, TypingIntoTheTextBoxesReachesThemAndNoShortcut)
{
	ASSERT_TRUE(editor->newTrack(L"Keys", L"Me", "keys.vdl", 50.f, false));
	frames();
	Viewport* view = editor->getViewport();
	scene::ISceneNode* node = selectedObject(editor);
	gui::IGUIEnvironment* gui = editor->getGui();
	// road name, object search and the terrain panel's two number boxes
	for (s32 id : {GuiId::RoadName, GuiId::ObjectSearch, GuiId::MinBox, GuiId::MaxBox})
	{
		gui::IGUIEditBox* box = gui->addEditBox(L"", core::recti(300, 300, 500, 330), true, nullptr, id);
		gui->setFocus(box);
		// The same chord starts a scale when it reaches the view, so one press tests both sides:
		// the letter must arrive in the box and no command may be pending.
		chord({KEY_LSHIFT}, KEY_KEY_S, L'S');
		// The cursor stands after the "S", so Delete takes nothing from the box. If the key
		// slipped through to the view, the selected object would vanish.
		key(KEY_DELETE);
		EXPECT_EQ(view->getState(), ViewportState::Select) << "box " << id;
		EXPECT_EQ(view->getPending(), nullptr) << "box " << id;
		EXPECT_TRUE(node->isVisible()) << "box " << id;
		EXPECT_EQ(core::stringw(box->getText()), core::stringw(L"S")) << "box " << id;
		// Shift is let go while the box has the focus, and that release must be recorded all the
		// same.
		EXPECT_FALSE(editor->getKeys()->keyShift) << "box " << id;
		box->remove();
	}
	// any other focused element lets the shortcuts through
	gui::IGUIEditBox* other = gui->addEditBox(L"", core::recti(300, 300, 500, 330), true, nullptr, 999);
	gui->setFocus(other);
	// The ID 999 is none of the four, so the chord that only typed a letter above now starts the
	// scale.
	chord({KEY_LSHIFT}, KEY_KEY_S, L'S');
	EXPECT_NE(dynamic_cast<ScaleCmd*>(view->getPending()), nullptr);
	other->remove();
}

namespace
{
// Clicks the button with this ID below the given element, by posting the event to the device as a
// real click would come. The ID must exist there; a failed assertion leaves only this helper, and
// the calling test goes on.
void click(Editor* editor, gui::IGUIElement* window, s32 id)
{
	SEvent e;
	e.EventType = EET_GUI_EVENT;
	e.GUIEvent.EventType = gui::EGET_BUTTON_CLICKED;
	e.GUIEvent.Caller = window->getElementFromId(id, true);
	e.GUIEvent.Element = nullptr;
	ASSERT_NE(e.GUIEvent.Caller, nullptr) << id;
	editor->getDevice()->postEventFromUser(e);
}
} // namespace

TEST_F(EditorFixture, TheWelcomeScreenLeadsToANewTrackAndBackWhenCancelled)
{
	WelcomeScreen* welcome = editor->getWelcomeScreenPtr();
	NewTrackDialog* dialog = editor->getNewTrackDialogPtr();
	ASSERT_TRUE(welcome && dialog);
	EXPECT_TRUE(welcome->isVisible());
	EXPECT_FALSE(dialog->isVisible());

	click(editor, welcome->getWindow(), GuiId::WelcomeNew);
	EXPECT_FALSE(welcome->isVisible());
	EXPECT_TRUE(dialog->isVisible());
	// The view is blocked for as long as the dialog is up, and both ways out of it, Cancel here
	// and Create below, have to lift the block.
	EXPECT_TRUE(editor->getViewport()->isDialogOpen());
	click(editor, dialog->getWindow(), GuiId::CancelNewTrack);
	EXPECT_FALSE(dialog->isVisible());
	EXPECT_FALSE(editor->getViewport()->isDialogOpen());
	EXPECT_TRUE(welcome->isVisible()) << "with no track open the welcome screen leads on";

	click(editor, welcome->getWindow(), GuiId::WelcomeNew);
	click(editor, dialog->getWindow(), GuiId::CreateTrack);
	ASSERT_NE(editor->getDocument().getTrack(), nullptr);
	// The dialog is confirmed untouched, so the file name and the size of 50 are the values it
	// offers by itself.
	EXPECT_EQ(editor->getDocument().getTrack()->fileName, core::stringc("file_name"));
	EXPECT_EQ(editor->getViewport()->getTerrain()->getSizeX(), 50.f);
	EXPECT_FALSE(dialog->isVisible());
	EXPECT_FALSE(welcome->isVisible());
	EXPECT_FALSE(editor->getViewport()->isDialogOpen());
	frames();
}

TEST_F(EditorFixture, AFailedOpenFromTheWelcomeScreenKeepsItUp)
{
	WelcomeScreen* welcome = editor->getWelcomeScreenPtr();
	// nothing selected: nothing happens
	click(editor, welcome->getWindow(), GuiId::OpenSelected);
	EXPECT_TRUE(welcome->isVisible());
	EXPECT_EQ(editor->getDocument().getTrack(), nullptr);
	// a track file that is not there
	EXPECT_FALSE(editor->openTrack((dataDir + "editor/maps/none").c_str()));
	// Hiding the welcome screen before the file has been read would leave the user with neither a
	// track nor a way to one.
	EXPECT_TRUE(welcome->isVisible());
	// the sample opens
	EXPECT_TRUE(editor->openTrack((dataDir + "editor/maps/vandrel_valley").c_str()));
	ASSERT_NE(editor->getDocument().getTrack(), nullptr);
	frames();
}

TEST_F(EditorFixture, TheToolBarButtonsReachTheViewOnlyWithATrack)
{
	// without a track the view's buttons are ignored, and silently
	testing::internal::CaptureStderr();
	click(editor, editor->getGui()->getRootGUIElement(), GuiId::CameraMode);
	// Silence matters here: a click that no one handles prints a message, as the end of this test
	// shows, while a click ignored for want of a track must not.
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
	EXPECT_EQ(editor->getViewport()->getState(), ViewportState::Select);

	ASSERT_TRUE(editor->newTrack(L"Buttons", L"Me", "buttons.vdl", 50.f, false));
	gui::IGUIElement* root = editor->getGui()->getRootGUIElement();
	click(editor, root, GuiId::CameraMode);
	EXPECT_EQ(editor->getViewport()->getState(), ViewportState::Camera);
	click(editor, root, GuiId::CameraMode);
	EXPECT_EQ(editor->getViewport()->getState(), ViewportState::Select);
	// Each of the three clicks asks for a kind other than the one just set, so no check can pass
	// on a leftover value.
	click(editor, root, GuiId::Rotate);
	EXPECT_EQ(editor->getViewport()->getTransformKind(), TransformKind::Rotate);
	click(editor, root, GuiId::Scale);
	EXPECT_EQ(editor->getViewport()->getTransformKind(), TransformKind::Scale);
	click(editor, root, GuiId::Move);
	EXPECT_EQ(editor->getViewport()->getTransformKind(), TransformKind::Move);
	const bool shown = editor->getViewport()->getTerrain()->isTerrainShown();
	click(editor, root, GuiId::HideTerrain);
	EXPECT_NE(editor->getViewport()->getTerrain()->isTerrainShown(), shown);

	// an ID in no panel's range, and IDs in a panel's range that no button of it has
	for (s32 id : {999, GuiId::FlattenBrush + 1, GuiId::CreateTrack - 1, GuiId::GridCycle - 1})
	{
		// click finds its button by ID, so one has to exist for each of these; its size and place
		// don't matter.
		editor->getGui()->addButton(core::recti(0, 0, 1, 1), nullptr, id);
		testing::internal::CaptureStderr();
		click(editor, root, id);
		// The whole output is compared, so the message must come exactly once for each click.
		EXPECT_EQ(testing::internal::GetCapturedStderr(), "Button click isn't handled!\n") << id;
	}

	click(editor, root, GuiId::Music); // music: a file dialog in the music folder, the view blocked meanwhile
	// Checked with no frame in between: the click itself blocks the view and creates the dialog.
	EXPECT_TRUE(editor->getViewport()->isDialogOpen());
	ASSERT_NE(root->getElementFromId(GuiId::MusicDialog, true), nullptr);
	EXPECT_EQ(root->getElementFromId(GuiId::MusicDialog, true)->getType(), gui::EGUIET_FILE_OPEN_DIALOG);
}
