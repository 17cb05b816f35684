/*
 * Checks how ConfigFile reads and writes a small XML file that holds a data folder, the path of
 * the game executable and a size. The tests write text into a TempDir, read it into a fresh
 * ConfigFile and compare the fields with the flags that tell which elements were present. The
 * later ones feed the output of the static format back into read, so writer and reader must agree
 * on escaping.
 */
#include "editor/ConfigFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

TEST(ConfigFile, LaterElementsOverrideEarlierOnesAnywhereInTheFile)
{
	TempDir dir;
	// The second data_dir sits one level deeper than the first, so the test sees that depth
	// doesn't matter and the last element in document order wins: 1024 by 768 replaces 800 by 600.
	const std::string path = dir.write("config.xml",
		"<config>\n  <res x=\"800\" y=\"600\" />\n  <data_dir path=\"/a/\" />\n"
		"  <other><data_dir path=\"/nested/\" /></other>\n  <res x=\"1024\" y=\"768\" />\n"
		"  <exe path=\"/usr/games/vandrel\" />\n</config>\n");
	ConfigFile c;
	ASSERT_TRUE(c.read(path));
	EXPECT_EQ(c.resX, 1024);
	EXPECT_EQ(c.resY, 768);
	EXPECT_EQ(c.dataDir, "/nested/");
	EXPECT_EQ(c.gameExe, "/usr/games/vandrel");
	EXPECT_TRUE(c.hasRes && c.hasDataDir && c.hasExe);
}

TEST(ConfigFile, ADataFolderWithoutItsClosingSlashIsTheFolderItNames)
{
	// A slash is added only where one is lacking. An empty path stays empty, since a slash there
	// would name the root folder.
	const struct
	{
		const char* written;
		const char* read;
	} cases[] = {{"/home/me/vandrel", "/home/me/vandrel/"}, {"/home/me/vandrel/", "/home/me/vandrel/"},
		{"relative/data", "relative/data/"}, {"/", "/"}, {"", ""}};
	TempDir dir;
	for (const auto& k : cases)
	{
		ConfigFile c;
		ASSERT_TRUE(c.read(dir.write("c.xml", std::string("<config><data_dir path=\"") + k.written + "\" /></config>")));
		EXPECT_EQ(c.dataDir, k.read) << k.written;
		// True for the empty path as well: the flag tells that the element was there, not that its
		// path has text.
		EXPECT_TRUE(c.hasDataDir);
	}
}

TEST(ConfigFile, MissingAndNonNumericSizesGiveZero)
{
	// A number counts as far as its digits go, after leading blanks: "12abc" gives 12 and " 34"
	// gives 34.
	struct Case
	{
		const char* res;
		long x, y;
	} cases[] = {
		{"<res x=\"wide\" y=\"720\" />", 0, 720},
		{"<res y=\"720\" />", 0, 720},
		{"<res x=\"640\" />", 640, 0},
		{"<res x=\"12abc\" y=\" 34\" />", 12, 34},
		{"<res />", 0, 0},
	};
	TempDir dir;
	for (const Case& k : cases)
	{
		ConfigFile c;
		ASSERT_TRUE(c.read(dir.write("c.xml", std::string("<config>") + k.res + "</config>")));
		EXPECT_TRUE(c.hasRes);
		EXPECT_EQ(c.resX, k.x) << k.res;
		EXPECT_EQ(c.resY, k.y) << k.res;
		EXPECT_FALSE(c.hasDataDir);
	}
}

TEST(ConfigFile, DamagedOrMissingFilesCountAsMissing)
{
	TempDir dir;
	for (const char* text : {"", "<", "<config>", "<config><res x=\"1\" y=\"2\"></config>",
			 "not xml at all", "<config>\n  <data_dir path=\"/a\n"})
	{
		ConfigFile c;
		EXPECT_FALSE(c.read(dir.write("bad.xml", text))) << text;
		// The fourth text holds a complete size before the mismatched end tag, so nothing read
		// ahead of an error may stay behind.
		EXPECT_FALSE(c.hasRes || c.hasDataDir || c.hasExe) << text;
	}
	ConfigFile c;
	EXPECT_FALSE(c.read(dir / "absent.xml"));
}

TEST(ConfigFile, WrittenTextEscapesAndReadsBackUnchanged)
{
	const std::string dataDir = "/tmp/a&b \"x\" <y> 'z'/";
	const std::string text = ConfigFile::format(dataDir, "/opt/game's/vdl", true, 1280, 720);
	EXPECT_EQ(text,
		"<config>\n"
		"  <data_dir path=\"/tmp/a&amp;b &quot;x&quot; &lt;y&gt; &apos;z&apos;/\" />\n"
		"  <exe path=\"/opt/game&apos;s/vdl\" />\n"
		"  <res x=\"1280\" y=\"720\" />\n"
		"</config>\n");
	TempDir dir;
	ConfigFile c;
	ASSERT_TRUE(c.read(dir.write("config.xml", text)));
	EXPECT_EQ(c.dataDir, dataDir);
	EXPECT_EQ(c.gameExe, "/opt/game's/vdl");
}

TEST(ConfigFile, FirstChoiceOfTheDataDirectoryWritesOnlyThatLine)
{
	EXPECT_EQ(ConfigFile::format("/data/", "", false, 0, 0),
		"<config>\n  <data_dir path=\"/data/\" />\n</config>\n");
	// An empty data folder still gets its line, while an empty executable path gets none.
	EXPECT_EQ(ConfigFile::format("", "", true, 640, 480),
		"<config>\n  <data_dir path=\"\" />\n  <res x=\"640\" y=\"480\" />\n</config>\n");
}

TEST(ConfigFile, PathsXmlCanHoldReadBackTheSameAndTheOthersAreRefused)
{
	TempDir dir;
	for (const std::string& path : {std::string("/home/j\xc3\xb6rg/data/"), std::string("/data/with\ttab/"),
			 std::string("/two\nlines/")})
	{
		ASSERT_TRUE(ConfigFile::canHold(path, path)) << path;
		ConfigFile c;
		ASSERT_TRUE(c.read(dir.write("config.xml", ConfigFile::format(path, path, false, 0, 0)))) << path;
		EXPECT_EQ(c.dataDir, path);
		EXPECT_EQ(c.gameExe, path);
	}
	// A lone f6 byte isn't valid UTF-8 and XML 1.0 forbids the control character 1; either
	// argument alone is enough for a refusal.
	for (const std::string& path : {std::string("/home/j\xf6rg/"), std::string("/data\x01/")})
	{
		EXPECT_FALSE(ConfigFile::canHold(path, "")) << path;
		EXPECT_FALSE(ConfigFile::canHold("/data/", path)) << path;
		// written anyway, the file still reads
		ConfigFile c;
		EXPECT_TRUE(c.read(dir.write("config.xml", ConfigFile::format(path, path, true, 1, 1)))) << path;
	}
}
