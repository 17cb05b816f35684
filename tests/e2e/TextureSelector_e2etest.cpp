// Ground, sky and road textures chosen in the texture selector through the real GUI,
// seen on screen, saved and exported; and the loading picture while it starts.
#include "EditorSession.h"
#include "ScreenLooks.h"
#include "TempDir.h"
#include "ToolBoxSteps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <signal.h>
#include <thread>
#include <vector>

using namespace screen_looks;

namespace
{
// at 1280 x 720: the tool box's terrain panel and the selector beside it
const int GroundY = 275, VaryY = 312;
int groundX(int k) { return 1065 + 60 * (k - 1); }
const int SkyUpX = 1085, SkyUpY = 600;
const int SearchX = 905, SearchY = 100;
const int FirstThumbX = 815, FirstThumbY = 155;
const int CancelX = 905, CancelY = 701;

bool greenish(SColor p) { return p.getGreen() > p.getRed() + 20 && p.getGreen() > p.getBlue() + 20; }
//! the cracks of lava.jpg glow orange
bool glowing(SColor p) { return p.getRed() > 180 && p.getGreen() > 90 && p.getBlue() < 90; }
bool whitish(SColor p) { return p.getRed() > 200 && p.getGreen() > 200 && p.getBlue() > 200; }
//! the red or the white squares of tiles_checker.jpg
bool checkered(SColor p)
{
	return whitish(p) || (p.getRed() > 130 && p.getGreen() < 70 && p.getBlue() < 70);
}

//! Pixels of the 3D view left of the selector's band, every eighth each way, that pass the test.
int countInView(const EditorSession& s, const std::function<bool(SColor)>& test)
{
	return count(s, {20, 60, 770, 700}, test, 8);
}

bool neutral(SColor p) { return p.getRed() == p.getGreen() && p.getGreen() == p.getBlue(); }
//! The selector's grey window over the band left of the tool box, where the view
//! shows coloured terrain.
bool selectorShown(EditorSession& s) { return neutral(s.pixel(800, 72)) && neutral(s.pixel(1000, 600)); }

bool near(SColor a, SColor b)
{
	return std::abs(int(a.getRed()) - int(b.getRed())) < 12 && std::abs(int(a.getGreen()) - int(b.getGreen())) < 12
		&& std::abs(int(a.getBlue()) - int(b.getBlue())) < 12;
}

void openSampleTrack(EditorSession& s)
{
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	s.click(587, 512); // the welcome screen's "Open": the file dialog opens in editor/maps
	s.click(537, 321); // its only track
	s.click(769, 274); // OK
	ASSERT_TRUE(waitFor(s, [&] { return countInView(s, greenish) > 3000; })) << "the sample's grass";
}
} // namespace

TEST(TextureSelector, GroundSkyAndRoadTexturesChosenThroughTheGuiAreShownSavedAndExported)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(openSampleTrack(s));
	const SColor dirtButton = s.pixel(groundX(1), GroundY);
	const int grassBefore = countInView(s, greenish);

	// "Vary" on ground type 1, then "Cancel": nothing changes, now or later
	s.click(groundX(1), VaryY);
	ASSERT_TRUE(waitFor(s, [&] { return selectorShown(s); })) << "the selector's window is up";
	s.click(CancelX, CancelY);
	ASSERT_TRUE(waitFor(s, [&] { return !selectorShown(s); })) << "and gone again";

	// "Vary" on ground type 2 (grass), search "lava", take the first thumbnail
	s.click(groundX(2), VaryY);
	s.click(SearchX, SearchY);
	s.type("lava");
	s.click(FirstThumbX, FirstThumbY);
	ASSERT_TRUE(waitFor(s, [&] { return glowing(s.pixel(groundX(2), GroundY)) || countInView(s, glowing) > 200; }));
	EXPECT_TRUE(waitFor(s, [&] { return countInView(s, greenish) < grassBefore / 10; }))
		<< "the grass of the terrain became lava: " << countInView(s, greenish) << " of " << grassBefore;
	EXPECT_GT(countInView(s, glowing), 200);
	EXPECT_TRUE(near(s.pixel(groundX(1), GroundY), dirtButton)) << "ground button 1 kept its dirt";

	// the sky's up face: the search text is still there; make it "snow"
	s.click(SkyUpX, SkyUpY);
	s.click(SearchX, SearchY);
	s.key("ctrl+a");
	s.type("snow");
	s.click(FirstThumbX, FirstThumbY);
	EXPECT_TRUE(waitFor(s, [&] { return whitish(s.pixel(SkyUpX, SkyUpY)); })) << "the sky button shows snow";

	// the road panel: "Texture" with the drive line selected opens nothing
	s.click(1155, 75);
	s.click(1090, 233);
	s.screenshot();
	EXPECT_FALSE(selectorShown(s));
	// "Valley loop" from the road list (it is then drawn for editing), then its texture
	s.click(1150, 154);
	s.click(1100, 197);
	s.screenshot();
	const int checksBefore = countInView(s, checkered);
	s.click(1090, 233);
	s.click(SearchX, SearchY);
	s.key("ctrl+a");
	s.type("checker");
	s.click(FirstThumbX, FirstThumbY);
	EXPECT_TRUE(waitFor(s, [&] { return !selectorShown(s) && countInView(s, checkered) > checksBefore + 300; }))
		<< "the road shows red and white checks: " << countInView(s, checkered) << " after " << checksBefore;

	// each file is read once the editor has said it is done: the save's report, then the export's
	const std::string data = s.dataDir();
	ASSERT_NO_FATAL_FAILURE(toolbox_steps::answerReport(s, "ctrl+s"));
	const std::string saved = TempDir::read(data + "editor/maps/vandrel_valley");
	EXPECT_NE(saved.find("lava.jpg"), std::string::npos);
	EXPECT_NE(saved.find("snow.jpg"), std::string::npos);
	EXPECT_NE(saved.find("tiles_checker.jpg"), std::string::npos);
	EXPECT_NE(saved.find("dirt.jpg"), std::string::npos);
	EXPECT_EQ(saved.find("grass2.jpg"), std::string::npos);

	ASSERT_NO_FATAL_FAILURE(toolbox_steps::answerReport(s, "ctrl+shift+s"));
	const std::string materials = TempDir::read(data + "tracks/vandrel_valley/materials.xml");
	EXPECT_NE(materials.find("splatting-texture-2=\"lava.jpg\""), std::string::npos) << materials;
	EXPECT_NE(materials.find("splatting-texture-1=\"dirt.jpg\""), std::string::npos) << materials;
	EXPECT_NE(TempDir::read(data + "tracks/vandrel_valley/scene.xml").find("<sky-box texture=\"snow.jpg summersky_b.jpg"),
		std::string::npos)
		<< TempDir::read(data + "tracks/vandrel_valley/scene.xml");
	EXPECT_NE(TempDir::read(data + "tracks/vandrel_valley/track.b3d").find("tiles_checker.jpg"), std::string::npos)
		<< "the road's texture in the track's mesh";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

namespace
{
bool orange(SColor p) { return p.getRed() > 200 && p.getGreen() > 90 && p.getGreen() < 200 && p.getBlue() < 100; }
//! the loading picture's sky in the window's top-left corner
bool loadingSky(SColor p) { return p.getBlue() > p.getRed() + 40; }
} // namespace

TEST(TextureSelector, TheLoadingPictureAndAGrowingProgressStripShowWhileALargeFolderIsRead)
{
	EditorSession s;
	const std::string data = s.copyDemoData();
	// thousands more names: start-up reads names only, so what they hold never matters here
	for (int i = 0; i < 4000; ++i)
		s.root().write("data/textures/many/f" + std::to_string(10000 + i) + ".jpg", "x");
	s.writeConfig(EditorSession::configText(data, {1280, 720}));
	s.start();
	ASSERT_TRUE(s.waitForWindow()) << s.stderrText();
	// hold the editor still for each look, so that every frame it drew can be seen
	std::vector<int> strips;
	bool loading = false, after = false;
	for (int step = 0; step < 4000 && !after; ++step)
	{
		s.signal(SIGSTOP);
		s.grab();
		s.signal(SIGCONT);
		const bool picture = loadingSky(s.pixel(20, 20)) && loadingSky(s.pixel(1260, 20));
		if (picture)
		{
			loading = true;
			int shown = 0;
			while (shown < 10 && orange(s.pixel(365 + 60 * shown, 360)))
				++shown;
			for (int i = shown; i < 10; ++i)
				EXPECT_FALSE(orange(s.pixel(365 + 60 * i, 360))) << "the strip grows from the left: " << i;
			if (strips.empty() || strips.back() != shown)
				strips.push_back(shown);
		}
		else if (loading)
			after = true;
		std::this_thread::sleep_for(std::chrono::milliseconds(2));
	}
	ASSERT_TRUE(loading) << "the loading picture was never seen";
	EXPECT_TRUE(after) << "the loading picture went away";
	ASSERT_GE(strips.size(), 3u) << "the strip was seen growing";
	for (std::size_t i = 1; i < strips.size(); ++i)
		EXPECT_GT(strips[i], strips[i - 1]) << "it only grows";
	EXPECT_LE(strips.back(), 10);
	EXPECT_TRUE(s.waitForPixel(300, 300, SColor(255, 130, 130, 130))) << "the editor goes on to its welcome screen";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

namespace
{
//! The mean colour of the middle of the first thumbnail in the row: every third
//! pixel of the 31-pixel square around it.
SColor thumbnail(const EditorSession& s, int row)
{
	return mean(s, {FirstThumbX, FirstThumbY + 60 * row}, 15, 3);
}
} // namespace

TEST(TextureSelector, AfterTheWindowGrowsTheSelectorShowsPageZeroWithMoreThumbnailsAndBothButtonsPage)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData({1280, 600}));
	s.click(692, 452); // the welcome screen's "New"
	s.click(704, 404); // the dialog's "Create"
	s.click(groundX(2), VaryY);
	// 600 pixels high: seven rows of four, the paging buttons below them (the
	// window's children stand 50 pixels lower on the screen)
	ASSERT_TRUE(waitFor(s, [&] { return selectorShown(s) && !neutral(thumbnail(s, 6)); }));
	const SColor page0 = thumbnail(s, 0);
	s.click(995, 582);
	ASSERT_TRUE(waitFor(s, [&] { return !near(thumbnail(s, 0), page0); })) << "next: page 1";

	s.xdotool({"search", "--name", EditorSession::caption(), "windowsize", "1280", "720"});
	ASSERT_TRUE(waitFor(s, [&] {
		return near(thumbnail(s, 0), page0) && !neutral(thumbnail(s, 8));
	})) << "page 0 again, with nine rows";
	EXPECT_TRUE(selectorShown(s));
	s.click(995, 702); // next, at its new place
	ASSERT_TRUE(waitFor(s, [&] { return !near(thumbnail(s, 0), page0); })) << "next pages";
	s.click(815, 702); // previous
	ASSERT_TRUE(waitFor(s, [&] { return near(thumbnail(s, 0), page0); })) << "previous pages";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
