#include "CloseUp.h"
#include "EditorSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using irr::video::SColor;

// The sample opened from the welcome screen at 1280 x 720: the road's white lane
// markings show only when the scene's light reaches upward faces (lit by the
// ambient term alone the asphalt and its markings draw dark grey).
TEST(Lighting, TheSampleRoadsLaneMarkingsShowInTheTopDownView)
{
	EditorSession s;
	s.writeRecent("vandrel_valley");
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	s.click(560, 318);
	s.click(640, 470);
	closeUp(s, 350.f);
	int white = 0;
	for (int attempt = 0; attempt < 50 && white < 80; ++attempt)
	{
		std::this_thread::sleep_for(std::chrono::milliseconds(200));
		s.screenshot("sample");
		white = 0;
		// the 3D view, less the corner view
		for (int y = 60; y < 710; y += 2)
			for (int x = 0; x < 1020; x += 2)
			{
				if (x < 260 && y > 460)
					continue;
				const SColor p = s.pixel(x, y);
				const int r = p.getRed(), g = p.getGreen(), b = p.getBlue();
				white += r > 200 && g > 200 && b > 200 && std::abs(r - b) < 25 ? 1 : 0;
			}
	}
	EXPECT_GE(white, 80) << "neutral white pixels of the markings in the view";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
