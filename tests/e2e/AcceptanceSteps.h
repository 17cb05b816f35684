#ifndef VTE_TESTS_E2E_ACCEPTANCESTEPS_H
#define VTE_TESTS_E2E_ACCEPTANCESTEPS_H

// Places in a 1280 x 720 editor window and the gestures of a designer building a
// track, with the means to see their effects: every look is a fresh grab of the
// screen, repeated until the effect shows or a generous time has passed, so a
// loaded machine only makes the run slower, never wrong.
#include "CloseUp.h"
#include "EditorSession.h"
#include "ScreenLooks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace acceptance
{
using screen_looks::Area;
using screen_looks::around;
using screen_looks::count;
using screen_looks::distance;
using screen_looks::look;
using screen_looks::Point;
using screen_looks::SColor;

// the tool box at x 1030 below the tool bar; its panels start 50 pixels lower
inline int px(int x) { return 1030 + x; }
inline int py(int y) { return 100 + y; }
const Point TerrainTab{1055, 75}, ObjectsTab{1105, 75}, RoadTab{1155, 75}, ExtraTab{1205, 75};

// tool bar
const Point UndoButton{275, 25}, RedoButton{325, 25}, SelectButton{425, 25}, MusicButton{975, 25},
	QuitButton{1250, 25};
// welcome screen and new-track dialog
const Point WelcomeNew{692, 512}, RecentFirst{570, 321}, OpenSelected{640, 470};
const Point TrackNameBox{705, 300}, FileNameBox{705, 360}, SizeBox{705, 390}, SizeLarge{680, 452},
	CreateTrack{705, 465};
// message window: "Ok" alone, and "Ok" beside "Cancel"
const Point MessageOk{640, 404}, QuestionOk{585, 404};
// terrain panel
const Point RadiusThumb{px(180), py(50)}, IntensityThumb{px(135), py(80)};
const Point Ground[4] = {{px(35), py(175)}, {px(95), py(175)}, {px(155), py(175)}, {px(215), py(175)}};
const Point Spade{px(55), py(280)}, MaxCheck{px(114), py(265)}, SmoothBrush{px(124), py(329)},
	HardBrush{px(120), py(375)}, SkyUp{px(55), py(500)};
// road panel
const Point RoadList{px(120), py(55)}, RoadListFirst{px(70), py(75)}, WidthThumb{px(115), py(85)},
	TextureButton{px(60), py(133)}, FitTerrain{px(120), py(226)}, ClosedRoad{px(39), py(304)},
	InsertPoint{px(120), py(355)}, CrossSection{px(85), py(420)}, Attach{px(155), py(420)},
	SplineType{px(90), py(480)}, CatmullRom{px(80), py(521)}, CreateRoad{px(185), py(492)},
	Checkline{px(120), py(555)};
// objects panel and extra panel
const Point ObjectSearch{px(110), py(50)};
inline Point thumbnail(int i) { return {px(35 + 60 * (i % 4)), py(105 + 60 * (i / 4))}; }
inline Point item(int i) { return {px(35 + 60 * i), py(75)}; }
const Point CheckTrack{px(125), py(352)};
// texture selector, beside the tool box
const Point SelectorSearch{905, 100};
inline Point selectorThumb(int i) { return {815 + 60 * (i % 4), 155 + 60 * (i / 4)}; }
// the music dialog
const Point MusicNightCircuit{553, 384}, DialogOk{769, 274};
// cross-section editor: its buttons along the foot of the view
const Point Symmetry{685, 645}, SaveOutline{800, 645};
//! where the pointer rests between gestures: clear of everything the scenario makes
const Point Rest{990, 690};

inline void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

//! How many pixels of two looks at the same area clearly differ.
inline int differing(const std::vector<SColor>& a, const std::vector<SColor>& b)
{
	return screen_looks::differing(a, b, 40);
}

//! Grabs the screen until the test holds; false after `seconds`.
inline bool waitFor(EditorSession& s, const std::function<bool()>& test, double seconds = 30)
{
	return screen_looks::waitFor(s, test, seconds);
}

//! Grabs until the area differs from `before` in at least `pixels` pixels.
inline bool waitChanged(EditorSession& s, const Area& a, const std::vector<SColor>& before, int pixels,
	double seconds = 30)
{
	return waitFor(s, [&] { return differing(look(s, a, 2), before) >= pixels; }, seconds);
}

//! Grabs until the area looks as it did (at most `pixels` pixels apart).
inline bool waitSame(EditorSession& s, const Area& a, const std::vector<SColor>& earlier, int pixels = 4,
	int step = 2, double seconds = 30)
{
	return waitFor(s, [&] { return differing(look(s, a, step), earlier) <= pixels; }, seconds);
}

//! The area once two grabs a moment apart agree: the frames of a stroke just ended
//! may still be arriving.
inline std::vector<SColor> settled(EditorSession& s, const Area& a, int step = 2, double seconds = 20)
{
	s.grab();
	std::vector<SColor> last = look(s, a, step);
	const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	while (std::chrono::steady_clock::now() < end)
	{
		pause(300);
		s.grab();
		std::vector<SColor> now = look(s, a, step);
		if (differing(now, last) == 0)
			return now;
		last = now;
	}
	return last;
}

//! Keeps a screenshot of the moment under the build's acceptance folder, and says where.
inline std::string evidence(EditorSession& s, const std::string& step)
{
	std::string name;
	for (char c : step)
		name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
	const std::string dir = std::string(VTE_BINARY_DIR) + "/acceptance/screens";
	std::filesystem::create_directories(dir);
	const std::string path = dir + "/" + name + ".png";
	std::filesystem::copy_file(s.screenshot("evidence"), path, std::filesystem::copy_options::overwrite_existing);
	return step + " (screenshot: " + path + ")\n" + s.stderrText();
}

inline std::string num(int v) { return std::to_string(v); }

//! A click in the 3D view: it reads presses once a frame, so the button stays down
//! for a moment, as a person's does.
inline void viewClick(EditorSession& s, Point at, int button = 1)
{
	// no --sync: xdotool would wait for ever for a move to where the pointer already is
	s.xdotool({"mousemove", num(at.x), num(at.y), "mousedown", num(button)});
	pause(150);
	s.xdotool({"mouseup", num(button)});
	pause(100);
}

//! Moves the pointer to its resting place, from wherever it is.
inline void rest(EditorSession& s)
{
	s.xdotool({"mousemove", num(Rest.x - 3), num(Rest.y - 3)});
	s.xdotool({"mousemove", num(Rest.x), num(Rest.y)});
	pause(50);
}

//! Drags a thumb of a scroll bar sideways to the given x.
inline void drag(EditorSession& s, Point from, int toX)
{
	s.xdotool({"mousemove", num(from.x), num(from.y), "sleep", "0.1", "mousedown", "1", "sleep", "0.1",
		"mousemove", num((from.x + toX) / 2), num(from.y), "sleep", "0.1", "mousemove", num(toX), num(from.y),
		"sleep", "0.1", "mouseup", "1"});
	pause(100);
}

//! Replaces the text of an edit box with what the designer types.
inline void typeInto(EditorSession& s, Point box, const std::string& text)
{
	s.click(box.x, box.y);
	s.key("ctrl+a");
	s.type(text);
}

//! Holds a mouse button on the terrain until the area shows a change, and a moment
//! longer, then moves to the resting place.
inline bool stroke(EditorSession& s, Point at, int button, const Area& a, int pixels)
{
	s.grab();
	const std::vector<SColor> before = look(s, a, 2);
	s.xdotool({"mousemove", num(at.x), num(at.y), "mousedown", num(button)});
	const bool seen = waitChanged(s, a, before, pixels, 40);
	pause(1200);
	s.xdotool({"mouseup", num(button)});
	pause(100);
	rest(s);
	return seen;
}

inline bool near(SColor p, SColor q, int tolerance = 30) { return distance(p, q) <= tolerance; }
inline bool greenish(SColor p) { return p.getGreen() > p.getRed() + 15 && p.getGreen() > p.getBlue() + 15; }
inline bool sandy(SColor p) { return p.getRed() > p.getBlue() + 40; }
inline bool redLine(SColor p) { return p.getRed() > 180 && p.getGreen() < 70 && p.getBlue() < 70; }
inline bool white(SColor p) { return p.getRed() > 215 && p.getGreen() > 215 && p.getBlue() > 215; }
//! Whether the tool bar's button shows its tool in use: framed in gold. The frame is
//! drawn with the view of the same frame, so the view shown beside it is the tool's.
inline bool shownInUse(const EditorSession& s, Point button)
{
	const auto gold = [](SColor p) {
		return p.getRed() > 180 && p.getGreen() > 140 && p.getBlue() < 90 && p.getRed() > p.getGreen();
	};
	return count(s, around(button, 20), gold, 1) > 100;
}
//! Whether the tool bar's button is shown enabled: its icon in colour. Undo and Redo
//! are greyed while they have nothing to do, and the frame that changes them is drawn
//! only once the editor has handled what changed the history (a stroke's release, say).
inline bool shownEnabled(const EditorSession& s, Point button)
{
	return screen_looks::colourful(s, button, 18) > 40;
}

//! Whether the message window stands over the middle of the view.
inline bool messageShown(const EditorSession& s)
{
	auto grey = [](SColor p) {
		return p.getRed() > 100 && std::abs(int(p.getRed()) - int(p.getGreen())) < 8
			&& std::abs(int(p.getGreen()) - int(p.getBlue())) < 8;
	};
	return grey(s.pixel(520, 300)) && grey(s.pixel(760, 420)) && grey(s.pixel(640, 310));
}

//! The last line the editor wrote on standard output beyond `after` that begins
//! with `start`, once there is one and the message window shows; empty after a
//! generous time. (Every message the window shows is written there too.)
inline std::string said(EditorSession& s, const std::string& start, std::size_t after)
{
	std::string line;
	waitFor(s, [&] {
		const std::string out = s.stdoutText();
		for (std::size_t at = out.find(start, after); at != std::string::npos; at = out.find(start, at + 1))
			if (at == 0 || out[at - 1] == '\n')
				line = out.substr(at, out.find('\n', at) - at);
		return !line.empty() && messageShown(s);
	});
	return line;
}

//! "Ok" on the message window, below however many lines it holds.
inline void closeMessage(EditorSession& s)
{
	s.grab();
	int bottom = 360;
	auto grey = [&](int y) {
		const SColor p = s.pixel(515, y);
		return p.getRed() > 150 && std::abs(int(p.getRed()) - int(p.getGreen())) < 12
			&& std::abs(int(p.getRed()) - int(p.getBlue())) < 12;
	};
	while (bottom + 1 < 720 && grey(bottom + 1))
		++bottom;
	s.click(MessageOk.x, bottom - 30);
	ASSERT_TRUE(waitFor(s, [&] { return !messageShown(s); })) << evidence(s, "the message goes");
}

//! Ctrl+Shift+S: "Track exported!", with nothing the track check would name, and
//! the folder written.
inline void exportTrack(EditorSession& s, const std::string& folder)
{
	rest(s);
	const std::size_t before = s.stdoutText().size();
	s.key("ctrl+shift+s");
	const std::string report = said(s, "Track exported", before);
	EXPECT_EQ(report, "Track exported!") << "the track check finds nothing the game would stop at";
	ASSERT_TRUE(TempDir::exists(folder + "/track.b3d")) << evidence(s, "the export is reported");
	ASSERT_NO_FATAL_FAILURE(closeMessage(s));
}

//! "Check track" on the Extra tab; what it said (its line on standard output), once
//! its message is closed again.
inline void checkTrack(EditorSession& s, std::string& verdict)
{
	s.click(ExtraTab.x, ExtraTab.y);
	const std::size_t before = s.stdoutText().size();
	s.click(CheckTrack.x, CheckTrack.y);
	verdict = said(s, "The ", before);
	ASSERT_FALSE(verdict.empty()) << evidence(s, "the track check");
	ASSERT_NO_FATAL_FAILURE(closeMessage(s));
}

//! A new large track from the welcome screen, then seen close up.
inline void newLargeTrack(EditorSession& s, const std::string& name, const std::string& file)
{
	s.click(WelcomeNew.x, WelcomeNew.y);
	typeInto(s, TrackNameBox, name);
	typeInto(s, FileNameBox, file);
	s.click(SizeBox.x, SizeBox.y);
	s.click(SizeLarge.x, SizeLarge.y);
	s.click(CreateTrack.x, CreateTrack.y);
	// it starts seen whole; closer, a large terrain reaches beyond the view on every side
	ASSERT_TRUE(waitFor(s, [&] { return sandy(s.pixel(523, 377)); })) << evidence(s, "the large track shows");
	closeUp(s, 250.f);
	ASSERT_TRUE(waitFor(s, [&] { return sandy(s.pixel(100, 100)) && sandy(s.pixel(1000, 700)); }))
		<< evidence(s, "the large track's terrain fills the view");
}
} // namespace acceptance

#endif
