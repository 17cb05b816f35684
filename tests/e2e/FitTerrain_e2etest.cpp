#include "EditorSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

using irr::video::SColor;

namespace
{
void pause(int ms)
{
	std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A new track from the welcome screen at 1280 x 720 shows its terrain from above at
// (590, 235)-(842, 488), five pixels a unit; the road below runs along y = 360.
const int RoadY = 360, RoadLeft = 615, RoadRight = 820;

//! Pixels along the road's middle line that are not the road's: a new road comes
//! with the data folder's asphalt, a colourless grey, where the ground is sand.
int groundOverTheRoad(EditorSession& s)
{
	s.screenshot("road");
	int covered = 0;
	for (int x = RoadLeft; x <= RoadRight; ++x)
	{
		const SColor p = s.pixel(x, RoadY);
		const int hi = std::max({p.getRed(), p.getGreen(), p.getBlue()});
		const int lo = std::min({p.getRed(), p.getGreen(), p.getBlue()});
		covered += hi - lo <= 16 ? 0 : 1;
	}
	return covered;
}

//! Polls until the count of covered pixels passes the test, for a few seconds.
template <typename Test> int waitFor(EditorSession& s, Test test)
{
	int covered = groundOverTheRoad(s);
	for (int i = 0; i < 40 && !test(covered); ++i)
	{
		pause(150);
		covered = groundOverTheRoad(s);
	}
	return covered;
}
} // namespace

TEST(FitTerrain, AHillAcrossARoadPokesThroughItUntilTheTerrainIsFittedAndUndoBringsItBack)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	// the welcome screen's "New", then the dialog's "Create"
	s.click(702, 512);
	s.click(715, 465);
	ASSERT_FALSE(s.waitForPixel(716, 300, SColor(255, 130, 130, 130), 1)) << "the new terrain shows";

	// the terrain panel's spade, then a ridge of held presses across the road's path
	s.click(1085, 380);
	for (int y = 260; y <= 460; y += 40)
	{
		s.xdotool({"mousemove", "716", std::to_string(y), "mousedown", "1"});
		pause(1200);
		s.xdotool({"mouseup", "1"});
		pause(100);
	}
	// the road tab, a new road, four points on the flat either side of the ridge, done
	s.click(1155, 75);
	s.click(1215, 592);
	for (int x : {610, 650, 780, 825})
		s.click(x, RoadY);
	s.click(1215, 455);
	// the road just laid is still edited, a red frame: Escape lets go of it, and it
	// shows solid
	s.key("Escape");
	s.xdotool({"mousemove", "600", "650"});

	// until the road shows solid: the red frame of an edited road covers the whole
	// line, the solid road only where the ridge crosses it
	const int before = waitFor(s, [](int covered) { return covered > 10 && covered <= (RoadRight - RoadLeft) * 3 / 4; });
	EXPECT_GT(before, 10) << "the ridge hides the road where it crosses it";
	EXPECT_LE(before, (RoadRight - RoadLeft) * 3 / 4) << "and only there";

	// "Fit terrain to road"
	s.click(1150, 327);
	s.xdotool({"mousemove", "600", "650"});
	const int after = waitFor(s, [](int covered) { return covered == 0; });
	EXPECT_EQ(after, 0) << "no ground above the road all along it";

	// one undo takes the whole fitting back
	s.key("ctrl+z");
	const int undone = waitFor(s, [before](int covered) { return covered >= before - 2; });
	EXPECT_GE(undone, before - 2);
	s.key("ctrl+y");
	EXPECT_EQ(waitFor(s, [](int covered) { return covered == 0; }), 0);
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
