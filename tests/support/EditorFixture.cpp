/*
 * Runs an editor inside the test process and feeds it input. SetUp builds a data folder, a config
 * file and a HOME in the temporary folder, then creates the editor on them; TearDown closes it and
 * takes things down in reverse. The input helpers build engine events and post them to the device
 * directly, so no window system input is involved, while frames() advances the editor's loop.
 */
#include "EditorFixture.h"

#include "GlDevice.h"
#include "editor/Editor.h"

#include <physfs.h>

#include <cstdlib>
#include <filesystem>

using namespace irr;

void EditorFixture::SetUp()
{
	// FAIL returns from SetUp at once, leaving editor null, which TearDown has to allow for.
	if (!std::getenv("DISPLAY"))
		FAIL() << "these tests need an X display in $DISPLAY (the test command starts one)";
	GlDevice::keepMesaDriverLoaded();
	std::filesystem::copy(VTE_DEMO_DATA, dir / "data", std::filesystem::copy_options::recursive);
	dataDir = dir / "data/";
	// Runs after the copy and before the editor is created, so the editor starts on the changed
	// data.
	prepareData(dataDir);
	dir.write("home/.vdl-te/config.xml",
		"<config>\n  <data_dir path=\"" + dataDir + "\" />\n  <res x=\"1280\" y=\"720\" />\n" + extraConfig() + "</config>\n");
	// Must come before Editor::create, so that the editor finds the config just written under this
	// HOME.
	setenv("HOME", (dir / "home").c_str(), 1);
	PHYSFS_init("vte-tests");
	owned = Editor::create();
	editor = owned.get();
	ASSERT_NE(editor, nullptr);
}

void EditorFixture::TearDown()
{
	// the editor's own tear-down runs as when the window closes
	if (editor)
	{
		editor->getDevice()->closeDevice();
		editor->run();
	}
	// The editor goes before PhysicsFS is shut down below.
	owned.reset();
	editor = nullptr;
	PHYSFS_deinit();
}

void EditorFixture::frames(int count)
{
	// Stops early once the device has closed, so fewer than count frames may run.
	for (int i = 0; i < count && editor->getDevice()->run(); ++i)
		editor->step(FrameMs);
}

void EditorFixture::key(EKEY_CODE code, bool shift, bool control)
{
	SEvent event;
	event.EventType = EET_KEY_INPUT_EVENT;
	event.KeyInput.Key = code;
	event.KeyInput.Char = 0;
	event.KeyInput.Shift = shift;
	event.KeyInput.Control = control;
	event.KeyInput.PressedDown = true;
	editor->getDevice()->postEventFromUser(event);
	event.KeyInput.PressedDown = false;
	editor->getDevice()->postEventFromUser(event);
}

void EditorFixture::keyEvent(EKEY_CODE code, bool down, wchar_t ch)
{
	SEvent event;
	event.EventType = EET_KEY_INPUT_EVENT;
	event.KeyInput = {};
	event.KeyInput.Key = code;
	event.KeyInput.Char = ch;
	event.KeyInput.PressedDown = down;
	editor->getDevice()->postEventFromUser(event);
}

// The modifiers travel as key events of their own; the Shift and Control flags stay false in all
// of these events, unlike those key() sends.
void EditorFixture::chord(std::initializer_list<EKEY_CODE> modifiers, EKEY_CODE code, wchar_t ch)
{
	for (EKEY_CODE m : modifiers)
		keyEvent(m, true);
	keyEvent(code, true, ch);
	keyEvent(code, false, ch);
	for (EKEY_CODE m : modifiers)
		keyEvent(m, false);
}

void EditorFixture::mouse(EMOUSE_INPUT_EVENT kind, const core::position2di& at, f32 wheel, u32 buttons)
{
	SEvent event;
	event.EventType = EET_MOUSE_INPUT_EVENT;
	event.MouseInput = {};
	event.MouseInput.Event = kind;
	event.MouseInput.X = at.X;
	event.MouseInput.Y = at.Y;
	event.MouseInput.Wheel = wheel;
	event.MouseInput.ButtonStates = buttons;
	editor->getDevice()->postEventFromUser(event);
}

void EditorFixture::report(s32 id, gui::EGUI_EVENT_TYPE type)
{
	SEvent event;
	event.EventType = EET_GUI_EVENT;
	event.GUIEvent.EventType = type;
	event.GUIEvent.Caller = editor->getGui()->getRootGUIElement()->getElementFromId(id, true);
	event.GUIEvent.Element = nullptr;
	// Returns before posting when no element has the ID, so no event goes out with a null caller.
	ASSERT_NE(event.GUIEvent.Caller, nullptr) << id;
	editor->getDevice()->postEventFromUser(event);
}
