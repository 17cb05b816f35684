#include "EditorSession.h"
#include "ScreenLooks.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

using namespace screen_looks;

namespace
{
// the sample in the top-down start view at 1280 x 720: grass around (300, 400)
const int PaintX = 300, PaintY = 400;
//! the 61-pixel square around the painted spot
const Area Painted{PaintX - 30, PaintY - 30, PaintX + 31, PaintY + 31};

//! Pixels around the painted spot, every other one, in the last screenshot.
std::vector<SColor> paintedLook(const EditorSession& s)
{
	return look(s, Painted, 2);
}

void pause(int ms)
{
	std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

//! Opens the first recent track from the welcome screen (at (490, 260)): its first
//! list row, then "Open Selected".
void openFirstRecent(EditorSession& s)
{
	s.click(560, 318);
	s.click(640, 470);
}

//! Waits until the 3D view shows something other than the background grey.
bool waitForTrack(EditorSession& s)
{
	const auto notGrey = [&] {
		const SColor p = s.pixel(PaintX, PaintY);
		return p.getRed() != 130 || p.getGreen() != 130 || p.getBlue() != 130;
	};
	return waitFor(s, notGrey, 30, "track");
}

//! Polls until the painted spot differs from `before` in more than 100 pixels.
bool waitForChange(EditorSession& s, const std::vector<SColor>& before)
{
	return waitFor(s, [&] { return differing(before, paintedLook(s), 40) > 100; }, 30, "around");
}

//! Polls until the message window's "Ok" button shows over the welcome screen's
//! list: the list's light grey (210) gives way to the button's darker face there.
bool waitForQuestion(EditorSession& s)
{
	return waitFor(s, [&] { return std::abs(static_cast<int>(s.pixel(570, 412).getRed()) - 210) > 30; }, 30, "question");
}

bool waitForFile(const std::string& path, bool present, double seconds = 10)
{
	for (int i = 0; i < seconds * 10; ++i)
	{
		if (TempDir::exists(path) == present)
			return true;
		pause(100);
	}
	return false;
}

//! The sample open at 1280 x 720 on a copy of the demo data, with a disc painted
//! with the mouse on its grass; `before` gets the picture from before the stroke.
void paintOnTheSample(EditorSession& s, std::vector<SColor>& before)
{
	s.writeRecent("vandrel_valley");
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	openFirstRecent(s);
	ASSERT_TRUE(waitForTrack(s)) << "the sample is open";
	pause(500);
	s.screenshot("around");
	before = paintedLook(s);
	// the terrain panel (its window at (1030, 100)): "Hard Brush", ground type 1, then a
	// held press on the grass paints a disc
	s.click(1150, 475);
	s.click(1065, 275);
	s.xdotool({"mousemove", std::to_string(PaintX), std::to_string(PaintY), "mousedown", "1"});
	pause(600);
	s.xdotool({"mouseup", "1"});
	ASSERT_TRUE(waitForChange(s, before)) << "the paint stroke shows";
}
} // namespace

TEST(Recovery, ALogoutOrAKillEndsTheEditorThroughItsTearDownKeepingACopy)
{
	for (int sig : {SIGTERM, SIGHUP, SIGINT})
	{
		EditorSession s;
		std::vector<SColor> before;
		ASSERT_NO_FATAL_FAILURE(paintOnTheSample(s, before));
		s.signal(sig);
		EXPECT_EQ(s.waitForExit(), 0) << sig << s.stderrText();
		EXPECT_TRUE(TempDir::exists(s.dataDir() + "editor/maps/vandrel_valley.recovery")) << sig;
	}
}

TEST(Recovery, WorkLeftUnsavedByACloseFromOutsideIsOfferedAgainAndGoesOnceSaved)
{
	EditorSession s;
	const std::string track = s.dataDir() + "editor/maps/vandrel_valley";
	const std::string copy = track + ".recovery";
	std::vector<SColor> before;
	ASSERT_NO_FATAL_FAILURE(paintOnTheSample(s, before));
	const std::string original = TempDir::read(track);
	EXPECT_FALSE(TempDir::exists(copy)) << "no copy before two minutes or an exit";

	// the window manager's close: no question, but the work is kept beside the track
	s.closeWindow();
	ASSERT_EQ(s.waitForExit(), 0) << s.stderrText();
	ASSERT_TRUE(TempDir::exists(copy)) << s.stderrText();
	EXPECT_EQ(TempDir::read(track), original) << "the track file itself is untouched";

	// the next start offers it: opening asks, and "Ok" opens the recovered version
	ASSERT_NO_FATAL_FAILURE(s.startAgain());
	openFirstRecent(s);
	// the question stands over the welcome screen: its "Ok" where the list was
	ASSERT_TRUE(waitForQuestion(s)) << s.stderrText();
	s.click(585, 405);
	ASSERT_TRUE(waitForTrack(s)) << "a track is open";
	// (the painted picture had the brush's outline over it: compare with the one before)
	EXPECT_TRUE(waitForChange(s, before)) << "the recovered track shows the stroke";

	// saved, the copy has done its work
	s.key("ctrl+s");
	EXPECT_TRUE(waitForFile(copy, false)) << s.stderrText();
	EXPECT_NE(TempDir::read(track), original) << "the stroke is in the saved track";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
	EXPECT_FALSE(TempDir::exists(copy)) << "a saved track leaves no copy at exit";
}

TEST(Recovery, AWayOutThatCanNotKeepTheCopySaysSoOnScreenAndWaitsOrOnTheErrorStreamForASignal)
{
	// a folder where the copy goes: it can't be written, as on a full disk
	const auto blockCopy = [](EditorSession& s) {
		std::filesystem::create_directories(s.dataDir() + "editor/maps/vandrel_valley.recovery/in-the-way");
	};
	const auto messageGrey = [](const EditorSession& s, int x, int y) {
		const SColor p = s.pixel(x, y);
		const int r = p.getRed(), g = p.getGreen(), b = p.getBlue();
		return r > 150 && std::abs(r - g) < 12 && std::abs(r - b) < 12;
	};
	{
		EditorSession s;
		std::vector<SColor> before;
		ASSERT_NO_FATAL_FAILURE(paintOnTheSample(s, before));
		blockCopy(s);
		s.closeWindow();
		ASSERT_TRUE(waitFor(s, [&] { return messageGrey(s, 515, 360); }, 30, "warning")) << s.stderrText();
		pause(1000);
		EXPECT_TRUE(s.running()) << "the editor waits for the designer";
		EXPECT_NE(s.stderrText().find("Couldn't write the recovery copy"), std::string::npos) << s.stderrText();
		// "Ok" beside "Cancel", 30 pixels above the bottom of the window that grew with its text
		s.grab();
		int bottom = 360;
		while (bottom + 1 < 720 && messageGrey(s, 515, bottom + 1))
			++bottom;
		s.click(585, bottom - 30);
		EXPECT_EQ(s.waitForExit(), 0) << "\"Ok\" goes without the copy";
	}
	{
		EditorSession s;
		std::vector<SColor> before;
		ASSERT_NO_FATAL_FAILURE(paintOnTheSample(s, before));
		blockCopy(s);
		s.signal(SIGINT);
		EXPECT_EQ(s.waitForExit(), 0);
		EXPECT_NE(s.stderrText().find("Couldn't write the recovery copy vandrel_valley.recovery"), std::string::npos)
			<< s.stderrText();
	}
}
