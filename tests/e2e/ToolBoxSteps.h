#ifndef VTE_TESTS_E2E_TOOLBOXSTEPS_H
#define VTE_TESTS_E2E_TOOLBOXSTEPS_H

// Where things stand in a 1280 x 720 editor window, and the steps a designer takes
// with the tool box. The tool box is 250 pixels wide at the right edge below the
// tool bar; its panel windows start 50 pixels lower, under the tab buttons.
#include "CloseUp.h"
#include "EditorSession.h"
#include "ScreenLooks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace toolbox_steps
{
using namespace screen_looks;

//! the panel windows' top-left corner on screen
const int PanelX = 1030, PanelY = 100;
inline int px(int x) { return PanelX + x; }
inline int py(int y) { return PanelY + y; }

const Point TerrainTab{1055, 75}, ObjectsTab{1105, 75}, RoadTab{1155, 75}, ExtraTab{1205, 75};
//! the centres of the ground-type buttons 1 to 4, the mode buttons and the edge buttons
const Point Ground[4] = {{px(35), py(175)}, {px(95), py(175)}, {px(155), py(175)}, {px(215), py(175)}};
const Point Spade{px(55), py(280)}, SoftBrush{px(55), py(375)}, HardBrush{px(120), py(375)},
	Brightness{px(185), py(375)};
const Point Edge[3] = {{px(120), py(115)}, {px(170), py(115)}, {px(220), py(115)}};
const Point MaxCheck{px(114), py(265)}, MaxBox{px(190), py(265)}, MinCheck{px(114), py(295)},
	MinBox{px(190), py(295)};
const Point SkyUp{px(55), py(500)};
//! the item buttons of the extra panel: banana, gift box, small and big nitro
const Point Items[4] = {{px(35), py(75)}, {px(95), py(75)}, {px(155), py(75)}, {px(215), py(75)}};
const int RadiusBarY = py(50), IntensityBarY = py(80);
//! the texture selector's "Cancel", in its window left of the tool box
const Point SelectorCancel{905, 702};
//! the message window's "Ok" when it stands alone
const Point MessageOk{640, 404};
//! a new small track's terrain in the close-up: 50 x 50 units at about 5 pixels a unit
const Area NewTerrain{590, 235, 842, 488};

inline void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

//! The pointer moves to the place and clicks there at once. (One xdotool call keeps
//! the two in order; waiting for the move would hang when the pointer is there already.)
inline void tap(EditorSession& s, Point at, int button = 1) { s.click(at.x, at.y, button); }
inline void moveTo(EditorSession& s, Point at)
{
	s.xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y)});
}

//! The welcome screen's "New", then the dialog's "Create": a small track called
//! file_name, in the close-up.
inline void newSmallTrack(EditorSession& s)
{
	tap(s, {702, 512});
	tap(s, {715, 465});
	// the sandy terrain in the middle of the view
	const auto sandy = [&] {
		const SColor p = s.pixel(716, 300);
		return p.getRed() > p.getBlue() + 40;
	};
	ASSERT_TRUE(waitFor(s, sandy, 20, "new-track")) << s.stderrText();
	closeUp(s, 50.f);
}

//! Drags a scroll bar of the terrain panel from its thumb to beyond one end.
inline void dragBarToEnd(EditorSession& s, int thumbX, int y, bool right)
{
	s.xdotool({"mousemove", std::to_string(thumbX), std::to_string(y), "mousedown", "1", "mousemove",
		right ? "1279" : "1040", std::to_string(y), "mouseup", "1"});
	pause(100);
}

//! A click in the 3D view as a person makes it: the button stays down for about a
//! tenth of a second. (The view reads presses once a frame, and a press released
//! within the same frame is not seen.)
inline void viewClick(EditorSession& s, Point at, int button = 1)
{
	s.xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "mousedown", std::to_string(button)});
	pause(120);
	s.xdotool({"mouseup", std::to_string(button)});
	pause(100);
}

//! Replaces the text of an edit box with what the designer types.
inline void typeInto(EditorSession& s, Point box, const std::string& text)
{
	tap(s, box);
	s.key("ctrl+a");
	// "--": a text such as "-1" is no option of xdotool's
	s.xdotool({"type", "--delay", "20", "--", text});
	pause(100);
}

//! Holds a mouse button down over the view for a while, then moves away so the
//! brush highlight does not cover what was done.
inline void hold(EditorSession& s, Point at, int button, int ms)
{
	s.xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "mousedown", std::to_string(button)});
	pause(ms);
	s.xdotool({"mouseup", std::to_string(button), "mousemove", "300", "650"});
	pause(150);
}

//! Whether a pixel of the last screenshot is the message window's light, colourless grey.
inline bool messageGrey(const EditorSession& s, int x, int y)
{
	const SColor p = s.pixel(x, y);
	const int r = p.getRed(), g = p.getGreen(), b = p.getBlue();
	return r > 150 && std::abs(r - g) < 12 && std::abs(r - b) < 12;
}

//! Whether the message window stands in the middle of the last screenshot.
inline bool messageShown(const EditorSession& s)
{
	return messageGrey(s, 515, 360);
}

//! Waits for the message window to come (or to go); false after a time-out.
inline bool waitForMessage(EditorSession& s, bool shown)
{
	return waitFor(s, [&] { return messageShown(s) == shown; }, 20, "message");
}

//! A key such as Ctrl+S or Ctrl+Shift+S, then "Ok" on the report once it is shown.
//! A report of several lines makes the window taller; "Ok" stays 30 pixels above
//! its bottom edge.
inline void answerReport(EditorSession& s, const std::string& keys)
{
	s.key(keys);
	ASSERT_TRUE(waitForMessage(s, true)) << keys << ": the report";
	int bottom = 360;
	while (bottom + 1 < 720 && messageGrey(s, 515, bottom + 1))
		++bottom;
	tap(s, {MessageOk.x, bottom - 30});
	EXPECT_TRUE(waitForMessage(s, false)) << keys << ": the report goes";
}

//! Ctrl+S, then "Ok" on the report once it is shown.
inline void saveTrack(EditorSession& s)
{
	answerReport(s, "ctrl+s");
	// off the terrain, where the brush highlight would hide it
	moveTo(s, {300, 650});
	pause(100);
}

//! Pixels of the last screenshot in the box that are the brush highlight's red.
inline int redPixels(const EditorSession& s, const Area& box)
{
	return count(s, box, [](SColor p) { return p.getRed() > 200 && p.getGreen() < 80 && p.getBlue() < 80; }, 1);
}
//! A screenshot of the terrain once the brush highlight has gone from it (the
//! pointer has left the terrain, but the next frame may not be drawn yet); the
//! last one taken if it does not go.
inline void terrainShot(EditorSession& s, const std::string& name)
{
	waitFor(s, [&] { return redPixels(s, NewTerrain) == 0; }, 10, name);
}
} // namespace toolbox_steps

#endif
