#ifndef VTE_TESTS_EDITORFIXTURE_H
#define VTE_TESTS_EDITORFIXTURE_H

#include "TempDir.h"

#include <irrlicht.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

class Editor;

//! The real Editor in the test's own process, on the display in $DISPLAY, started
//! on a copy of the demo data with a temporary HOME, torn down and destroyed after
//! the test. Every test runs in a process of its own: the engine's window and
//! PhysicsFS are the process's.
class EditorFixture : public ::testing::Test
{
protected:
	void SetUp() override;
	//! Elements added to the config.xml the editor starts with.
	virtual std::string extraConfig() const { return ""; }
	//! Changes the copied data folder (given with a trailing separator) before the editor starts.
	virtual void prepareData(const std::string&) {}
	void TearDown() override;

	//! the time each of `frames` hands to the 3D view
	static constexpr irr::u32 FrameMs = 16;
	//! Runs the main loop's work for a few frames: events, animation, drawing.
	void frames(int count = 2);
	//! Delivers a key press and its release to the editor as the device would.
	void key(irr::EKEY_CODE code, bool shift = false, bool control = false);
	//! One key going down or up, as the device delivers it; `ch` is the typed character.
	void keyEvent(irr::EKEY_CODE code, bool down, wchar_t ch = 0);
	//! The modifiers held down in order, the key pressed and released, the modifiers let go.
	void chord(std::initializer_list<irr::EKEY_CODE> modifiers, irr::EKEY_CODE code, wchar_t ch = 0);
	//! A mouse event at the position, as the device delivers it.
	void mouse(irr::EMOUSE_INPUT_EVENT kind, const irr::core::position2di& at, irr::f32 wheel = 0,
		irr::u32 buttons = 0);
	//! The GUI event the first element with the ID reports when the designer uses it.
	void report(irr::s32 id, irr::gui::EGUI_EVENT_TYPE type = irr::gui::EGET_BUTTON_CLICKED);

	TempDir dir;
	std::string dataDir;
	std::unique_ptr<Editor> owned;
	Editor* editor = nullptr;
};

#endif
