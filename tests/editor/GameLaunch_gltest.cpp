/*
 * Clicks "Try your track" and checks what the editor does with the game's executable before and
 * after the run. Each concrete fixture names a program, which goes into config.xml before the
 * editor starts; an empty name leaves the entry out. A click runs a known program and waits for
 * it, while an unknown one, or one forgotten after a failure, brings up the executable dialog.
 * Results are read from the message window, the stored executable and the file that the game
 * writes at the path in VTE_ARGS_FILE. That variable must be set before the click, because the
 * game inherits the test's environment.
 */
#include "EditorFixture.h"

#include "base/GuiIds.h"
#include "TempDir.h"
#include "editor/Editor.h"
#include "gui/MessageWindow.h"
#include "viewport/Viewport.h"

#include <cstdio>
#include <functional>
#include <sys/stat.h>

using namespace irr;

namespace
{
//! The editor with the game's executable already chosen in config.xml.
class GameLaunch : public EditorFixture
{
protected:
	std::string extraConfig() const override
	{
		// An empty program yields no exe element at all, which is how a fixture asks for an editor
		// that knows no game.
		return program().empty() ? "" : "  <exe path=\"" + program() + "\" />\n";
	}
	virtual std::string program() const = 0;

	void clickTryYourTrack()
	{
		SEvent event;
		event.EventType = EET_GUI_EVENT;
		// The second argument makes the search go through all descendants, as the button lies
		// deeper than the root's own children.
		event.GUIEvent.Caller = editor->getGui()->getRootGUIElement()->getElementFromId(GuiId::TryTrack, true);
		event.GUIEvent.Element = nullptr;
		event.GUIEvent.EventType = gui::EGET_BUTTON_CLICKED;
		// Without the button the helper returns here and sends nothing, but the test that called
		// it goes on.
		ASSERT_NE(event.GUIEvent.Caller, nullptr);
		editor->OnEvent(event);
	}
	std::string shownMessage() const
	{
		MessageWindow* m = editor->getMessageWindowPtr();
		// The temporary stringc lives until the returned std::string has been built from its
		// pointer. A hidden window gives an empty string, so a message dismissed earlier is not
		// taken for a new one.
		return m->isVisible() ? core::stringc(m->getText()).c_str() : "";
	}
	bool executableDialogOpen() const
	{
		// the objects panel's last thumbnail of a 720-pixel window shares the dialog's ID
		return findFileDialog(editor->getGui()->getRootGUIElement());
	}
	static bool findFileDialog(const gui::IGUIElement* parent)
	{
		// Depth first: an element is tested before its children, and the search stops at the first
		// match.
		for (const gui::IGUIElement* e : parent->getChildren())
			if ((e->getID() == GuiId::GameExeDialog && e->getType() == gui::EGUIET_FILE_OPEN_DIALOG)
				|| findFileDialog(e))
				return true;
		return false;
	}
};

class MissingGame : public GameLaunch
{
	std::string program() const override { return "/nonexistent/vandrel"; }
};

// /bin/false ends with status 1 and prints nothing, so the report carries the status but no lines
// of output.
class FailingGame : public GameLaunch
{
	std::string program() const override { return "/bin/false"; }
};

class GoodGame : public GameLaunch
{
	std::string program() const override { return VTE_ARGS_RECORDER; }
};
} // namespace

TEST_F(MissingGame, AGameThatCannotStartIsReportedAndAskedForAgain)
{
	ASSERT_TRUE(editor->newTrack(L"Try", L"Me", "try.vdl", 50.f, false));
	clickTryYourTrack();
	EXPECT_NE(shownMessage().find("The game /nonexistent/vandrel couldn't be started:\nNo such file or directory"),
		std::string::npos)
		<< shownMessage();
	EXPECT_NE(shownMessage().find("Choose its executable at the next click."), std::string::npos);
	// The failed start only reports. The dialog has to wait for the next click, as the message
	// promises.
	EXPECT_FALSE(executableDialogOpen());
	editor->getMessageWindowPtr()->buttonClicked(true);

	clickTryYourTrack();
	EXPECT_TRUE(executableDialogOpen());
	EXPECT_TRUE(getViewport()->isDialogOpen());
}

TEST_F(FailingGame, AGameEndingAtOnceWithAnErrorIsReportedAndAskedForAgain)
{
	ASSERT_TRUE(editor->newTrack(L"Try", L"Me", "try.vdl", 50.f, false));
	clickTryYourTrack();
	EXPECT_EQ(shownMessage(),
		"The game /bin/false ended with an error (status 1).\nChoose its executable at the next click.\n");
	// The failed program has been forgotten, and that is what makes the next click ask.
	EXPECT_EQ(editor->getGameExe(), "");
	editor->getMessageWindowPtr()->buttonClicked(true);
	clickTryYourTrack();
	EXPECT_TRUE(executableDialogOpen());
}

TEST_F(GoodGame, AGameThatRunsAndEndsWellSaysNothingAndKeepsItsExecutable)
{
	const std::string record = dir / "args.txt";
	setenv("VTE_ARGS_FILE", record.c_str(), 1);
	ASSERT_TRUE(editor->newTrack(L"Try", L"Me", "try.vdl", 50.f, false));
	clickTryYourTrack();
	EXPECT_EQ(shownMessage(), "");
	EXPECT_EQ(std::string(editor->getGameExe().c_str()), VTE_ARGS_RECORDER);
	// Only a part is looked for, since the record holds the program's path and its other argument
	// too.
	EXPECT_NE(TempDir::read(record).find("--track=try.vdl"), std::string::npos);
	// A second click shows that a good run left the executable known: it starts the game again and
	// asks nothing.
	clickTryYourTrack();
	EXPECT_FALSE(executableDialogOpen());
}

namespace
{
//! No executable known yet: "Try your track" asks for it in the executable dialog.
class UnknownGame : public GameLaunch
{
protected:
	std::string program() const override { return ""; }

	//! A stand-in game that writes its own path to $VTE_ARGS_FILE, says on its
	//! error stream why it won't race and stops at once with an error.
	std::string makeGame(const std::string& name) const
	{
		// $0 is the path the script was started by, which tells the tests which copy ran. $2 is
		// the second argument, here --track=try.vdl. The two lines on the error stream come back
		// in the editor's message.
		const std::string path = dir.write("games/" + name,
			"#!/bin/sh\necho \"$0\" > \"$VTE_ARGS_FILE\"\necho \"starting $2\" >&2\n"
			"echo \"no track here: $2\" >&2\nexit 1\n");
		::chmod(path.c_str(), 0755);
		return path;
	}
	gui::IGUIElement* dialog() const { return findDialog(editor->getGui()->getRootGUIElement()); }
	static gui::IGUIElement* findDialog(gui::IGUIElement* parent)
	{
		for (gui::IGUIElement* e : parent->getChildren())
		{
			if (e->getID() == GuiId::GameExeDialog && e->getType() == gui::EGUIET_FILE_OPEN_DIALOG)
				return e;
			if (gui::IGUIElement* found = findDialog(e))
				return found;
		}
		return nullptr;
	}
	//! The dialog's part of the type; the buttons in their order (close, "OK", "Cancel").
	gui::IGUIElement* part(gui::EGUI_ELEMENT_TYPE type, int nth = 0) const
	{
		// Needs an open dialog. nth is counted down only on a matching type, because && stops
		// before it otherwise. For the OK button nth starts at 1: the close button compares 1 with
		// 0 and leaves 0, then OK compares 0 with 0 and is returned.
		for (gui::IGUIElement* e : dialog()->getChildren())
			if (e->getType() == type && nth-- == 0)
				return e;
		return nullptr;
	}
	gui::IGUIEditBox* nameBox() const { return static_cast<gui::IGUIEditBox*>(part(gui::EGUIET_EDIT_BOX)); }
	gui::IGUIListBox* list() const { return static_cast<gui::IGUIListBox*>(part(gui::EGUIET_LIST_BOX)); }
	void clickOk()
	{
		// Button 0 is the one that closes the window, so OK is number 1. The click goes through
		// real mouse events at its centre, which means the button must be visible and uncovered.
		const core::position2di at = part(gui::EGUIET_BUTTON, 1)->getAbsolutePosition().getCenter();
		mouse(EMIE_MOUSE_MOVED, at);
		mouse(EMIE_LMOUSE_PRESSED_DOWN, at, 0, EMBSM_LEFT);
		mouse(EMIE_LMOUSE_LEFT_UP, at);
		frames();
	}
	void pressEnter()
	{
		keyEvent(KEY_RETURN, true, L'\r');
		keyEvent(KEY_RETURN, false, L'\r');
		frames();
	}
	void typeKeys(const wchar_t* text)
	{
		for (const wchar_t* c = text; *c; ++c)
		{
			// The same key code serves for every letter; the character sent with it tells what was
			// typed.
			keyEvent(KEY_KEY_A, true, *c);
			keyEvent(KEY_KEY_A, false, *c);
		}
		frames();
	}
	s32 entry(const wchar_t* name) const
	{
		for (u32 i = 0; i < list()->getItemCount(); ++i)
			if (core::stringw(list()->getListItem(i)) == name)
				return static_cast<s32>(i);
		// No such entry. As a selection, -1 means that nothing is selected.
		return -1;
	}
};
} // namespace

TEST_F(UnknownGame, TheProgramThatRunsIsTheOneTheDialogShowsChosenWithOkOrEnter)
{
	const std::string fake = makeGame("fake"), falseGame = makeGame("false");
	dir.mkdir("games/folder");
	const std::string record = dir / "ran.txt";
	setenv("VTE_ARGS_FILE", record.c_str(), 1);
	struct Case
	{
		const char* what;
		// The lambdas are called later, in the loop, once the dialog is open. They look up its
		// list and name box at that moment, so no pointer to an earlier dialog is kept.
		std::function<void()> choose;
		std::string ran;
	} cases[] = {
		// the list selects as the name is typed; the engine's dialog kept the entry before
		{"a name typed in the list, then OK",
			[&] {
				editor->getGui()->setFocus(list());
				typeKeys(L"fal");
				// The third letter decides: "fa" still fits both fake and false, "fal" fits false
				// alone.
				ASSERT_EQ(list()->getSelected(), entry(L"false"));
				clickOk();
			},
			falseGame},
		{"a path typed in the name box, then OK",
			[&] {
				editor->getGui()->setFocus(nameBox());
				nameBox()->setText(core::stringw(fake.c_str()).c_str());
				clickOk();
			},
			fake},
		{"a path typed in the name box, then Enter",
			[&] {
				editor->getGui()->setFocus(nameBox());
				nameBox()->setText(core::stringw(falseGame.c_str()).c_str());
				pressEnter();
			},
			falseGame},
		{"a name in the dialog's folder typed in the name box, then Enter",
			[&] {
				editor->getGui()->setFocus(nameBox());
				// A bare name is taken from the folder the dialog shows, so this must become the
				// full path of games/fake.
				nameBox()->setText(L"fake");
				pressEnter();
			},
			fake},
		{"a path typed, then a file picked in the list, then OK",
			[&] {
				editor->getGui()->setFocus(nameBox());
				nameBox()->setText(core::stringw(fake.c_str()).c_str());
				editor->getGui()->setFocus(list());
				// The choice made last counts: false must run although the box was given the path
				// of fake.
				list()->setSelected(entry(L"false"));
				clickOk();
			},
			falseGame},
	};
	ASSERT_TRUE(editor->newTrack(L"Try", L"Me", "try.vdl", 50.f, false));
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		// A record left by the case before could otherwise pass for this one's.
		std::remove(record.c_str());
		// The dialog opens in the working directory, and the list entries and the bare name above
		// rely on that being games. It is set anew before each click because browsing can change
		// it.
		editor->getDevice()->getFileSystem()->changeWorkingDirectoryTo((dir / "games").c_str());
		clickTryYourTrack();
		ASSERT_NE(dialog(), nullptr);
		c.choose();
		EXPECT_EQ(TempDir::read(record), c.ran + "\n") << "exactly the program shown ran";
		EXPECT_EQ(dialog(), nullptr);
		// The error ending is also what keeps the loop going: the editor forgets the program, so
		// the next case's click opens the dialog again.
		EXPECT_EQ(shownMessage(),
			"The game " + c.ran + " ended with an error (status 1).\nIt wrote:\nstarting --track=try.vdl\n"
			"no track here: --track=try.vdl\nChoose its executable at the next click.\n");
		editor->getMessageWindowPtr()->buttonClicked(true);
	}

	// Enter on a folder opens it, as the dialog always did, and runs nothing
	std::remove(record.c_str());
	editor->getDevice()->getFileSystem()->changeWorkingDirectoryTo((dir / "games").c_str());
	clickTryYourTrack();
	editor->getGui()->setFocus(nameBox());
	nameBox()->setText(core::stringw((dir / "games/folder").c_str()).c_str());
	pressEnter();
	// The dialog must still be open, now showing the folder, and the missing record proves that no
	// program was started.
	ASSERT_NE(dialog(), nullptr);
	EXPECT_EQ(std::string(editor->getDevice()->getFileSystem()->getWorkingDirectory().c_str()), dir / "games/folder");
	EXPECT_FALSE(TempDir::exists(record));
}
