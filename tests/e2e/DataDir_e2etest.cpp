#include "EditorSession.h"
#include "ScreenLooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace screen_looks;

namespace
{
const SColor Background(255, 120, 80, 170);
// once the editor has started, the 3D view's grey is behind everything
const SColor ViewGrey(255, 130, 130, 130);

// The data-directory dialog at 1280 x 720: 600 x 512 at (340, 100); its OK button
// beside the file name box, its list below it, one entry every 13.5 pixels.
const int OkX = 895, OkY = 139;
const int ListX = 420;
int entryY(int index)
{
	return 163 + index * 27 / 2;
}

//! The pixels of the dialog's file name box, to tell one state of it from another.
std::vector<SColor> nameBox(EditorSession& s)
{
	s.screenshot();
	return look(s, {352, 132, 848, 149}, 1);
}

bool dialogShown(EditorSession& s)
{
	s.screenshot();
	const SColor inside = s.pixel(400, 400); // inside the dialog, beside the welcome screen
	return s.pixel(100, 400) == Background && !(inside == Background);
}
} // namespace

TEST(DataDir, TheDialogAsksUntilAFolderWithTexturesIsChosen)
{
	EditorSession s;
	// the dialog opens in the working folder; "bad" has no textures, "good" is complete
	s.root().mkdir("pick/bad/editor/xml");
	s.makeDataDir("pick/good");
	s.start(s.root() / "pick");
	ASSERT_TRUE(s.waitForWindow()) << s.stderrText();
	ASSERT_TRUE(s.waitForPixel(100, 400, Background));
	ASSERT_TRUE(dialogShown(s));

	s.click(ListX, entryY(1)); // "bad"
	s.click(OkX, OkY);
	EXPECT_TRUE(dialogShown(s)) << "a folder without textures is refused and the dialog stays";
	EXPECT_FALSE(TempDir::exists(s.home() + "/.vdl-te/config.xml"));

	s.click(ListX, entryY(2)); // "good"
	s.click(OkX, OkY);
	ASSERT_TRUE(s.waitForPixel(400, 400, ViewGrey)) << "the dialog closes";
	EXPECT_EQ(TempDir::read(s.home() + "/.vdl-te/config.xml"),
		"<config>\n  <data_dir path=\"" + s.root() / "pick/good/" + "\" />\n</config>\n");

	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0);
	const std::string config = TempDir::read(s.home() + "/.vdl-te/config.xml");
	EXPECT_NE(config.find("<data_dir path=\"" + s.root() / "pick/good/" + "\" />"), std::string::npos);
	EXPECT_NE(config.find("<res x=\"1280\" y=\"720\" />"), std::string::npos) << config;
}

TEST(DataDir, StartsWithoutAskingFromInsideTheDataFolder)
{
	EditorSession s;
	const std::string data = s.makeDataDir();
	s.start(data);
	ASSERT_TRUE(s.waitForWindow()) << s.stderrText();
	ASSERT_TRUE(s.waitForPixel(100, 400, ViewGrey)) << s.stdoutText() << s.stderrText();
	s.screenshot();
	EXPECT_EQ(s.pixel(400, 400), ViewGrey) << "no dialog";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0);
}

TEST(DataDir, AMissingEditorFolderEndsTheProgramWithStatus255)
{
	EditorSession s;
	s.root().mkdir("data/textures");
	s.writeConfig("<config><data_dir path=\"" + s.dataDir() + "\" /></config>");
	s.start();
	EXPECT_EQ(s.waitForExit(), 255) << s.stderrText() << s.stdoutText();
	EXPECT_NE(s.stderrText().find("Bad news: i couldn't find the xml directory.\n"
								  "Maybe the whole editor folder is missing? :(\n"),
		std::string::npos)
		<< s.stderrText();
}

TEST(DataDir, AMissingMapsFolderIsCreatedWithAWarning)
{
	EditorSession s;
	const std::string data = s.makeDataDir();
	s.writeConfig("<config><data_dir path=\"" + data + "\" /></config>");
	s.start();
	ASSERT_TRUE(s.waitForWindow()) << s.stderrText();
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0);
	EXPECT_TRUE(TempDir::exists(data + "editor/maps"));
	EXPECT_NE(s.stderrText().find("Warning: maps directory doesn't exist. Creating...\n"),
		std::string::npos);
}

TEST(DataDir, ClosingWhileTheDialogAsksKeepsTheConfiguredFolderAndCancelAsksAgain)
{
	struct Case
	{
		const char* name;
		std::string config, dataDirWritten;
	} cases[] = {
		{"no settings", "", ""},
		// the configured folder lacks textures: the dialog asks, and the file keeps its folder
		{"a stale folder", "<config><data_dir path=\"/gone/away/\"/><res x=\"1280\" y=\"720\"/></config>",
			"/gone/away/"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		EditorSession s;
		if (!c.config.empty())
			s.writeConfig(c.config);
		s.start(s.root().mkdir("empty"));
		ASSERT_TRUE(s.waitForWindow()) << s.stderrText();
		ASSERT_TRUE(s.waitForPixel(100, 400, Background));
		ASSERT_TRUE(dialogShown(s));
		const std::vector<SColor> fresh = nameBox(s);
		s.click(600, 140);
		s.type("xyz");
		ASSERT_NE(nameBox(s), fresh);
		s.click(895, 164); // Cancel: a new dialog opens, with a fresh name box
		EXPECT_TRUE(dialogShown(s));
		EXPECT_EQ(nameBox(s), fresh);
		s.closeWindow();
		EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
		EXPECT_EQ(TempDir::read(s.home() + "/.vdl-te/config.xml"),
			"<config>\n  <data_dir path=\"" + c.dataDirWritten + "\" />\n  <res x=\"1280\" y=\"720\" />\n</config>\n");
	}
}

TEST(DataDir, LinksThatLeadRoundAreSkippedWithAWarningAndTheEditorStarts)
{
	namespace fs = std::filesystem;
	EditorSession s;
	const std::string data = s.copyDemoData();
	fs::create_symlink("..", data + "textures/loop");
	fs::create_symlink(".", data + "textures/here");
	fs::create_symlink("../..", data + "editor/xml/up");
	// a texture pack kept elsewhere, linked in twice: read once
	const std::string pack = s.root().mkdir("pack/inner");
	fs::copy_file(data + "textures/gravel.jpg", pack + "/pebbles.jpg");
	fs::create_symlink(s.root() / "pack", data + "textures/pack");
	fs::create_symlink(s.root() / "pack", data + "textures/pack-again");
	fs::create_symlink("../data/textures", s.root() / "pack/back");

	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	const std::string err = s.stderrText();
	for (const std::string folder : {"textures/loop", "textures/here", "editor/xml/up", "textures/pack/back"})
		EXPECT_NE(err.find("Warning: folder " + data + folder + " skipped: it leads back into itself (a link loop) :("),
			std::string::npos)
			<< folder << "\n" << err;
	EXPECT_NE(err.find("Warning: folder " + data + "textures/pack-again skipped: it leads to a folder already listed :("),
		std::string::npos)
		<< err;
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
