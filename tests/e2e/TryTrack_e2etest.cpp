// "Try your track" through the real window: the export, the game started on the
// exported folder, and what the editor says when the game can't race.
#include "EditorSession.h"
#include "ScreenLooks.h"
#include "StandInGame.h"
#include "TempDir.h"
#include "ToolBoxSteps.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace screen_looks;

namespace
{
// at 1280 x 720: the tool bar's "Try your track", the welcome screen's first recent
// track and "Open Selected", grass of the sample in the first view
const Point TryButton{1075, 25}, RecentFirst{560, 318}, OpenSelected{640, 470};
const int GrassX = 300, GrassY = 400;

void pause(int ms)
{
	std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

//! The sample's file name: its track folder's name in the export.
const std::string Sample = "vandrel_valley";

//! Starts the editor on the demo data with the game's executable in config.xml,
//! and opens the sample from the welcome screen's recent list.
void openTheSample(EditorSession& s, const StandInGame& game)
{
	if (!std::filesystem::exists(s.dataDir()))
		s.copyDemoData();
	s.writeConfig("<config>\n  <data_dir path=\"" + s.dataDir() + "\" />\n  <res x=\"1280\" y=\"720\" />\n"
		"  <exe path=\"" + game.path() + "\" />\n</config>\n");
	s.writeRecent(Sample);
	ASSERT_NO_FATAL_FAILURE(s.startAgain());
	s.click(RecentFirst.x, RecentFirst.y);
	s.click(OpenSelected.x, OpenSelected.y);
	const bool open = waitFor(s, [&] {
		const SColor p = s.pixel(GrassX, GrassY);
		return p.getRed() != 130 || p.getGreen() != 130 || p.getBlue() != 130;
	});
	ASSERT_TRUE(open) << "the sample is open\n" << s.stderrText();
	// the welcome screen is gone and the view settled before the click that counts
	pause(500);
}

//! Waits until the editor has said `text` (every message it shows is on its
//! output too) and its message window stands on screen.
bool waitForSaying(EditorSession& s, const std::string& text, double seconds = 20)
{
	const bool said = waitFor(s, [&] { return s.stdoutText().find(text) != std::string::npos; }, seconds);
	return said && toolbox_steps::waitForMessage(s, true);
}

//! Whether a process is there (a zombie counts: it has not been reaped).
bool alive(pid_t pid)
{
	return pid > 0 && ::kill(pid, 0) == 0;
}
} // namespace

TEST(TryTrack, TheGameStartsOnTheExportedFolderGivenWithTrackdirAndOutlivesTheEditor)
{
	EditorSession s;
	s.copyDemoData();
	// the demo data holds the sample's export already: the one found must be this run's
	std::filesystem::remove_all(s.dataDir() + "tracks/" + Sample);
	const StandInGame game(s.root(), "vandrel");
	ASSERT_NO_FATAL_FAILURE(openTheSample(s, game));

	s.click(TryButton.x, TryButton.y);
	ASSERT_TRUE(game.waitUntilFound(20)) << s.stdoutText() << s.stderrText();
	EXPECT_EQ(game.arguments(), (std::vector<std::string>{"--no-start-screen", "--trackdir=" + s.dataDir() + "tracks",
									"--track=" + Sample}));
	EXPECT_TRUE(TempDir::exists(s.dataDir() + "tracks/" + Sample + "/track.xml"));

	// past the game's first moments the editor has nothing to say, and goes on
	pause(6000);
	s.screenshot("racing");
	EXPECT_FALSE(toolbox_steps::messageShown(s)) << s.stdoutText();
	EXPECT_EQ(s.stdoutText().find("The game"), std::string::npos) << s.stdoutText();

	// the designer closes the editor while racing: the game stays
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
	pause(300);
	EXPECT_TRUE(alive(game.pid())) << "the game was left running";
}

TEST(TryTrack, AGameThatCannotFindTheTrackIsReportedOnScreenInItsOwnWords)
{
	EditorSession s;
	// an older game that looks in its own data folder only
	const StandInGame game(s.root(), "vandrel", false);
	ASSERT_NO_FATAL_FAILURE(openTheSample(s, game));

	s.click(TryButton.x, TryButton.y);
	ASSERT_TRUE(waitForSaying(s, "The game " + game.path() + " didn't start the race: it couldn't find the track."))
		<< s.stdoutText() << s.stderrText();
	s.screenshot("not-found");
	const std::string said = s.stdoutText();
	EXPECT_NE(said.find("It wrote: | Track '" + Sample + "' not found. | Aborting | "
						"Choose its executable at the next click."),
		std::string::npos)
		<< said;
	EXPECT_FALSE(game.found());
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

TEST(TryTrack, ADataFolderThatCannotBeWrittenSendsTheExportToTheDesignersOwnTracksFolder)
{
	EditorSession s;
	s.copyDemoData();
	const std::string tracks = s.dataDir() + "tracks";
	// root writes through any mode bits: a read-only mount stops it, in a namespace of the test's own
	const std::string readOnly = "mount --bind '" + tracks + "' '" + tracks + "' && mount -o remount,bind,ro '"
		+ tracks + "' '" + tracks + "'";
	int status = -1;
	const std::string probe = Process::output(
		{"/usr/bin/unshare", "-rm", "sh", "-c", readOnly + " && ! touch '" + tracks + "/probe' 2>/dev/null && echo ro"},
		{}, &status);
	if (probe != "ro\n")
		GTEST_SKIP() << "no read-only mount in a namespace of our own here (unshare -rm: status " << status << ")";
	s.useWrapper({"/usr/bin/unshare", "-rm", "sh", "-c", readOnly + " && exec \"$@\"", "sh"});
	const StandInGame game(s.root(), "vandrel");
	ASSERT_NO_FATAL_FAILURE(openTheSample(s, game));

	s.click(TryButton.x, TryButton.y);
	const std::string own = s.home() + "/.vdl-te/tracks";
	ASSERT_TRUE(waitForSaying(s, "The data folder's tracks folder can't be written: the track was exported to " + own
			+ "/" + Sample))
		<< s.stdoutText() << s.stderrText();
	s.screenshot("own-folder");
	EXPECT_TRUE(TempDir::exists(own + "/" + Sample + "/track.xml"));
	ASSERT_TRUE(game.waitUntilFound(20)) << s.stdoutText() << s.stderrText();
	EXPECT_EQ(game.arguments(),
		(std::vector<std::string>{"--no-start-screen", "--trackdir=" + own, "--track=" + Sample}));
	EXPECT_FALSE(TempDir::exists(tracks + "/probe"));
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
