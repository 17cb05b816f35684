#include "EditorSession.h"
#include "ScreenLooks.h"

#include <gtest/gtest.h>

using namespace screen_looks;

// Every frame renders the scene into the corner indicator's texture first, which ends
// by clearing the window to the grey the user sees behind the 3D view.
TEST(View, TheSceneIsDrawnOnTheBackgroundGreyAndSurvivesADragOverIt)
{
	EditorSession s;
	const std::string data = s.makeDataDir();
	s.writeConfig(EditorSession::configText(data, {800, 600}));
	s.start();
	ASSERT_TRUE(s.waitForWindow()) << s.stdoutText() << s.stderrText();
	EXPECT_TRUE(s.waitForPixel(150, 300, SColor(255, 130, 130, 130))) << s.stderrText();
	// a middle-button drag out of the view wraps the cursor instead of losing the drag
	s.xdotool({"mousemove", "300", "300", "mousedown", "2", "mousemove", "790", "300", "mouseup", "2"});
	s.click(300, 300);
	EXPECT_TRUE(s.waitForPixel(100, 580, SColor(255, 130, 130, 130)));
	EXPECT_TRUE(s.running());
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
	// without the data folder's model the corner stays empty, and the user is told why
	EXPECT_NE(s.stderrText().find("indicator.b3d"), std::string::npos) << s.stderrText();
}

namespace
{
//! Pixels of the corner square that are neither the background grey nor black.
int colouredPixels(const EditorSession& s, int left, int top, int size)
{
	return count(s, {left, top, left + size, top + size}, [](SColor p) {
		const int r = p.getRed(), g = p.getGreen(), b = p.getBlue();
		return r != g || g != b;
	}, 2);
}
} // namespace

TEST(View, TheDemoDataStartsTheEditorWithItsOrientationModelInTheCorner)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	s.screenshot("demo");
	// the corner square of a 1280 x 720 window: 256 x 256 at the bottom left
	EXPECT_GT(colouredPixels(s, 0, 464, 256), 50) << "the three coloured axes are drawn";
	EXPECT_EQ(colouredPixels(s, 250, 60, 200), 0) << "an empty scene elsewhere";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
	EXPECT_EQ(s.stderrText().find("indicator.b3d"), std::string::npos) << s.stderrText();
	EXPECT_EQ(s.stderrText().find("Could not"), std::string::npos) << s.stderrText();
}

TEST(View, ANewTrackFromTheWelcomeScreenShowsItsTerrain)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	EXPECT_EQ(colouredPixels(s, 60, 60, 400), 0) << "no track yet: only the background";
	// the welcome screen sits at (490, 260): its "New" button, then the dialog's "Create"
	s.click(702, 512);
	s.click(715, 465);
	EXPECT_TRUE(waitFor(s, [&] { return colouredPixels(s, 600, 250, 200) > 5000; }, 20, "terrain"))
		<< "the new track's sandy terrain fills the view";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

TEST(View, TheSampleTrackOpensFromTheWelcomeScreensFileDialog)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	s.click(587, 512); // the welcome screen's "Open": the file dialog opens in editor/maps
	s.click(537, 321); // its only track, vandrel_valley
	s.click(769, 274); // OK
	int grass = 0;
	for (int i = 0; i < 50 && grass < 2000; ++i)
	{
		s.screenshot("sample");
		grass = count(s, {0, 0, 1280, 720},
			[](SColor p) { return p.getGreen() > p.getRed() + 20 && p.getGreen() > p.getBlue() + 20; }, 8);
	}
	EXPECT_GE(grass, 2000) << "the sample's grassy valley fills the view";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
	EXPECT_EQ(s.stderrText().find("Warning"), std::string::npos) << s.stderrText();
}
