#include "EditorSession.h"
#include "ScreenLooks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

// The editor draws only when something changes; a text box with the focus still
// changes on its own, its cursor blinking, and must go on being drawn.
TEST(Caret, AFocusedTextBoxsCursorKeepsBlinkingWithNoInput)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	// the terrain panel's upper-limit box, at (1200, 355)-(1240, 375)
	s.click(1230, 365);
	s.xdotool({"mousemove", "600", "650"});
	std::this_thread::sleep_for(std::chrono::milliseconds(1800)); // past the settling after input
	std::set<int> looks;
	for (int shot = 0; shot < 12; ++shot)
	{
		s.screenshot("caret");
		const auto dark = [](irr::video::SColor p) { return p.getRed() < 100; };
		looks.insert(screen_looks::count(s, {1202, 357, 1239, 374}, dark, 1));
		std::this_thread::sleep_for(std::chrono::milliseconds(120));
	}
	EXPECT_GE(looks.size(), 2u) << "the box looks the same in every picture: its cursor stopped";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
