#include "CloseUp.h"
#include "EditorSession.h"
#include "ScreenLooks.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace screen_looks;

namespace
{
//! Starts the editor at 1280 x 720 on a copy of the demo data and opens the sample
//! track from the welcome screen's file dialog, in the close-up.
void openSample(EditorSession& s)
{
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	s.click(587, 512); // "Open"
	s.click(537, 321); // vandrel_valley
	s.click(769, 274); // OK
	closeUp(s, 350.f);
}

//! Pixels of the asphalt's dark grey in the strip where the sample's road crosses
//! the start view, on a fresh screenshot.
int asphalt(EditorSession& s)
{
	s.screenshot("road");
	return count(s, {135, 280, 180, 420}, [](SColor p) {
		const int r = p.getRed(), g = p.getGreen(), b = p.getBlue();
		return r < 90 && g < 90 && b < 90 && std::abs(r - g) < 12 && std::abs(g - b) < 12;
	}, 2);
}
} // namespace

// A road picked by a click is shown as the edited road: its mesh turns to wire frame,
// and the ground shows through where the asphalt was.
TEST(Clicks, AClickRightAfterTheMoveSelectsTheRoadUnderIt)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(openSample(s));
	int before = 0;
	for (int i = 0; i < 50 && before < 800; ++i)
		before = asphalt(s);
	ASSERT_GE(before, 800) << "the sample's road crosses the strip";
	s.click(160, 330);
	int after = before;
	for (int i = 0; i < 20 && after > before / 4; ++i)
		after = asphalt(s);
	EXPECT_LT(after, before / 4) << "the road is drawn as the edited road";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
