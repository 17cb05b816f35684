/*
 * Starts the real editor as a separate program and judges it from outside: by its window's size,
 * its exit status, its error output and the settings file it leaves. Each run has its own
 * EditorSession, which supplies the data folder, the home folder and the display. The order of
 * calls matters: settings and display are set up before start, and the settings file is read back
 * only after waitForExit, when the editor can no longer be writing it.
 */
#include "EditorSession.h"

#include <gtest/gtest.h>

#include "base/XmlElements.h"

#include <filesystem>

using irr::core::dimension2du;

namespace
{
//! The size config.xml says, or 0 x 0.
dimension2du writtenSize(const std::string& configPath)
{
	XmlElements xml;
	dimension2du size(0, 0);
	// An unreadable file or one without a res element leaves 0 x 0, which equals none of the sizes
	// expected below, so the comparison fails. With several res elements the last one wins, and an
	// attribute that doesn't begin with a number makes std::stoul throw.
	if (xml.readFile(configPath))
		for (const auto& e : xml.elements())
			if (e.name == "res")
				size = dimension2du(std::stoul(e.attribute("x")), std::stoul(e.attribute("y")));
	return size;
}
} // namespace

TEST(Startup, OpensTheConfiguredWindowAndWritesItsSizeOnClose)
{
	EditorSession s;
	const std::string data = s.makeDataDir();
	s.writeConfig(EditorSession::configText(data, {800, 600}));
	s.start();
	// The steps after this need a window, so a failure ends the test here and prints what the
	// editor said.
	ASSERT_TRUE(s.waitForWindow()) << s.stderrText();
	EXPECT_EQ(s.windowSize(), dimension2du(800, 600));
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
	EXPECT_EQ(writtenSize(s.home() + "/.vdl-te/config.xml"), dimension2du(800, 600));
}

TEST(Startup, UnusableSizesAndDamagedSettingsStillGiveAUsableWindow)
{
	struct Case
	{
		const char* name;
		std::string config; // with DATA for the data folder
		dimension2du window;
	} cases[] = {
		{"absurd", "<config><data_dir path=\"DATA\"/><res x=\"999999\" y=\"720\"/></config>",
			dimension2du(1280, 720)},
		// too small: maximised, which without a window manager means the screen's size
		{"tiny", "<config><data_dir path=\"DATA\"/><res x=\"10\" y=\"10\"/></config>",
			dimension2du(1280, 720)},
		{"not a number", "<config><data_dir path=\"DATA\"/><res x=\"wide\" y=\"high\"/></config>",
			dimension2du(1280, 720)},
		// the desktop size is unknown on this display, so the screen's size is taken
		{"no size", "<config><data_dir path=\"DATA\"/></config>", dimension2du(1280, 720)},
		{"not xml", "this is not a settings file", dimension2du(1280, 720)},
		{"empty", "", dimension2du(1280, 720)},
		{"truncated", "<", dimension2du(1280, 720)},
	};
	// A new session for each case keeps the settings saved by one from reaching the next.
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		EditorSession s;
		const std::string data = s.makeDataDir();
		std::string config = c.config;
		const auto at = config.find("DATA");
		// The last three cases have no DATA in them, and replace would throw std::out_of_range if
		// it were given npos as its position.
		if (at != std::string::npos)
			config.replace(at, 4, data);
		s.writeConfig(config);
		// a damaged file names no data folder: start inside one so no dialog asks
		s.start(data);
		ASSERT_TRUE(s.waitForWindow()) << s.stderrText();
		EXPECT_EQ(s.windowSize(), c.window);
		s.closeWindow();
		EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
		// Both the window and the saved file must show the corrected size: 999999 x 720 has to
		// come back as 1280 x 720, not as it was written.
		EXPECT_EQ(writtenSize(s.home() + "/.vdl-te/config.xml"), c.window)
			<< "the size at the end is what the next start gets";
	}
}

TEST(Startup, SettingsNextToTheProgramAreUsedThereAndNoUserFolderIsMade)
{
	EditorSession s;
	const std::string data = s.makeDataDir();
	const std::string bin = s.root().mkdir("portable");
	std::filesystem::copy_file(VTE_EDITOR_BINARY, bin + "/vandrel-track-editor");
	// The copy must be executable by the user running the test, or it could not be started.
	std::filesystem::permissions(bin + "/vandrel-track-editor", std::filesystem::perms::owner_all);
	s.root().write("portable/config.xml", EditorSession::configText(data, {640, 480}));
	s.root().write("portable/recent.xml", "<files>\n  <file name=\"a.vdl\" />\n</files>\n");
	s.start("", bin + "/vandrel-track-editor");
	ASSERT_TRUE(s.waitForWindow()) << s.stderrText();
	EXPECT_EQ(s.windowSize(), dimension2du(640, 480));
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
	// The whole text is compared, so element order, indentation and the final newline count too.
	EXPECT_EQ(TempDir::read(bin + "/config.xml"),
		"<config>\n  <data_dir path=\"" + data + "\" />\n  <res x=\"640\" y=\"480\" />\n</config>\n");
	// Checked after the exit, so that a folder made only while closing is noticed as well.
	EXPECT_FALSE(TempDir::exists(s.home() + "/.vdl-te"));
}

TEST(Startup, ADataFolderWithSpecialCharactersSurvivesTheRoundTrip)
{
	EditorSession s;
	const std::string data = s.makeDataDir("a&b \"x\"");
	// The / binds tighter than the +, so the folder is joined to the root before the XML text goes
	// around it. The path is written escaped: a&amp;b stands for a&b.
	s.writeConfig("<config>\n  <data_dir path=\"" + s.root() / "a&amp;b &quot;x&quot;/" + "\" />\n</config>\n");
	s.start();
	ASSERT_TRUE(s.waitForWindow()) << s.stderrText();
	s.closeWindow();
	ASSERT_EQ(s.waitForExit(), 0) << s.stderrText();
	XmlElements xml;
	ASSERT_TRUE(xml.readFile(s.home() + "/.vdl-te/config.xml"));
	// Element 0 is config and element 1 its data_dir. The attribute is compared with the plain,
	// unescaped path, so escaping twice or not at all would show here.
	EXPECT_EQ(xml.elements().at(1).attribute("path"), data);
	EXPECT_TRUE(s.stderrText().find("Bad news") == std::string::npos);
}

TEST(Startup, AWindowDestroyedFromOutsideEndsTheProgramWithItsNormalTearDown)
{
	EditorSession s;
	const std::string data = s.makeDataDir();
	s.writeConfig(EditorSession::configText(data, {700, 500}));
	s.start();
	ASSERT_TRUE(s.waitForWindow()) << s.stderrText();
	s.xdotool({"search", "--name", EditorSession::caption(), "windowclose"});
	EXPECT_EQ(s.waitForExit(20), 0) << "the editor must stop, not spin on a dead window";
	EXPECT_EQ(writtenSize(s.home() + "/.vdl-te/config.xml"), dimension2du(700, 500));
}

TEST(Startup, WithoutADisplayTheEditorSaysSoAndFails)
{
	struct Case
	{
		const char* name;
		std::string display;
	} cases[] = {
		{"no DISPLAY", ""},
		// a display number on which no server listens
		{"no server there", ":987"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		EditorSession s;
		const std::string data = s.makeDataDir();
		s.writeConfig(EditorSession::configText(data, {800, 600}));
		s.useDisplay(c.display);
		s.start();
		const int status = s.waitForExit(20);
		EXPECT_NE(status, 0) << "a script starting the editor must see the failure";
		EXPECT_NE(status, -1) << "it ends by itself, without a signal";
		// The message quotes the display name as given: ":987" in the second case, an empty pair
		// of quotes in the first.
		EXPECT_NE(s.stderrText().find("Could not open the X display \"" + c.display + "\""), std::string::npos)
			<< s.stderrText();
	}
}

// A plain Xvfb resets whenever its last client leaves and refuses connections for a
// moment; the editor's start must neither meet that gap nor lose the screen's size in it.
TEST(Startup, EveryStartOnAResettingServerOpensAWindowWithinTheScreen)
{
	// Even rounds write 0 x 0 and odd ones 1920 x 1080, five of each, and both must end at 1280 x
	// 720. Whether a start meets the server's gap depends on timing, so one round would prove
	// little.
	for (int i = 0; i < 10; ++i)
	{
		SCOPED_TRACE("start " + std::to_string(i));
		EditorSession s(VirtualDisplay::Reset::WhenLastClientLeaves);
		const std::string data = s.makeDataDir();
		// no size (the screen's is taken) and one beyond the screen (clamped to it)
		const dimension2du wanted = i % 2 ? dimension2du(1920, 1080) : dimension2du(0, 0);
		s.writeConfig(EditorSession::configText(data, wanted));
		s.start();
		ASSERT_TRUE(s.waitForWindow()) << s.stderrText();
		EXPECT_EQ(s.windowSize(), dimension2du(1280, 720)) << s.stderrText();
		s.closeWindow();
		EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
		EXPECT_EQ(s.stderrText().find("Could not"), std::string::npos) << s.stderrText();
	}
}
