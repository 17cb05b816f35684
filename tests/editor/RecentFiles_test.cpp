#include "editor/RecentFiles.h"

#include "TempDir.h"

#include <gtest/gtest.h>

using Names = std::vector<std::string>;

TEST(RecentFiles, KeepsTheFiveNewestNewestFirst)
{
	TempDir dir;
	RecentFiles recent(dir / "recent.xml");
	EXPECT_TRUE(recent.read().empty());
	for (const char* name : {"a.vdl", "b.vdl", "c.vdl", "d.vdl", "e.vdl"})
		recent.add(name);
	EXPECT_EQ(recent.read(), (Names{"e.vdl", "d.vdl", "c.vdl", "b.vdl", "a.vdl"}));
	recent.add("f.vdl");
	EXPECT_EQ(recent.read(), (Names{"f.vdl", "e.vdl", "d.vdl", "c.vdl", "b.vdl"}));
	EXPECT_EQ(TempDir::read(dir / "recent.xml"),
		"<files>\n  <file name=\"f.vdl\" />\n  <file name=\"e.vdl\" />\n  <file name=\"d.vdl\" />\n"
		"  <file name=\"c.vdl\" />\n  <file name=\"b.vdl\" />\n</files>\n");
}

TEST(RecentFiles, AListedNameKeepsItsPlaceAndTheFileIsUntouched)
{
	TempDir dir;
	RecentFiles recent(dir / "recent.xml");
	recent.add("a.vdl");
	recent.add("b.vdl");
	const std::string before = TempDir::read(dir / "recent.xml");
	recent.add("a.vdl");
	EXPECT_EQ(TempDir::read(dir / "recent.xml"), before);
	recent.add("A.vdl"); // names compare exactly
	recent.add("a.vd");
	EXPECT_EQ(recent.read(), (Names{"a.vd", "A.vdl", "b.vdl", "a.vdl"}));
}

TEST(RecentFiles, NamesWithSpecialCharactersSurvive)
{
	TempDir dir;
	RecentFiles recent(dir / "recent.xml");
	recent.add("Tom & Jerry's \"loop\" <1>.vdl");
	EXPECT_EQ(recent.read(), (Names{"Tom & Jerry's \"loop\" <1>.vdl"}));
}

TEST(RecentFiles, ADamagedListCountsAsEmptyAndIsReplaced)
{
	TempDir dir;
	dir.write("recent.xml", "<files>\n  <file name=\"a.vdl\" />\n  <fi");
	RecentFiles recent(dir / "recent.xml");
	EXPECT_TRUE(recent.read().empty());
	recent.add("b.vdl");
	EXPECT_EQ(recent.read(), (Names{"b.vdl"}));
}

TEST(RecentFiles, AnUnwritableFolderIsSkippedSilently)
{
	RecentFiles recent("/nonexistent-folder/recent.xml");
	recent.add("a.vdl");
	EXPECT_TRUE(recent.read().empty());
}
