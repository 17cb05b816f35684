/*
 * Checks a list of recent file names that is kept in a small XML file. Adding a name rewrites the
 * file and returns a note for the user, which is empty when all went well; reading gives the names
 * back, newest first. The cases look at the bytes on disk as well as at the names, since several
 * rules are about when the file must not change. Except for the unwritable one, each works in a
 * temporary folder of its own.
 */
#include "editor/RecentFiles.h"

#include "TempDir.h"

#include <gtest/gtest.h>

using Names = std::vector<std::string>;

TEST(RecentFiles, KeepsTheFiveNewestNewestFirst)
{
	TempDir dir;
	RecentFiles recent(dir / "recent.xml");
	// No file exists yet, and that reads as an empty list.
	EXPECT_TRUE(recent.read().empty());
	for (const char* name : {"a.vdl", "b.vdl", "c.vdl", "d.vdl", "e.vdl"})
		recent.add(name);
	EXPECT_EQ(recent.read(), (Names{"e.vdl", "d.vdl", "c.vdl", "b.vdl", "a.vdl"}));
	// The sixth name pushes out the oldest, a.vdl.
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
	// a.vdl is second in the list by now and is not moved to the front.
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
	// Holds all five characters that XML has to escape.
	recent.add("Tom & Jerry's \"loop\" <1>.vdl");
	EXPECT_EQ(recent.read(), (Names{"Tom & Jerry's \"loop\" <1>.vdl"}));
}

TEST(RecentFiles, ADamagedListCountsAsEmptyAndIsKeptAsideBeforeANewOne)
{
	TempDir dir;
	const std::string damaged = "<files>\n  <file name=\"a.vdl\" />\n  <fi";
	dir.write("recent.xml", damaged);
	// one kept aside from an earlier start stays too
	dir.write("recent.xml.unreadable", "earlier");
	RecentFiles recent(dir / "recent.xml");
	EXPECT_TRUE(recent.read().empty());
	// The plain .unreadable name is taken, so the damaged file goes to the next free one, ending
	// in -2.
	const std::string note = recent.add("b.vdl");
	EXPECT_NE(note.find("recent.xml couldn't be read"), std::string::npos) << note;
	EXPECT_NE(note.find("recent.xml.unreadable-2"), std::string::npos) << note;
	EXPECT_EQ(recent.read(), (Names{"b.vdl"}));
	EXPECT_EQ(TempDir::read(dir / "recent.xml.unreadable-2"), damaged);
	EXPECT_EQ(TempDir::read(dir / "recent.xml.unreadable"), "earlier");
	EXPECT_EQ(recent.add("c.vdl"), "") << "a good list takes names without a word";
}

TEST(RecentFiles, ANameXmlCanNotHoldIsRefusedAndTheListKept)
{
	TempDir dir;
	RecentFiles recent(dir / "recent.xml");
	recent.add("a.vdl");
	const std::string before = TempDir::read(dir / "recent.xml");
	// A lone Latin-1 byte, a control character that XML 1.0 forbids, and a three-byte UTF-8
	// sequence cut after two bytes.
	for (const char* name : {"caf\xe9.vdl", "bell\x07.vdl", "cut\xe6\x97.vdl"})
	{
		EXPECT_NE(recent.add(name).find("can't be kept in the recent list"), std::string::npos) << name;
		EXPECT_EQ(TempDir::read(dir / "recent.xml"), before) << name;
	}
	EXPECT_EQ(recent.add("caf\xc3\xa9.vdl"), "") << "UTF-8 is fine";
	EXPECT_EQ(recent.read(), (Names{"caf\xc3\xa9.vdl", "a.vdl"}));
}

TEST(RecentFiles, AnUnwritableFolderIsToldAndNothingIsWritten)
{
	RecentFiles recent("/nonexistent-folder/recent.xml");
	const std::string note = recent.add("a.vdl");
	// Searching backwards from position 0 can match only at the very start of the note.
	EXPECT_EQ(note.rfind("The recent tracks list could not be updated: ", 0), 0u) << note;
	EXPECT_GT(note.size(), std::string("The recent tracks list could not be updated: \n").size()) << "with its reason";
	EXPECT_TRUE(recent.read().empty());
}
