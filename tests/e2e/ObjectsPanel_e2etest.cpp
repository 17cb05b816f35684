#include "EditorSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <string>
#include <thread>

using irr::video::SColor;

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

std::size_t count(const std::string& text, const std::string& what)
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
	int n = 0;
	for (int y = thumbY(i) - 20; y < thumbY(i) + 20; y += 2)
		for (int x = thumbX(i) - 20; x < thumbX(i) + 20; x += 2)
			n += s.pixel(x, y) != panel ? 1 : 0;
	return n;
}

//! The editor on the demo data at 1280 x 720, with a new small track and the objects tab shown.
void startWithObjectsTab(EditorSession& s)
{
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	s.click(702, 512); // the welcome screen's "New"
	s.click(715, 465); // the new-track dialog's "Create": a track saved as file_name
	s.click(ObjectsTabX, ObjectsTabY);
	bool shown = false;
	for (int i = 0; i < 50 && !shown; ++i)
	{
		s.screenshot("objects");
		shown = pictured(s, 0) > 100;
	}
	ASSERT_TRUE(shown) << "the first thumbnail shows its picture";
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
	bool written = false;
	for (int i = 0; i < 100 && !written; ++i)
	{
		s.screenshot("placed");
		written = count(TempDir::read(saved), "library/barn/barn.b3d") >= 3
			&& count(TempDir::read(scene), "<library name=\"barn\"") >= 3;
	}
	EXPECT_EQ(count(TempDir::read(saved), "library/barn/barn.b3d"), 3u) << s.stderrText();
	EXPECT_EQ(count(TempDir::read(scene), "<library name=\"barn\""), 3u) << TempDir::read(scene);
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
	for (int i = 0; i < 50 && count(TempDir::read(saved), "obj/tent.b3d") == 0; ++i)
		s.screenshot("placed");
	const std::string before = TempDir::read(saved);
	const auto beforeTime = std::filesystem::last_write_time(saved);
	ASSERT_EQ(count(before, "obj/tent.b3d"), 1u) << s.stderrText();

	s.click(SearchX, SearchY);
	// plain and shifted: Shift+S and Shift+G would scale and move the selection
	s.type("sgSG");
	s.xdotool({"mousemove", "--sync", "640", "500"});
	s.xdotool({"mousemove", "--sync", "300", "200"});
	bool filtered = false;
	for (int i = 0; i < 50 && !filtered; ++i)
	{
		s.screenshot("filtered");
		filtered = pictured(s, 0) == 0;
	}
	EXPECT_TRUE(filtered) << "no object's name or tag starts with the typed text\n" << s.stderrText();
	for (int i = 0; i < 4; ++i)
		s.key("BackSpace");
	bool back = false;
	for (int i = 0; i < 50 && !back; ++i)
	{
		s.screenshot("unfiltered");
		back = pictured(s, 0) > 100;
	}
	EXPECT_TRUE(back) << "an empty search shows every object again";

	s.click(125, 25); // the tool bar's Save button
	bool rewritten = false;
	for (int i = 0; i < 50 && !rewritten; ++i)
	{
		s.screenshot("saved");
		rewritten = std::filesystem::last_write_time(saved) != beforeTime;
	}
	EXPECT_TRUE(rewritten) << s.stderrText();
	EXPECT_EQ(TempDir::read(saved), before) << "the tent keeps its place and its size";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
