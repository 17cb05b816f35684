// Reshaping a road's outline in the real editor: what the cross-section editor shows,
// its buttons, dragging, mirroring and snapping, and what reaches the track's files.
#include "B3DFile.h"
#include "EditorSession.h"
#include "ScreenLooks.h"
#include "ToolBoxSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using irr::video::SColor;

namespace
{
const SColor Red(255, 255, 0, 0);
const SColor Blue(255, 0, 0, 255);
const SColor Green(255, 0, 255, 0);
const SColor Grey(255, 130, 130, 130);
const SColor WholeLine(255, 0, 135, 160);
const SColor GridLine(255, 100, 100, 100);

bool same(const SColor& a, const SColor& b)
{
	return a.color == b.color;
}

//! The editor in a window of W x H on a copy of the demo data, with a new track
//! whose road "RoadMesh_1" has three points, the road panel shown.
class CrossSectionSession
{
public:
	CrossSectionSession(int width, int height) : W(width), H(height) {}

	void start()
	{
		ASSERT_NO_FATAL_FAILURE(s.startOnDemoData(irr::core::dimension2du(W, H)));
		s.click(W / 2 + 62, H / 2 + 152); // the welcome screen's "New"
		s.click(W / 2 + 65, H / 2 + 105); // the new-track dialog's "Create"
		s.click(W - 125, 75); // the road tab
	}
	//! Creates a road and places three points across the new track's terrain, then
	//! stops placing. The start view shows the terrain's centre 15 units right of the
	//! window's middle, 250 units across the window.
	void makeRoad()
	{
		s.click(W - 65, 592); // "Create New Road Mesh": placing its points begins
		const int centre = W / 2 + 15 * W / 250, half = 25 * W / 250;
		for (int x : {centre - half / 2, centre, centre + half / 3})
			s.click(x, H / 2);
		s.click(centre, H / 2, 3); // a right click ends the placing
		// the road stays edited, its red frame and markers in view: Escape lets go of it
		s.key("Escape");
	}
	void crossSectionButton() { s.click(W - 165, 520); }

	//! Pixels to a unit of the outline; the origin sits a tenth of the width left of the middle.
	double scale() const { return W / 10.0; }
	int sx(double x) const { return static_cast<int>(W / 2.0 + (-1.0 - x) * scale()); }
	int sy(double y) const { return static_cast<int>(H / 2.0 - y * scale()); }
	SColor at(double x, double y) const { return s.pixel(sx(x), sy(y)); }
	//! A sphere of the colour at (x, y): four pixels around its centre have it, which
	//! the outline's one-pixel lines through the centre can't give.
	bool sphere(double x, double y, const SColor& colour) const
	{
		// half a sphere's radius off its centre, both ways: well inside it
		const int d = std::max(1, static_cast<int>(0.025 * scale()));
		return same(s.pixel(sx(x) - d, sy(y) - d), colour) && same(s.pixel(sx(x) + d, sy(y) - d), colour)
			&& same(s.pixel(sx(x) - d, sy(y) + d), colour) && same(s.pixel(sx(x) + d, sy(y) + d), colour);
	}
	//! Looks at the screen until a sphere of the colour is at (x, y).
	bool waitFor(double x, double y, const SColor& colour, double seconds = 10)
	{
		return screen_looks::waitFor(s, [&] { return sphere(x, y, colour); }, seconds);
	}
	//! Button k (0 to 7, in ID order) in the one-row layout of windows 700 pixels and wider.
	irr::core::position2di button(int k) const
	{
		const double g = (W - 700) / 9.0;
		return irr::core::position2di(static_cast<int>(g + 25 + k * (g + 50)) + 25, H - 75);
	}
	void press(int k)
	{
		const irr::core::position2di b = button(k);
		s.click(b.X, b.Y);
	}
	//! Selects the sphere at (x, y) with a click and moves it with Shift+G and the mouse
	//! to (x + dx, y + dy) in steps, confirming with a click. (With alignment on, one
	//! step: a snap between steps would move the point's start.)
	void drag(double x, double y, int dx, int dy, int steps = 4)
	{
		s.click(sx(x), sy(y));
		s.key("shift+g");
		for (int i = 1; i <= steps; ++i)
		{
			s.xdotool({"mousemove", "--sync", std::to_string(sx(x) + dx * i / steps),
				std::to_string(sy(y) + dy * i / steps)});
			s.xdotool({"sleep", "0.05"});
		}
		s.click(sx(x) + dx, sy(y) + dy);
	}
	//! Pixels of the colour within the square of the given half side around (x, y).
	int count(int cx, int cy, int half, const SColor& colour) const
	{
		return screen_looks::count(s, {cx - half, cy - half, cx + half + 1, cy + half + 1},
			[&](SColor p) { return same(p, colour); }, 1);
	}
	//! Red or blue sphere pixels over the whole view left of the tool box.
	int spherePixels() const
	{
		return screen_looks::count(s, {0, 50, W - 250, H - 110}, [](SColor p) { return same(p, Red) || same(p, Blue); }, 1);
	}
	//! Pixels of the corner's orientation view, above the buttons, that are neither
	//! the background nor grid lines.
	int cornerOtherThanGrid() const
	{
		const int side = 2 * (W / 10);
		return screen_looks::count(s, {0, H - side, side, H - 100},
			[](SColor p) { return !same(p, Grey) && !same(p, WholeLine) && !same(p, GridLine); }, 1);
	}
	void stop()
	{
		s.closeWindow();
		EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
	}

	EditorSession s;
	const int W, H;
};

const double Xs[6] = {-5.0 / 6, -0.5, -1.0 / 6, 1.0 / 6, 0.5, 5.0 / 6};

//! The 32-bit floats of an outline, as the track file stores them.
std::string outlineBytes(const std::vector<std::pair<float, float>>& points)
{
	std::string bytes;
	auto put = [&](const void* p) { bytes.append(static_cast<const char*>(p), 4); };
	const unsigned count = static_cast<unsigned>(points.size());
	put(&count);
	for (const auto& p : points)
	{
		put(&p.first);
		put(&p.second);
	}
	return bytes;
}

//! The highest vertex of the exported road (the second node, after the terrain).
float roadTop(const std::string& b3dPath)
{
	B3DFile file;
	if (!file.read(b3dPath) || file.nodes.size() < 2)
		return NAN;
	float top = -1e9f;
	for (const B3DFile::Vertex& v : file.nodes[1].vertices)
		top = std::max(top, v.pos[1]);
	return top;
}
} // namespace

TEST(CrossSection, OpensOnARoadWithTwelveRedSpheresTheOriginAndTheGridButNotOnTheDriveLine)
{
	CrossSectionSession c(1280, 720);
	ASSERT_NO_FATAL_FAILURE(c.start());
	EditorSession& s = c.s;
	// a new track edits its drive line, which has no outline
	c.crossSectionButton();
	s.screenshot("drive-line");
	EXPECT_EQ(c.spherePixels(), 0) << "nothing opens for the drive line";
	EXPECT_GT(c.cornerOtherThanGrid(), 20) << "the orientation view is in the corner";

	c.makeRoad();
	c.crossSectionButton();
	ASSERT_TRUE(c.waitFor(Xs[0], 0.5, Red)) << s.stderrText();
	s.screenshot("opened");
	for (double x : Xs)
		for (double y : {0.5, -0.5})
			EXPECT_TRUE(c.sphere(x, y, Red)) << x << ", " << y;
	EXPECT_TRUE(same(c.at(0, 0), Green)) << "the origin marker";
	EXPECT_GT(c.count(c.sx(2.6), c.sy(1.0), 2, WholeLine), 0) << "the line at y = 1";
	EXPECT_GT(c.count(c.sx(2.6), c.sy(0.75), 2, GridLine), 0) << "the line at y = 3/4";
	EXPECT_GT(c.spherePixels(), 12 * 20);
	EXPECT_EQ(c.cornerOtherThanGrid(), 0) << "the orientation view is hidden";

	c.press(7); // "Leave without save"
	int left = -1;
	for (int i = 0; i < 50 && left != 0; ++i)
	{
		s.screenshot("left");
		left = c.spherePixels();
	}
	EXPECT_EQ(left, 0) << "the spheres are gone";
	EXPECT_GT(c.cornerOtherThanGrid(), 20) << "the orientation view is back";
	c.stop();
}

TEST(CrossSection, PointButtonsRemoveFourDownToFourAndAddFourStartsFromTheDefault)
{
	CrossSectionSession c(1280, 720);
	ASSERT_NO_FATAL_FAILURE(c.start());
	EditorSession& s = c.s;
	c.makeRoad();
	c.crossSectionButton();
	ASSERT_TRUE(c.waitFor(0.5, 0.5, Red)) << s.stderrText();
	c.drag(0.5, 0.5, -64, -64); // half a unit toward +x and up
	ASSERT_TRUE(c.waitFor(1.0, 1.0, Red));
	s.screenshot("reshaped");
	EXPECT_FALSE(c.sphere(0.5, 0.5, Red));

	c.press(3); // "Add 4 points": the 16-point default, the reshaping gone
	ASSERT_TRUE(c.waitFor(0.875, 0.5, Red));
	s.screenshot("sixteen");
	for (int i = 0; i < 8; ++i)
		for (double y : {0.5, -0.5})
			EXPECT_TRUE(c.sphere(i / 4.0 - 0.875, y, Red)) << i << ", " << y;
	EXPECT_FALSE(c.sphere(1.0, 1.0, Red));

	c.press(4); // "Remove 4 points", three times: 12, 8, 4
	ASSERT_TRUE(c.waitFor(5.0 / 6, 0.5, Red));
	c.press(4);
	ASSERT_TRUE(c.waitFor(0.75, 0.5, Red));
	c.press(4);
	ASSERT_TRUE(c.waitFor(-0.5, -0.5, Red));
	s.screenshot("four");
	const int four = c.spherePixels();
	for (double x : {-0.5, 0.5})
		for (double y : {0.5, -0.5})
			EXPECT_TRUE(c.sphere(x, y, Red)) << x << ", " << y;
	EXPECT_FALSE(c.sphere(0.75, 0.5, Red));
	c.press(4); // a fourth time: four points are the least
	s.xdotool({"sleep", "0.3"});
	s.screenshot("still-four");
	EXPECT_EQ(c.spherePixels(), four);
	c.stop();
}

TEST(CrossSection, SymmetryMirrorsADraggedPointAndAlignmentSnapsToTheGrid)
{
	CrossSectionSession c(1280, 720);
	ASSERT_NO_FATAL_FAILURE(c.start());
	EditorSession& s = c.s;
	c.makeRoad();
	c.crossSectionButton();
	ASSERT_TRUE(c.waitFor(0.5, 0.5, Red)) << s.stderrText();

	c.press(5); // symmetry on: the left quarters, at negative x, turn blue
	ASSERT_TRUE(c.waitFor(-5.0 / 6, 0.5, Blue));
	for (double y : {0.5, -0.5})
	{
		for (double x : {-5.0 / 6, -0.5, -1.0 / 6})
			EXPECT_TRUE(c.sphere(x, y, Blue)) << x << ", " << y;
		for (double x : {5.0 / 6, 0.5, 1.0 / 6})
			EXPECT_TRUE(c.sphere(x, y, Red)) << x << ", " << y;
	}
	c.drag(0.5, 0.5, -64, 0); // point 4 to x = 1: point 1 follows to x = -1
	ASSERT_TRUE(c.waitFor(-1.0, 0.5, Blue));
	s.screenshot("mirrored");
	EXPECT_TRUE(c.sphere(1.0, 0.5, Red));
	EXPECT_FALSE(c.sphere(-0.5, 0.5, Blue));
	c.drag(-1.0, 0.5, 0, 64); // point 1 itself goes back to its mirror place
	s.xdotool({"sleep", "0.2"});
	s.screenshot("mirror-kept");
	EXPECT_TRUE(c.sphere(-1.0, 0.5, Blue));
	EXPECT_FALSE(c.sphere(-1.0, 0.0, Blue));

	// the grid button: each of its three states has its own icon; the grid goes in the third
	s.xdotool({"mousemove", "600", "150"});
	s.screenshot("grid-1");
	std::vector<SColor> icons[4];
	auto iconNow = [&](int state) {
		s.xdotool({"mousemove", "600", "150"}); // no tooltip over the button
		s.xdotool({"sleep", "0.2"});
		s.screenshot("grid-" + std::to_string(state));
		const irr::core::position2di b = c.button(0);
		icons[state] = screen_looks::look(s, screen_looks::around({b.X, b.Y}, 20), 1);
	};
	iconNow(0);
	c.press(0); // grid and alignment
	iconNow(1);
	c.press(0); // nothing
	iconNow(2);
	EXPECT_EQ(c.count(c.sx(2.6), c.sy(1.0), 2, WholeLine), 0) << "no grid";
	c.press(0); // the grid alone, as at the start
	iconNow(3);
	EXPECT_GT(c.count(c.sx(2.6), c.sy(1.0), 2, WholeLine), 0);
	EXPECT_TRUE(icons[0] != icons[1] && icons[1] != icons[2] && icons[0] != icons[2]);
	EXPECT_TRUE(icons[3] == icons[0]);

	// density: a line at 1/8 once the grid is twice as dense
	EXPECT_EQ(c.count(c.sx(2.6), c.sy(0.125), 1, GridLine), 0);
	c.press(1);
	s.xdotool({"sleep", "0.2"});
	s.screenshot("dense");
	EXPECT_GT(c.count(c.sx(2.6), c.sy(0.125), 1, GridLine), 0);
	c.press(2);

	// alignment on, spacing 1/4: 0.37 goes down to 0.25, 0.38 up to 0.5
	c.press(0);
	ASSERT_TRUE(c.waitFor(0.75, 0.5, Red, 3)) << "5/6 snaps to 3/4 at once";
	c.drag(0.25, 0.5, 0, 17, 1); // 0.5 - 17/128 = 0.367
	EXPECT_TRUE(c.waitFor(0.25, 0.25, Red, 2));
	c.drag(0.75, 0.5, 0, 15, 1); // 0.5 - 15/128 = 0.383
	s.xdotool({"sleep", "0.6"});
	s.screenshot("snapped");
	EXPECT_TRUE(c.sphere(0.75, 0.5, Red));
	EXPECT_FALSE(c.sphere(0.75, 0.383, Red));
	c.stop();
}

TEST(CrossSection, SaveAndLeaveIsOneUndoStepThatReachesTheTrackFileAndTheExport)
{
	CrossSectionSession c(1280, 720);
	ASSERT_NO_FATAL_FAILURE(c.start());
	EditorSession& s = c.s;
	const std::string trackFile = s.dataDir() + "editor/maps/file_name";
	const std::string b3d = s.dataDir() + "tracks/file_name/track.b3d";
	auto saveAndExport = [&](const std::string& name) {
		toolbox_steps::answerReport(s, "ctrl+s");
		// the export's report lists the track check's findings (no drive line, no
		// checklines), so its "Ok" is found below them
		toolbox_steps::answerReport(s, "ctrl+shift+s");
		s.screenshot(name);
	};
	c.makeRoad();
	saveAndExport("before");
	const std::string before = TempDir::read(trackFile);
	// the default outline's top edge is half a unit above the spline
	const float base = roadTop(b3d);
	ASSERT_TRUE(std::isfinite(base)) << "track.b3d holds the terrain and the road: " << s.stderrText();
	// with alignment on every point lies on the grid, so the outline's numbers are exact
	c.crossSectionButton();
	ASSERT_TRUE(c.waitFor(0.5, 0.5, Red)) << s.stderrText();
	c.press(0);
	ASSERT_TRUE(c.waitFor(0.75, 0.5, Red, 3));
	c.drag(0.5, 0.5, 0, -64, 1); // point 4 up to y = 1
	ASSERT_TRUE(c.waitFor(0.5, 1.0, Red, 3));
	const std::vector<std::pair<float, float>> reshaped = {{-0.75f, 0.5f}, {-0.5f, 0.5f}, {-0.25f, 0.5f},
		{0.25f, 0.5f}, {0.5f, 1.f}, {0.75f, 0.5f}, {0.75f, -0.5f}, {0.5f, -0.5f}, {0.25f, -0.5f},
		{-0.25f, -0.5f}, {-0.5f, -0.5f}, {-0.75f, -0.5f}};
	const std::string reshapedBytes = outlineBytes(reshaped);

	c.press(7); // "Leave without save"
	saveAndExport("left");
	EXPECT_EQ(TempDir::read(trackFile), before) << "the road keeps its outline";
	EXPECT_NEAR(roadTop(b3d), base, 0.01f) << "and its mesh";

	c.crossSectionButton();
	ASSERT_TRUE(c.waitFor(0.75, 0.5, Red, 3)) << "alignment is still on";
	c.drag(0.5, 0.5, 0, -64, 1);
	ASSERT_TRUE(c.waitFor(0.5, 1.0, Red, 3));
	c.press(6); // "Save and Leave"
	saveAndExport("saved");
	EXPECT_NE(TempDir::read(trackFile).find(reshapedBytes), std::string::npos) << "the new outline is saved";
	EXPECT_NEAR(roadTop(b3d), base + 0.5f, 0.01f) << "and exported";

	s.key("ctrl+z");
	saveAndExport("undone");
	EXPECT_EQ(TempDir::read(trackFile).find(reshapedBytes), std::string::npos);
	EXPECT_NEAR(roadTop(b3d), base, 0.01f);
	s.key("ctrl+y");
	saveAndExport("redone");
	EXPECT_NE(TempDir::read(trackFile).find(reshapedBytes), std::string::npos);
	EXPECT_NEAR(roadTop(b3d), base + 0.5f, 0.01f);
	c.stop();
}

// Below 700 pixels the buttons go into two rows of four in the 3D view left of the
// tool box; each of the eight still answers a click.
TEST(CrossSection, ANarrowWindowKeepsAllEightButtonsOnScreenAndClickable)
{
	CrossSectionSession c(640, 720);
	ASSERT_NO_FATAL_FAILURE(c.start());
	EditorSession& s = c.s;
	// two rows of four 50-pixel buttons 38 pixels apart in the 390 pixels left of the
	// tool box, the lower row ending 50 above the bottom
	auto press = [&](int k) { s.click(38 + (k % 4) * 88 + 25, (k < 4 ? 560 : 620) + 25); };
	c.makeRoad();
	c.crossSectionButton();
	ASSERT_TRUE(c.waitFor(5.0 / 6, 0.5, Red)) << s.stderrText();
	s.screenshot("narrow");
	// every button shows: its face differs from the background behind it
	for (int k = 0; k < 8; ++k)
	{
		const int x = 38 + (k % 4) * 88 + 25, y = (k < 4 ? 560 : 620) + 25;
		EXPECT_FALSE(same(s.pixel(x - 22, y - 22), Grey) && same(s.pixel(x + 22, y + 22), Grey)) << k;
	}

	press(1); // denser: a line at 1/8
	s.xdotool({"sleep", "0.2"});
	s.screenshot("narrow-dense");
	EXPECT_GT(c.count(c.sx(2.6), c.sy(0.125), 1, GridLine), 0);
	press(2); // back
	s.xdotool({"sleep", "0.2"});
	s.screenshot("narrow-sparse");
	EXPECT_EQ(c.count(c.sx(2.6), c.sy(0.125), 1, GridLine), 0);
	press(0); // grid and alignment: 5/6 snaps to 3/4
	EXPECT_TRUE(c.waitFor(0.75, 0.5, Red, 3));
	press(0);
	press(0);
	press(3); // 16 points
	EXPECT_TRUE(c.waitFor(0.875, 0.5, Red, 3));
	press(4); // back to 12
	EXPECT_TRUE(c.waitFor(5.0 / 6, 0.5, Red, 3));
	press(5); // symmetry
	EXPECT_TRUE(c.waitFor(-5.0 / 6, 0.5, Blue, 3));
	press(6); // "Save and Leave" closes the editor
	s.xdotool({"sleep", "0.3"});
	s.screenshot("narrow-saved");
	EXPECT_EQ(c.spherePixels(), 0);
	c.crossSectionButton();
	EXPECT_TRUE(c.waitFor(5.0 / 6, 0.5, Red, 3));
	press(7); // "Leave without save"
	s.xdotool({"sleep", "0.3"});
	s.screenshot("narrow-left");
	EXPECT_EQ(c.spherePixels(), 0);
	c.stop();
}
