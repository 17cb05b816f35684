// Finding the way in the 3D view, as a designer does it: F brings the whole terrain
// back, the wheel zooms toward what is under the cursor, and the free camera shows
// the track itself.
#include "AcceptanceSteps.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace acceptance;

namespace
{
// the view area of a 1280 x 720 window: left of the tool box, below the tool bar
const Area ViewArea{16, 50, 1031, 705};
// the corner indicator's square covers the view's bottom-left corner
bool underIndicator(int x, int y) { return x < 256 && y >= 464; }

//! The box of the terrain's sandy pixels in the view area, in the last screenshot
//! or grab; empty (right < left) when none shows.
Area terrainBox(const EditorSession& s)
{
	Area box{10000, 10000, -1, -1};
	for (int y = ViewArea.top; y < ViewArea.bottom; y += 2)
		for (int x = ViewArea.left; x < ViewArea.right; x += 2)
			if (!underIndicator(x, y) && sandy(s.pixel(x, y)))
			{
				box.left = std::min(box.left, x);
				box.top = std::min(box.top, y);
				box.right = std::max(box.right, x + 1);
				box.bottom = std::max(box.bottom, y + 1);
			}
	return box;
}

std::string describe(const Area& a)
{
	return "(" + std::to_string(a.left) + ", " + std::to_string(a.top) + ") to (" + std::to_string(a.right)
		+ ", " + std::to_string(a.bottom) + ")";
}

//! The whole terrain in sight, filling the area one way, with background all round.
bool wholeTerrainFramed(const Area& box)
{
	const int areaWidth = ViewArea.right - ViewArea.left, areaHeight = ViewArea.bottom - ViewArea.top;
	const bool inside = box.left > ViewArea.left + 4 && box.top > ViewArea.top + 4
		&& box.right < ViewArea.right - 4 && box.bottom < ViewArea.bottom - 4;
	const bool fills = box.right - box.left > 0.8 * areaWidth || box.bottom - box.top > 0.8 * areaHeight;
	return inside && fills;
}

void newTrack(EditorSession& s, bool large)
{
	s.click(WelcomeNew.x, WelcomeNew.y);
	if (large)
	{
		s.click(SizeBox.x, SizeBox.y);
		s.click(SizeLarge.x, SizeLarge.y);
	}
	s.click(CreateTrack.x, CreateTrack.y);
	ASSERT_TRUE(waitFor(s, [&] { return sandy(s.pixel(523, 377)); })) << "the new track shows";
}

//! `notches` turns of the wheel over the point, one event each (4 is forward).
void wheel(EditorSession& s, Point at, int notches, int button = 4)
{
	std::vector<std::string> args = {"mousemove", std::to_string(at.x), std::to_string(at.y)};
	for (int i = 0; i < notches; ++i)
		args.insert(args.end(), {"click", std::to_string(button)});
	s.xdotool(args);
}

//! A drag with the button held, in small steps as a hand makes it.
void drag(EditorSession& s, Point from, Point to, int button, const std::string& modifier = "")
{
	std::vector<std::string> args;
	if (!modifier.empty())
		args.insert(args.end(), {"keydown", modifier});
	args.insert(args.end(), {"mousemove", std::to_string(from.x), std::to_string(from.y), "mousedown",
		std::to_string(button)});
	for (int i = 1; i <= 10; ++i)
		args.insert(args.end(), {"mousemove", std::to_string(from.x + (to.x - from.x) * i / 10),
			std::to_string(from.y + (to.y - from.y) * i / 10), "sleep", "0.05"});
	args.insert(args.end(), {"mouseup", std::to_string(button)});
	if (!modifier.empty())
		args.insert(args.end(), {"keyup", modifier});
	s.xdotool(args);
	pause(200);
}
} // namespace

TEST(Camera, ANewTrackStartsFramedAndFBringsTheWholeTerrainBackAfterZoomAndPan)
{
	for (const bool large : {false, true})
	{
		SCOPED_TRACE(large ? "large" : "small");
		EditorSession s;
		ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
		ASSERT_NO_FATAL_FAILURE(newTrack(s, large));
		Area box{};
		EXPECT_TRUE(waitFor(s, [&] { return wholeTerrainFramed(box = terrainBox(s)); }))
			<< "a new track starts with its whole terrain in the view: " << describe(box);

		// close in on a corner and pan away from the middle
		wheel(s, {700, 200}, 12);
		drag(s, {500, 300}, {800, 500}, 2, "shift");
		EXPECT_TRUE(waitFor(s, [&] { return !wholeTerrainFramed(box = terrainBox(s)); }))
			<< "zoomed in, the terrain overflows the view: " << describe(box);

		s.key("f");
		EXPECT_TRUE(waitFor(s, [&] { return wholeTerrainFramed(box = terrainBox(s)); }))
			<< "F shows the whole terrain again: " << describe(box);
		EXPECT_NEAR((box.left + box.right) / 2, (ViewArea.left + ViewArea.right) / 2, 12) << describe(box);
		EXPECT_NEAR((box.top + box.bottom) / 2, (ViewArea.top + ViewArea.bottom) / 2, 12) << describe(box);
		s.closeWindow();
		EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
	}
}

TEST(Camera, TheWheelKeepsThePointUnderTheCursorWhereItIsAndScalesTheViewByAShareANotch)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	ASSERT_NO_FATAL_FAILURE(newTrack(s, true));
	Area box{};
	ASSERT_TRUE(waitFor(s, [&] { return wholeTerrainFramed(box = terrainBox(s)); })) << describe(box);
	// the terrain's top-left corner is a point one can find again on screen
	const Point corner{box.left, box.top};
	// in twice (the terrain still inside the view), then out three times; a notch
	// forward shows 85 % of the width, so the terrain grows by 1 / 0.85 on screen
	const int notches[] = {1, 1, -1, -1, -1};
	for (int i = 0; i < 5; ++i)
	{
		SCOPED_TRACE("notch " + std::to_string(i + 1));
		const Area before = box;
		const double width = before.right - before.left;
		const double expected = notches[i] > 0 ? width / 0.85 : width * 0.85;
		wheel(s, corner, 1, notches[i] > 0 ? 4 : 5);
		ASSERT_TRUE(waitFor(s, [&] {
			box = terrainBox(s);
			return std::abs((box.right - box.left) - expected) < 6;
		})) << describe(before) << " became " << describe(box) << ", not " << expected << " wide";
		EXPECT_NEAR(box.left, corner.x, 4) << describe(box);
		EXPECT_NEAR(box.top, corner.y, 4) << describe(box);
	}
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

TEST(Camera, TheFreeCameraStartsOnTheTrackStaysAboveItAndComesBackToItsStart)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	ASSERT_NO_FATAL_FAILURE(newTrack(s, true));
	s.key("c");
	// the sky box shows only in the free camera: the corner above the terrain turns from grey
	const auto grey = [&](Point p) { return distance(s.pixel(p.x, p.y), SColor(255, 130, 130, 130)) < 10; };
	ASSERT_TRUE(waitFor(s, [&] { return !grey({200, 60}) || !grey({900, 60}); })) << "the camera mode shows";
	pause(500);
	s.screenshot("free-camera");
	const std::vector<SColor> start = look(s, ViewArea, 8);
	// the whole terrain the editing view framed is in sight: no edge of the view
	// area cuts it, and it fills a good part of it
	const Area first = terrainBox(s);
	EXPECT_TRUE(first.left > ViewArea.left + 4 && first.top > ViewArea.top + 4 && first.right < ViewArea.right - 4
		&& first.bottom < ViewArea.bottom - 4)
		<< "the free camera starts with the whole terrain in view: " << describe(first);
	EXPECT_GT(first.right - first.left, (ViewArea.right - ViewArea.left) / 2) << describe(first);

	// the terrain fills the view: hiding it changes a third of the area at least
	s.key("t");
	std::vector<SColor> hidden;
	EXPECT_TRUE(waitFor(s, [&] {
		hidden = look(s, ViewArea, 8);
		return differing(start, hidden) > static_cast<int>(start.size()) / 3;
	})) << differing(start, hidden) << " of " << start.size() << " changed";
	s.key("t");
	EXPECT_TRUE(waitFor(s, [&] { return differing(start, look(s, ViewArea, 8)) < static_cast<int>(start.size()) / 50; }))
		<< "the terrain back";

	// turned low, the camera stays above the ground: the terrain still fills the
	// lower half (from beneath it would not be drawn)
	drag(s, {500, 600}, {520, 100}, 1);
	drag(s, {500, 600}, {480, 100}, 1);
	s.screenshot("free-camera-low");
	const Area lowerHalf{ViewArea.left, 400, ViewArea.right, ViewArea.bottom};
	const int sampled = static_cast<int>(look(s, lowerHalf, 8).size());
	EXPECT_GT(count(s, lowerHalf, sandy, 8), sampled / 2) << "the ground below the horizon";
	EXPECT_GT(differing(start, look(s, ViewArea, 8)), static_cast<int>(start.size()) / 10) << "the view turned";

	// End, like "Restore camera state", goes back to the view the free camera started with
	// held a moment, as a hand does: the camera reads the held key once a frame
	s.xdotool({"keydown", "End", "sleep", "0.3", "keyup", "End"});
	EXPECT_TRUE(waitFor(s, [&] { return differing(start, look(s, ViewArea, 8)) < static_cast<int>(start.size()) / 50; }))
		<< "back at the start";
	s.key("c");
	EXPECT_TRUE(waitFor(s, [&] { return wholeTerrainFramed(terrainBox(s)); })) << "the editing view as it was";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
