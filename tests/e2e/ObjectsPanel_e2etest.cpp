#include "EditorSession.h"
#include "ScreenLooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <string>
#include <thread>

using namespace screen_looks;

// At 1280 x 720 the tool box stands at x 1030 below the tool bar; its objects tab is
// the second one, and the objects window starts 50 pixels lower, under the tabs.
namespace
{
const int Left = 1030, Top = 100;
const int ObjectsTabX = 1105, ObjectsTabY = 75;
const int SearchX = Left + 110, SearchY = Top + 50;

//! The middle of thumbnail i, counted row by row.
int thumbX(int i) { return Left + 35 + 60 * (i % 4); }
int thumbY(int i) { return Top + 105 + 60 * (i / 4); }

//! A deliberate click in the 3D view, the button down for a third of a second: the
//! view reads the mouse once a frame and misses a press released within the same
//! frame, and frames grow long while other tests share the machine.
void viewClick(EditorSession& s, int x, int y, int button = 1)
{
	s.xdotool({"mousemove", std::to_string(x), std::to_string(y), "mousedown", std::to_string(button)});
	std::this_thread::sleep_for(std::chrono::milliseconds(300));
	s.xdotool({"mouseup", std::to_string(button)});
	std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

std::size_t occurrences(const std::string& text, const std::string& what)
{
	std::size_t n = 0;
	for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
		++n;
	return n;
}

//! Pixels of a thumbnail's square that differ from the plain grey panel behind it.
int pictured(EditorSession& s, int i)
{
	const SColor panel = s.pixel(Left + 5, Top + 75);
	return count(s, around({thumbX(i), thumbY(i)}, 20), [&](SColor p) { return p != panel; }, 2);
}

//! The editor on the demo data at 1280 x 720, with a new small track and the objects tab shown.
void startWithObjectsTab(EditorSession& s)
{
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	s.click(702, 512); // the welcome screen's "New"
	s.click(715, 465); // the new-track dialog's "Create": a track saved as file_name
	s.click(ObjectsTabX, ObjectsTabY);
	ASSERT_TRUE(waitFor(s, [&] { return pictured(s, 0) > 100; }, 20, "objects"))
		<< "the first thumbnail shows its picture";
}
} // namespace

TEST(ObjectsPanel, AThumbnailThenThreeClicksOnTheTerrainPlaceThreeObjectsSavedAndExported)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(startWithObjectsTab(s));
	// in category order the Buildings come first, and the barn first among them
	s.click(thumbX(0), thumbY(0));
	// the new terrain lies at (590, 235) to (840, 488)
	viewClick(s, 640, 280);
	viewClick(s, 710, 360);
	viewClick(s, 790, 440);
	viewClick(s, 900, 300, 3); // the right button ends the placing
	s.key("ctrl+s");
	s.key("ctrl+shift+s");
	const std::string saved = s.dataDir() + "editor/maps/file_name";
	const std::string scene = s.dataDir() + "tracks/file_name/scene.xml";
	waitFor(s, [&] {
		return occurrences(TempDir::read(saved), "library/barn/barn.b3d") >= 3
			&& occurrences(TempDir::read(scene), "<library name=\"barn\"") >= 3;
	}, 30, "placed");
	EXPECT_EQ(occurrences(TempDir::read(saved), "library/barn/barn.b3d"), 3u) << s.stderrText();
	EXPECT_EQ(occurrences(TempDir::read(scene), "<library name=\"barn\""), 3u) << TempDir::read(scene);
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
	EXPECT_EQ(s.stderrText().find("Couldn't open object"), std::string::npos) << s.stderrText();
}

TEST(ObjectsPanel, LettersTypedIntoTheSearchBoxFilterAndLeaveTheSelectionAlone)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(startWithObjectsTab(s));
	s.click(thumbX(2), thumbY(2)); // the tent, an object of the editor's own folder
	viewClick(s, 710, 360);
	viewClick(s, 900, 200, 3);
	viewClick(s, 710, 360); // selects the tent just placed
	s.key("ctrl+s");
	const std::string saved = s.dataDir() + "editor/maps/file_name";
	waitFor(s, [&] { return occurrences(TempDir::read(saved), "obj/tent.b3d") != 0; }, 20, "placed");
	const std::string before = TempDir::read(saved);
	const auto beforeTime = std::filesystem::last_write_time(saved);
	ASSERT_EQ(occurrences(before, "obj/tent.b3d"), 1u) << s.stderrText();

	s.click(SearchX, SearchY);
	// plain and shifted: Shift+S and Shift+G would scale and move the selection
	s.type("sgSG");
	s.xdotool({"mousemove", "--sync", "640", "500"});
	s.xdotool({"mousemove", "--sync", "300", "200"});
	EXPECT_TRUE(waitFor(s, [&] { return pictured(s, 0) == 0; }, 20, "filtered"))
		<< "no object's name or tag starts with the typed text\n" << s.stderrText();
	for (int i = 0; i < 4; ++i)
		s.key("BackSpace");
	EXPECT_TRUE(waitFor(s, [&] { return pictured(s, 0) > 100; }, 20, "unfiltered")) << "an empty search shows every object again";

	s.click(125, 25); // the tool bar's Save button
	EXPECT_TRUE(waitFor(s, [&] { return std::filesystem::last_write_time(saved) != beforeTime; }, 20, "saved"))
		<< s.stderrText();
	EXPECT_EQ(TempDir::read(saved), before) << "the tent keeps its place and its size";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
