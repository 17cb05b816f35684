#include "EditorFixture.h"

#include "base/GuiIds.h"
#include "StandInGame.h"
#include "TempDir.h"
#include "editor/Editor.h"
#include "gui/MessageWindow.h"
#include "viewport/Viewport.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <thread>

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
		event.GUIEvent.Caller = editor->getGui()->getRootGUIElement()->getElementFromId(GuiId::TryTrack, true);
		event.GUIEvent.Element = nullptr;
		event.GUIEvent.EventType = gui::EGET_BUTTON_CLICKED;
		ASSERT_NE(event.GUIEvent.Caller, nullptr);
		editor->OnEvent(event);
	}
	std::string shownMessage() const
	{
		MessageWindow* m = editor->getMessageWindowPtr();
		return m->isVisible() ? core::stringc(m->getText()).c_str() : "";
	}
	//! Runs the main loop's passes while the game starts, until the editor says
	//! something or the game's first moments are over.
	void untilTheEditorSays(double seconds = 15)
	{
		const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
		while (std::chrono::steady_clock::now() < end)
		{
			editor->gameTick();
			frames(1);
			if (!shownMessage().empty() || !editor->getGameRun().watching())
				return;
			std::this_thread::sleep_for(std::chrono::milliseconds(20));
		}
		ADD_FAILURE() << "the editor neither said anything nor ended its watch";
	}
	//! Runs the main loop's passes until the editor has reaped its game.
	bool untilTheGameIsGone(double seconds = 10)
	{
		const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
		while (editor->getGameRun().active() && std::chrono::steady_clock::now() < end)
		{
			editor->gameTick();
			frames(1);
			std::this_thread::sleep_for(std::chrono::milliseconds(20));
		}
		return !editor->getGameRun().active();
	}
	bool executableDialogOpen() const
	{
		// the objects panel's last thumbnail of a 720-pixel window shares the dialog's ID
		return findFileDialog(editor->getGui()->getRootGUIElement());
	}
	static bool findFileDialog(const gui::IGUIElement* parent)
	{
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
	EXPECT_FALSE(executableDialogOpen());
	editor->getMessageWindowPtr()->buttonClicked(true);

	clickTryYourTrack();
	EXPECT_TRUE(executableDialogOpen());
	EXPECT_TRUE(editor->getViewport()->isDialogOpen());
}

TEST_F(FailingGame, AGameEndingAtOnceWithAnErrorIsReportedAndAskedForAgain)
{
	ASSERT_TRUE(editor->newTrack(L"Try", L"Me", "try.vdl", 50.f, false));
	clickTryYourTrack();
	untilTheEditorSays();
	EXPECT_EQ(shownMessage(),
		"The game /bin/false ended with an error (status 1).\nChoose its executable at the next click.\n");
	EXPECT_EQ(editor->getGameExe(), "");
	editor->getMessageWindowPtr()->buttonClicked(true);
	clickTryYourTrack();
	EXPECT_TRUE(executableDialogOpen());
}

// the game ends with 0 when it can't find the track: a zero exit says nothing
TEST_F(GoodGame, AGameEndingAtOnceEvenWithoutAnErrorIsReportedAndAskedForAgain)
{
	const std::string record = dir / "args.txt";
	setenv("VTE_ARGS_FILE", record.c_str(), 1);
	ASSERT_TRUE(editor->newTrack(L"Try", L"Me", "try.vdl", 50.f, false));
	clickTryYourTrack();
	untilTheEditorSays();
	EXPECT_EQ(shownMessage(), std::string("The game ") + VTE_ARGS_RECORDER
		+ " ended at once (status 0), before a race could start.\nChoose its executable at the next click.\n");
	EXPECT_EQ(TempDir::read(record),
		std::string(VTE_ARGS_RECORDER) + "\n--no-start-screen\n--trackdir=" + dataDir + "tracks\n--track=try.vdl\n");
	EXPECT_EQ(editor->getGameExe(), "");
	editor->getMessageWindowPtr()->buttonClicked(true);
	clickTryYourTrack();
	EXPECT_TRUE(executableDialogOpen());
}

namespace
{
//! The game as it behaves: it finds a track in its data folder or a --trackdir.
class StandIn : public GameLaunch
{
protected:
	std::string program() const override { return game.path(); }
	StandInGame game{dir, "vandrel"};
};

//! An older game that knows no --trackdir: it looks in its own data folder alone.
class OldStandIn : public GameLaunch
{
protected:
	std::string program() const override { return game.path(); }
	StandInGame game{dir, "vandrel", false};
};

//! A data folder whose tracks folder can't take the track (a file holds its name),
//! and no tracks folder of the designer's own either: the export fails.
class StandInWithoutPlaceToExport : public StandIn
{
protected:
	void prepareData(const std::string&) override
	{
		dir.write("data/tracks/try.vdl", "not a folder");
		dir.write("home/.vdl-te/tracks", "not a folder either");
	}
};
} // namespace

TEST_F(StandIn, TheGameStartsOnTheExportedFolderAndTheEditorGoesOnWhileItRuns)
{
	ASSERT_TRUE(editor->newTrack(L"Try", L"Me", "try.vdl", 50.f, false));
	clickTryYourTrack();
	// the click is back while the game runs: the editor didn't wait for its end
	EXPECT_TRUE(editor->getGameRun().active());
	EXPECT_TRUE(editor->getGameRun().watching());
	untilTheEditorSays();
	EXPECT_EQ(shownMessage(), "") << "a game that races needs no word";
	ASSERT_TRUE(game.waitUntilFound()) << "the stand-in found the track";
	EXPECT_EQ(game.arguments(),
		(std::vector<std::string>{"--no-start-screen", "--trackdir=" + dataDir + "tracks", "--track=try.vdl"}));
	EXPECT_TRUE(TempDir::exists(dataDir + "tracks/try.vdl/track.xml"));
	EXPECT_EQ(std::string(editor->getGameExe().c_str()), game.path());

	// a second click while it runs starts no second game
	const pid_t first = game.pid();
	std::remove(game.record().c_str());
	clickTryYourTrack();
	EXPECT_EQ(shownMessage(),
		"The game " + game.path() + " is still running:\nend it before trying the track again.\n");
	for (int i = 0; i < 10; ++i)
	{
		editor->gameTick();
		frames(1);
		std::this_thread::sleep_for(std::chrono::milliseconds(30));
	}
	EXPECT_FALSE(game.found());

	// the designer ends the game; the editor reaps it, and then a click starts one again
	::kill(first, SIGKILL);
	ASSERT_TRUE(untilTheGameIsGone());
	EXPECT_EQ(::kill(first, 0), -1) << "no zombie is left";
	EXPECT_EQ(errno, ESRCH);
	editor->getMessageWindowPtr()->buttonClicked(true);
	clickTryYourTrack();
	EXPECT_TRUE(game.waitUntilFound());
	untilTheEditorSays();
	EXPECT_EQ(shownMessage(), "");
}

TEST_F(OldStandIn, AGameThatCannotFindTheTrackIsReportedInItsOwnWords)
{
	ASSERT_TRUE(editor->newTrack(L"Try", L"Me", "try.vdl", 50.f, false));
	clickTryYourTrack();
	untilTheEditorSays();
	EXPECT_EQ(shownMessage(), "The game " + game.path()
		+ " didn't start the race: it couldn't find the track.\nThe track it was given is " + dataDir
		+ "tracks/try.vdl.\nIt wrote:\nTrack 'try.vdl' not found.\nAborting\n"
		  "Choose its executable at the next click.\n");
	EXPECT_EQ(editor->getGameExe(), "");
	EXPECT_FALSE(game.found());
	EXPECT_TRUE(TempDir::exists(dataDir + "tracks/try.vdl/track.xml")) << "the export was done all the same";
}

namespace
{
//! A data folder whose tracks folder can't take the track: a file holds its name.
class StandInWithTrackNameTaken : public StandIn
{
protected:
	void prepareData(const std::string&) override { dir.write("data/tracks/try.vdl", "not a folder"); }
};
} // namespace

TEST_F(StandInWithTrackNameTaken, TheExportAndTheGameGoToTheDesignersOwnTracksFolderAndTheMessageSaysSo)
{
	ASSERT_TRUE(editor->newTrack(L"Try", L"Me", "try.vdl", 50.f, false));
	const std::string own = dir / "home/.vdl-te/tracks";
	const std::string note = "The data folder's tracks folder can't be written: the track was exported to " + own
		+ "/try.vdl";
	// the Export button and "Try your track" export alike
	report(GuiId::Export);
	const std::string exported = shownMessage();
	EXPECT_EQ(exported.rfind("Track exported", 0), 0u) << exported;
	EXPECT_EQ(exported.substr(exported.size() - note.size()), note) << exported;
	EXPECT_TRUE(TempDir::exists(own + "/try.vdl/track.xml"));
	editor->getMessageWindowPtr()->buttonClicked(true);
	std::remove((own + "/try.vdl/track.xml").c_str());

	clickTryYourTrack();
	EXPECT_EQ(shownMessage(), note);
	EXPECT_TRUE(TempDir::exists(own + "/try.vdl/track.xml"));
	ASSERT_TRUE(game.waitUntilFound());
	EXPECT_EQ(game.arguments(),
		(std::vector<std::string>{"--no-start-screen", "--trackdir=" + own, "--track=try.vdl"}));
	EXPECT_EQ(TempDir::read(dataDir + "tracks/try.vdl"), "not a folder");
}

TEST_F(StandInWithoutPlaceToExport, AFailedExportNeverStartsTheGame)
{
	ASSERT_TRUE(editor->newTrack(L"Try", L"Me", "try.vdl", 50.f, false));
	clickTryYourTrack();
	EXPECT_FALSE(editor->getGameRun().active());
	const std::string message = shownMessage();
	EXPECT_EQ(message.rfind("Export failed: the track folder " + dir / "home/.vdl-te/tracks/try.vdl", 0), 0u)
		<< message;
	EXPECT_NE(message.find("The data folder's tracks folder can't be written: the export tried " + dir
				  / "home/.vdl-te/tracks/try.vdl instead."),
		std::string::npos)
		<< message;
	for (int i = 0; i < 10; ++i)
	{
		editor->gameTick();
		frames(1);
		std::this_thread::sleep_for(std::chrono::milliseconds(30));
	}
	EXPECT_FALSE(game.found());
	EXPECT_EQ(std::string(editor->getGameExe().c_str()), game.path()) << "the game was not to blame";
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
		const std::string path = dir.write("games/" + name,
			"#!/bin/sh\necho \"$0\" > \"$VTE_ARGS_FILE\"\necho \"starting $3\" >&2\n"
			"echo \"no track here: $3\" >&2\nexit 1\n");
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
		for (gui::IGUIElement* e : dialog()->getChildren())
			if (e->getType() == type && nth-- == 0)
				return e;
		return nullptr;
	}
	gui::IGUIEditBox* nameBox() const { return static_cast<gui::IGUIEditBox*>(part(gui::EGUIET_EDIT_BOX)); }
	gui::IGUIListBox* list() const { return static_cast<gui::IGUIListBox*>(part(gui::EGUIET_LIST_BOX)); }
	void clickOk()
	{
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
		std::function<void()> choose;
		std::string ran;
	} cases[] = {
		// the list selects as the name is typed; the engine's dialog kept the entry before
		{"a name typed in the list, then OK",
			[&] {
				editor->getGui()->setFocus(list());
				typeKeys(L"fal");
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
				nameBox()->setText(L"fake");
				pressEnter();
			},
			fake},
		{"a path typed, then a file picked in the list, then OK",
			[&] {
				editor->getGui()->setFocus(nameBox());
				nameBox()->setText(core::stringw(fake.c_str()).c_str());
				editor->getGui()->setFocus(list());
				list()->setSelected(entry(L"false"));
				clickOk();
			},
			falseGame},
	};
	ASSERT_TRUE(editor->newTrack(L"Try", L"Me", "try.vdl", 50.f, false));
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		std::remove(record.c_str());
		editor->getDevice()->getFileSystem()->changeWorkingDirectoryTo((dir / "games").c_str());
		clickTryYourTrack();
		ASSERT_NE(dialog(), nullptr);
		c.choose();
		untilTheEditorSays();
		EXPECT_EQ(TempDir::read(record), c.ran + "\n") << "exactly the program shown ran";
		EXPECT_EQ(dialog(), nullptr);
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
	ASSERT_NE(dialog(), nullptr);
	EXPECT_EQ(std::string(editor->getDevice()->getFileSystem()->getWorkingDirectory().c_str()), dir / "games/folder");
	EXPECT_FALSE(TempDir::exists(record));
}
