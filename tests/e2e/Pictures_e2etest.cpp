// The editor's main screens as a designer first meets them, each checked on screen;
// with $VTE_PICTURES_DIR set the screenshots are kept there (the README's pictures).
#include "CloseUp.h"
#include "EditorSession.h"
#include "Pictures.h"
#include "ScreenLooks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

using namespace screen_looks;

namespace
{
const SColor Grey(255, 130, 130, 130);
const SColor Red(255, 255, 0, 0);
const SColor Blue(255, 0, 0, 255);
// at 1280 x 720 the 3D view ends where the tool box begins
const Area View{0, 50, 1030, 720};

bool near(SColor a, SColor b, int tolerance = 2)
{
	return std::abs(int(a.getRed()) - int(b.getRed())) <= tolerance
		&& std::abs(int(a.getGreen()) - int(b.getGreen())) <= tolerance
		&& std::abs(int(a.getBlue()) - int(b.getBlue())) <= tolerance;
}
bool neutral(SColor p, int tolerance = 0) { return near(p, SColor(255, p.getRed(), p.getRed(), p.getRed()), tolerance); }
bool greenish(SColor p) { return p.getGreen() > p.getRed() + 20 && p.getGreen() > p.getBlue() + 20; }
//! the dark grey of the sample's asphalt
bool asphalt(SColor p) { return neutral(p, 12) && p.getRed() > 30 && p.getRed() < 100; }
//! The selection's yellow, in which selected points show their boxes.
bool selectionYellow(SColor p) { return p.getRed() > 235 && p.getGreen() > 180 && p.getBlue() < 90; }

//! Polls screenshots named `name` until two in a row show the same view: what the
//! camera was told has been drawn. False after about ten seconds.
bool settle(EditorSession& s, const std::string& name)
{
	std::vector<SColor> last;
	for (int i = 0; i < 50; ++i)
	{
		std::this_thread::sleep_for(std::chrono::milliseconds(200));
		s.screenshot(name);
		const std::vector<SColor> now = look(s, View, 16);
		if (now == last)
			return true;
		last = now;
	}
	return false;
}

//! Takes the last screenshot named `shot`, the one that passed its checks, as the picture `name`.
void keep(EditorSession& s, const std::string& shot, const std::string& name)
{
	EXPECT_TRUE(keepPicture(s.root() / (shot + ".png"), name)) << name;
}

//! Where the mouse rests for a picture: the tool box's empty corner, no tooltip, no brush.
void restTheMouse(const EditorSession& s) { s.xdotool({"mousemove", "1150", "712"}); }

//! The welcome screen of an editor started on a copy of the demo data whose recent
//! list holds the sample.
void startAtTheWelcomeScreen(EditorSession& s)
{
	s.writeRecent("vandrel_valley");
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	restTheMouse(s);
	// the grey view around the welcome window, and the sample's name in its list
	ASSERT_TRUE(waitFor(s, [&] {
		const int text = count(s, {515, 312, 615, 330}, [](SColor p) { return p.getRed() < 100; }, 1);
		return near(s.pixel(100, 300), Grey) && s.pixel(640, 275).getRed() > 180 && text > 30;
	}, 20, "welcome")) << s.stderrText();
}

//! Opens the sample from the welcome screen's recent list: its first row, "Open Selected".
void openTheSample(EditorSession& s)
{
	s.click(560, 318);
	s.click(640, 470);
	restTheMouse(s);
	ASSERT_TRUE(waitFor(s, [&] { return count(s, View, greenish, 8) > 3000; }, 20, "sample")) << "the sample's grass";
}

//! From the sample's start view, which shows all of it, closer: its whole loop and
//! the grey beyond the terrain's left edge, 420 units across the window.
void zoomOverTheSample(EditorSession& s)
{
	zoomFromTheStart(s, 350.f, 420.f, 685.7f, 360.f);
	restTheMouse(s);
	ASSERT_TRUE(waitFor(s, [&] { return near(s.pixel(60, 400), Grey) && near(s.pixel(60, 200), Grey); }, 20, "sample"))
		<< "zoomed out beyond the terrain's edge";
	ASSERT_TRUE(settle(s, "sample"));
}
} // namespace

TEST(Pictures, TheWelcomeScreenListsTheSampleAndOpensItSeenFromAbove)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(startAtTheWelcomeScreen(s));
	keep(s, "welcome", "welcome");

	ASSERT_NO_FATAL_FAILURE(openTheSample(s));
	// it opens seen whole from above, with the grey beyond its edges
	ASSERT_TRUE(waitFor(s, [&] { return near(s.pixel(60, 400), Grey) && near(s.pixel(1000, 200), Grey); }, 20, "sample"));
	ASSERT_TRUE(settle(s, "sample"));
	// grass all round, and the road's asphalt as a ring through it (the terrain is some
	// 590 pixels square, a sample of 21,000 pixels at every fourth one)
	EXPECT_GT(count(s, View, greenish, 4), 12000);
	EXPECT_GT(count(s, View, asphalt, 4), 500);
	keep(s, "sample", "sample-from-above");
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

namespace
{
//! The two patches of grass painted, one inside the loop and one right of it.
const Area FirstPatch{440, 290, 571, 366}, SecondPatch{820, 270, 861, 431};

//! Pixels of the patch, every fourth, that changed since `before`: ground types
//! differ by far more than the grass's own grain.
int changed(const EditorSession& s, const std::vector<SColor>& before, const Area& patch)
{
	return differing(before, look(s, patch, 4), 60);
}

//! A held press dragged in steps from (x0, y0) to (x1, y1).
void stroke(const EditorSession& s, int x0, int y0, int x1, int y1)
{
	s.xdotool({"mousemove", std::to_string(x0), std::to_string(y0), "mousedown", "1"});
	for (int i = 1; i <= 12; ++i)
	{
		s.xdotool({"mousemove", std::to_string(x0 + (x1 - x0) * i / 12), std::to_string(y0 + (y1 - y0) * i / 12)});
		s.xdotool({"sleep", "0.08"});
	}
	s.xdotool({"mouseup", "1"});
}
} // namespace

TEST(Pictures, TwoGroundTypesPaintedOnTheSampleWithTheTerrainPanel)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(startAtTheWelcomeScreen(s));
	ASSERT_NO_FATAL_FAILURE(openTheSample(s));
	ASSERT_NO_FATAL_FAILURE(zoomOverTheSample(s));
	const std::vector<SColor> first = look(s, FirstPatch, 4), second = look(s, SecondPatch, 4);

	// the panel's "Hard Brush", then ground type 3 in a stroke across the grass inside
	// the loop, ground type 1 in another
	s.click(1150, 475);
	s.click(1185, 275);
	stroke(s, 450, 300, 560, 355);
	s.click(1065, 275);
	stroke(s, 840, 280, 840, 420);
	// the brush's outline where the mouse rests, on the grass
	s.xdotool({"mousemove", "700", "500"});
	EXPECT_TRUE(waitFor(s, [&] { return changed(s, first, FirstPatch) > 150 && changed(s, second, SecondPatch) > 150; },
		20, "painted"))
		<< changed(s, first, FirstPatch) << " and " << changed(s, second, SecondPatch);
	keep(s, "painted", "terrain-painting");
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

namespace
{
//! From the sample's start view to its road's left bend in the middle of the view
//! (Shift and a middle drag), closer.
void closeOnTheBend(EditorSession& s)
{
	closeUp(s, 350.f);
	s.xdotool({"mousemove", "200", "400", "keydown", "shift", "mousedown", "2"});
	for (int x = 220; x <= 500; x += 20)
		s.xdotool({"mousemove", std::to_string(x), "400", "sleep", "0.05"});
	s.xdotool({"mouseup", "2", "keyup", "shift"});
	// the wheel zooms toward the cursor: at the window's middle, the view closes in on
	// it, a notch to some 210 units across
	s.xdotool({"mousemove", "640", "360", "click", "--repeat", "1", "--delay", "30", "4"});
	restTheMouse(s);
}

//! Red or blue sphere pixels over the view left of the tool box.
int spherePixels(const EditorSession& s, SColor colour)
{
	return count(s, View, [&](SColor p) { return p.color == colour.color; }, 1);
}
} // namespace

TEST(Pictures, TheSampleRoadEditedWithItsPointsThenItsCrossSection)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(startAtTheWelcomeScreen(s));
	ASSERT_NO_FATAL_FAILURE(openTheSample(s));
	closeOnTheBend(s);
	ASSERT_TRUE(settle(s, "road"));
	ASSERT_TRUE(asphalt(s.pixel(398, 380)) && count(s, View, asphalt, 4) > 2000)
		<< "the road's asphalt runs through the middle: " << count(s, View, asphalt, 4);
	const int asphaltBefore = count(s, View, asphalt, 4);

	// the road tab, the selection tool and a click on the road: it is drawn as a
	// wire frame around its spline, its points selected in their yellow boxes
	const int yellowBefore = count(s, View, selectionYellow, 1);
	s.click(1155, 75);
	s.click(425, 25);
	s.click(398, 380);
	restTheMouse(s);
	EXPECT_TRUE(waitFor(s, [&] {
		return count(s, View, asphalt, 4) < asphaltBefore / 4 && count(s, View, selectionYellow, 1) > yellowBefore + 20;
	}, 20, "road")) << count(s, View, asphalt, 4) << " of " << asphaltBefore << " asphalt, "
		<< count(s, View, selectionYellow, 1) << " yellow after " << yellowBefore;
	keep(s, "road", "road-editing");

	// its cross-section, symmetry on: the red points of one half, the blue of the other
	s.click(1115, 520);
	s.click(686, 645);
	s.xdotool({"mousemove", "640", "700"});
	EXPECT_TRUE(waitFor(s, [&] {
		return spherePixels(s, Red) > 200 && spherePixels(s, Blue) > 100 && near(s.pixel(100, 300), Grey);
	}, 20, "cross-section")) << spherePixels(s, Red) << " red, " << spherePixels(s, Blue) << " blue";
	keep(s, "cross-section", "cross-section");
	s.click(914, 645); // "Leave without save"
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

TEST(Pictures, TheTextureSelectorOpenedFromAGroundType)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(startAtTheWelcomeScreen(s));
	ASSERT_NO_FATAL_FAILURE(openTheSample(s));
	s.click(1125, 312); // "Vary" under ground type 2
	s.xdotool({"mousemove", "400", "700"});
	// the selector's grey window over the band left of the tool box, its pages of
	// thumbnails (nine rows of four at this size) coloured in
	EXPECT_TRUE(waitFor(s, [&] {
		// a thumbnail's middle against the window's grey in the gap left of it
		int shown = 0;
		for (int row = 0; row < 9; ++row)
			for (int column = 0; column < 4; ++column)
			{
				const SColor middle = s.pixel(815 + 60 * column, 155 + 60 * row);
				shown += near(middle, s.pixel(785 + 60 * column, 155 + 60 * row), 10) ? 0 : 1;
			}
		return neutral(s.pixel(800, 72)) && neutral(s.pixel(905, 680)) && shown > 30;
	}, 20, "texture-selector"));
	keep(s, "texture-selector", "texture-selector");
	s.click(905, 701); // "Cancel"
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

TEST(Pictures, TheTrackCheckListsWhatWouldStopTheKarts)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	s.click(702, 512); // the welcome screen's "New"
	s.click(705, 465); // "Create": a small track
	s.click(1155, 75); // the road tab
	s.click(1215, 592); // "Create New Road Mesh": placing its points begins
	for (int x : {660, 715, 770})
		s.click(x, 360);
	s.click(715, 360, 3); // a right click ends the placing
	s.click(1185, 520); // "Attach to DriveLine"
	const std::size_t before = s.stdoutText().size();
	s.click(1205, 75); // the extra tab
	s.click(1155, 452); // "Check track"
	restTheMouse(s);
	// the report on standard output, and the message window grown over the view with it
	EXPECT_TRUE(waitFor(s, [&] {
		return s.stdoutText().find("The track check found", before) != std::string::npos
			&& neutral(s.pixel(515, 200), 12) && s.pixel(515, 200).getRed() > 150;
	}, 20, "track-check")) << s.stdoutText();
	const std::string said = s.stdoutText().substr(before);
	EXPECT_NE(said.find("Road \"RoadMesh_1\" stands"), std::string::npos) << said;
	EXPECT_NE(said.find("no checklines"), std::string::npos) << said;
	keep(s, "track-check", "track-check");
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

namespace
{
//! Whether the editor has reported a scatter on its output.
bool scatterReported(const EditorSession& s)
{
	return s.stdoutText().find("Scattered ") != std::string::npos;
}
} // namespace

TEST(Pictures, ARowOfPinesScatteredAlongTheSampleRoad)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(startAtTheWelcomeScreen(s));
	ASSERT_NO_FATAL_FAILURE(openTheSample(s));
	// the road's left bend in the middle of the view, closer (as for its editing)
	closeOnTheBend(s);
	ASSERT_TRUE(settle(s, "bend"));
	ASSERT_TRUE(asphalt(s.pixel(398, 380))) << "the road runs through the middle";
	const std::vector<SColor> before = look(s, View, 4);

	// the pine tree of the objects panel (its eleventh thumbnail), placing ended at
	// once; the road chosen with a click; the extra panel's scatter at its 10 m on both sides
	s.click(1105, 75);
	s.click(1185, 325);
	s.xdotool({"mousemove", "60", "680", "click", "3"});
	s.click(1155, 75);
	s.click(425, 25);
	s.click(398, 380);
	s.click(1205, 75);
	s.click(1155, 582);
	ASSERT_TRUE(waitFor(s, [&] { return scatterReported(s); }, 30, "scatter")) << s.stdoutText() << s.stderrText();
	// Escape lets go of the road: it is drawn solid again between its two rows
	restTheMouse(s);
	s.key("Escape");
	ASSERT_TRUE(settle(s, "scatter"));
	EXPECT_TRUE(asphalt(s.pixel(398, 380))) << "the road is drawn solid again";
	EXPECT_GT(differing(before, look(s, View, 4), 60), 300) << "the trees stand along the road";
	keep(s, "scatter", "scatter-row");
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
