#include "EditorSession.h"
#include "SavedTrack.h"
#include "ToolBoxSteps.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace toolbox_steps;

namespace
{
const SColor Background(255, 130, 130, 130);

bool isBackground(SColor p)
{
	return distance(p, Background) <= 6;
}

//! What the tool box shows, judged from the last screenshot: the dirt of the first
//! ground button stands for the terrain panel, the banana's yellow for the extra panel.
bool terrainPanelShown(const EditorSession& s)
{
	const SColor p = mean(s, Ground[0], 10, 1);
	return p.getRed() > p.getBlue() + 25 && p.getRed() < 200;
}
bool extraPanelShown(const EditorSession& s)
{
	const int yellow = count(s, around(Items[0], 20),
		[](SColor p) { return p.getRed() > 180 && p.getGreen() > 150 && p.getBlue() < 110; }, 1);
	return yellow > 40;
}
//! Neither panel's marks: one of the two empty pages.
bool emptyPageShown(const EditorSession& s)
{
	return !terrainPanelShown(s) && !extraPanelShown(s);
}
} // namespace

TEST(ToolBox, StandsRightOfTheViewAndItsTabsWorkOnlyWithATrackOpen)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	s.screenshot("start");
	// the column from x 1030 to the right edge, below the tool bar; the view ends left of it
	for (int y : {60, 200, 400, 700})
	{
		EXPECT_TRUE(isBackground(s.pixel(1020, y))) << y;
		EXPECT_FALSE(isBackground(s.pixel(1035, y))) << y;
		EXPECT_FALSE(isBackground(s.pixel(1275, y))) << y;
	}
	EXPECT_TRUE(terrainPanelShown(s));
	EXPECT_FALSE(extraPanelShown(s));

	// no track open: the tabs do nothing, while Quit asks and its "Cancel" goes on
	tap(s, ExtraTab);
	tap(s, RoadTab);
	tap(s, {1250, 25});
	s.screenshot("no-track");
	EXPECT_TRUE(terrainPanelShown(s));
	EXPECT_FALSE(isBackground(s.pixel(640, 330))) << "the quit question";
	tap(s, {690, 404}); // its "Cancel"
	ASSERT_NO_FATAL_FAILURE(newSmallTrack(s));

	const struct
	{
		Point tab;
		bool (*shown)(const EditorSession&);
		const char* name;
	} steps[] = {{ExtraTab, extraPanelShown, "extra"}, {ExtraTab, extraPanelShown, "extra again"},
		{ObjectsTab, emptyPageShown, "objects"}, {TerrainTab, terrainPanelShown, "terrain"},
		{TerrainTab, terrainPanelShown, "terrain again"}, {RoadTab, emptyPageShown, "road"},
		{ExtraTab, extraPanelShown, "extra after road"}, {TerrainTab, terrainPanelShown, "terrain at last"}};
	for (const auto& step : steps)
	{
		tap(s, step.tab);
		EXPECT_TRUE(waitFor(s, [&] { return step.shown(s); }, 20, step.name)) << step.name;
	}
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

namespace
{
int yellowPixels(const EditorSession& s, Point at, int half)
{
	return count(s, around(at, half),
		[](SColor p) { return p.getRed() > 170 && p.getGreen() > 140 && p.getBlue() < 90; }, 1);
}

//! Places a banana and a gift box with the extra panel, saves and exports. The
//! banana button is pressed twice, the first banana moved to one spot before.
void placeItems(EditorSession& s)
{
	ASSERT_NO_FATAL_FAILURE(newSmallTrack(s));
	// close enough to see an item: the wheel zooms in on the middle of the terrain
	moveTo(s, {716, 361});
	s.xdotool({"click", "--repeat", "40", "--delay", "10", "4"});
	pause(300);
	tap(s, ExtraTab);
	const Point first{300, 200}, second{700, 450}, gift{450, 550};
	tap(s, Items[0]);
	moveTo(s, first);
	pause(300);
	tap(s, Items[0]);
	moveTo(s, second);
	EXPECT_TRUE(waitFor(s, [&] { return yellowPixels(s, second, 80) > 1000; }, 20, "bananas"))
		<< "the second banana follows the mouse";
	EXPECT_LT(yellowPixels(s, first, 80), 20) << "the first is gone";
	viewClick(s, second);
	tap(s, Items[1]);
	viewClick(s, gift);
	// the right button ends placing
	viewClick(s, gift, 3);
	saveTrack(s);
	answerReport(s, "ctrl+shift+s");
}

//! The banana and the gift box placed by `placeItems`, in the saved track (read back
//! from the data folder) and in the exported scene.
void expectBananaAndGiftBoxSavedAndExported(const std::string& data)
{
	SavedTrack saved(data, data + "editor/maps/file_name");
	ASSERT_TRUE(saved.valid());
	EXPECT_EQ(saved.objectNames(), (std::vector<std::string>{"banana", "item"}));
	const std::string scene = TempDir::read(data + "tracks/file_name/scene.xml");
	EXPECT_NE(scene.find("  <banana x=\""), std::string::npos) << scene;
	EXPECT_NE(scene.find("  <item x=\""), std::string::npos) << scene;
}
} // namespace

TEST(ToolBox, ItemsArePlacedSavedAndExportedByTheirNames)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	const std::string data = s.dataDir();
	ASSERT_NO_FATAL_FAILURE(placeItems(s));
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
	expectBananaAndGiftBoxSavedAndExported(data);
	EXPECT_EQ(s.stderrText().find("Couldn't open object"), std::string::npos) << s.stderrText();
}

TEST(ToolBox, ItemsWorkOnADataFolderWithoutTheGamesModels)
{
	EditorSession s;
	const std::string data = s.copyDemoData();
	std::filesystem::remove_all(data + "models");
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	ASSERT_NO_FATAL_FAILURE(placeItems(s));
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
	EXPECT_EQ(s.stderrText().find("Couldn't open object"), std::string::npos) << s.stderrText();
	// the saved items load again from the same folder
	expectBananaAndGiftBoxSavedAndExported(data);
}
