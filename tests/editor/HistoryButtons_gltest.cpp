// The tool bar's Undo and Redo buttons in the real editor follow the one history
// through every way it changes: strokes on the terrain, the keys, the buttons
// themselves, a new, opened or closed track.
#include "EditorFixture.h"

#include "ButtonImage.h"
#include "base/GuiIds.h"
#include "commands/CmdHistory.h"
#include "editor/Editor.h"
#include "viewport/Viewport.h"

#include <functional>
#include <string>

using namespace irr;

namespace
{
class HistoryButtons : public EditorFixture
{
protected:
	gui::IGUIButton* button(s32 id) const
	{
		return static_cast<gui::IGUIButton*>(editor->getGui()->getRootGUIElement()->getElementFromId(id, true));
	}

	//! A press of the left button in the middle of the view, held for a few frames.
	void stroke()
	{
		const core::position2di at(500, 380);
		mouse(EMIE_MOUSE_MOVED, at);
		mouse(EMIE_LMOUSE_PRESSED_DOWN, at);
		frames(4);
		mouse(EMIE_LMOUSE_LEFT_UP, at);
		frames(2);
	}

	//! A click on the tool bar's button, where a person's hand would give it.
	void clickButton(s32 id)
	{
		const core::position2di at = button(id)->getAbsolutePosition().getCenter();
		mouse(EMIE_MOUSE_MOVED, at);
		frames(1);
		mouse(EMIE_LMOUSE_PRESSED_DOWN, at);
		frames(1);
		mouse(EMIE_LMOUSE_LEFT_UP, at);
		frames(2);
	}

	void newTrack()
	{
		ASSERT_TRUE(editor->newTrack(L"History", L"Me", "history", 50.f, false));
		frames();
		// the brush that raises the ground, for the strokes
		report(GuiId::Spade);
		frames();
	}
};
} // namespace

TEST_F(HistoryButtons, UndoAndRedoAreShownEnabledExactlyWhenTheyWouldDoSomething)
{
	struct Step
	{
		const char* what;
		std::function<void()> action;
		bool undo, redo;
		//! the number of commands in the history afterwards
		std::size_t size;
	} steps[] = {
		{"the welcome screen", [] {}, false, false, 0},
		{"a new track", [&] { newTrack(); }, false, false, 0},
		{"a stroke", [&] { stroke(); }, true, false, 1},
		{"a second stroke", [&] { stroke(); }, true, false, 2},
		{"Ctrl+Z", [&] { chord({KEY_LCONTROL}, KEY_KEY_Z); frames(); }, true, true, 2},
		{"the Undo button", [&] { clickButton(GuiId::Undo); }, false, true, 2},
		{"Ctrl+Z with nothing to undo", [&] { chord({KEY_LCONTROL}, KEY_KEY_Z); frames(); }, false, true, 2},
		{"a click on the greyed Undo", [&] { clickButton(GuiId::Undo); }, false, true, 2},
		{"Ctrl+Y", [&] { chord({KEY_LCONTROL}, KEY_KEY_Y); frames(); }, true, true, 2},
		{"the Redo button", [&] { clickButton(GuiId::Redo); }, true, false, 2},
		{"Ctrl+Y with nothing to redo", [&] { chord({KEY_LCONTROL}, KEY_KEY_Y); frames(); }, true, false, 2},
		{"Ctrl+Z once more", [&] { chord({KEY_LCONTROL}, KEY_KEY_Z); frames(); }, true, true, 2},
		{"a stroke after the undo drops what was undone", [&] { stroke(); }, true, false, 2},
		{"another new track", [&] { newTrack(); }, false, false, 0},
		{"a stroke on it", [&] { stroke(); }, true, false, 1},
		{"the sample track opened",
			[&] {
				ASSERT_TRUE(editor->openTrack((dataDir + "editor/maps/vandrel_valley").c_str()));
				frames();
			},
			false, false, 0},
		{"a stroke on the sample", [&] { report(GuiId::Spade); stroke(); }, true, false, 1},
		{"the track closed", [&] { editor->closeTrack(); frames(); }, false, false, 0},
	};
	for (const Step& step : steps)
	{
		ASSERT_NO_FATAL_FAILURE(step.action()) << step.what;
		EXPECT_EQ(button(GuiId::Undo)->isEnabled(), step.undo) << step.what;
		EXPECT_EQ(button(GuiId::Redo)->isEnabled(), step.redo) << step.what;
		EXPECT_EQ(editor->getDocument().getHistory().size(), step.size) << step.what;
	}
}

TEST_F(HistoryButtons, AGreyedButtonShowsAnotherPictureAndKeepsItsTooltip)
{
	gui::IGUIButton* undo = button(GuiId::Undo);
	video::ITexture* greyed = buttonImage(editor->getGui(), undo);
	const std::wstring tooltip = undo->getToolTipText().c_str();
	ASSERT_NE(greyed, nullptr);
	ASSERT_NO_FATAL_FAILURE(newTrack());
	stroke();
	ASSERT_TRUE(undo->isEnabled());
	video::ITexture* shown = buttonImage(editor->getGui(), undo);
	EXPECT_NE(shown, greyed);
	EXPECT_EQ(shown, editor->getDriver()->getTexture(editor->getIconDir() + "undo.png")) << "its own icon again";
	EXPECT_EQ(std::wstring(undo->getToolTipText().c_str()), tooltip);
	EXPECT_EQ(tooltip, L"Undo (ctrl+z)");
}
