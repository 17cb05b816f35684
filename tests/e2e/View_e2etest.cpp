#include "EditorSession.h"

#include <gtest/gtest.h>

using irr::video::SColor;

// Every frame renders the scene into the corner indicator's texture first, which ends
// by clearing the window to the grey the user sees behind the 3D view.
TEST(View, TheSceneIsDrawnOnTheBackgroundGreyAndSurvivesADragOverIt)
{
	EditorSession s;
	const std::string data = s.makeDataDir();
	s.writeConfig("<config>\n  <data_dir path=\"" + data
		+ "\" />\n  <res x=\"800\" y=\"600\" />\n</config>\n");
	s.start();
	ASSERT_TRUE(s.waitForWindow()) << s.stdoutText() << s.stderrText();
	EXPECT_TRUE(s.waitForPixel(400, 300, SColor(255, 130, 130, 130))) << s.stderrText();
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
