/*
 * Warnings are added by kind, then summary turns the counts into the on-screen text and writeList
 * puts the full lines into a file. The two are separate calls: the caller passes the outcome of
 * the writing to summary, which picks its closing lines by it.
 */
#include "editor/DataFolderWarnings.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Cuts each wide character to one char, which is enough for the ASCII texts compared here.
std::string narrow(const std::wstring& text)
{
	std::string out;
	for (wchar_t c : text)
		out += static_cast<char>(c);
	return out;
}
} // namespace

TEST(DataFolderWarnings, TheSummaryCountsEachKindAndShowsWhereTheListIs)
{
	TempDir dir;
	// The first case's list lies under this folder, so its path is shortened to start with "~".
	setenv("HOME", (dir / "home").c_str(), 1);
	using Kind = DataFolderWarnings::Kind;
	struct Case
	{
		const char* what;
		std::string list;
		std::vector<Kind> kinds;
		bool listWritten;
		// Paths break after a slash: the 27 characters from "~" stay on one line, while
		// "/srv/games/vandrel/" and "shared-settings/", 35 together, are split.
		std::string summary;
	} cases[] = {
		{"one texture, the list in the home folder", dir / "home/.vdl-te/data-warnings.txt", {Kind::Texture}, true,
			"The data folder gave 1 warning:\n1 texture skipped\nThe full list is in\n~/.vdl-te/data-warnings.txt\n"
			"and on the error stream.\n"},
		{"a long path elsewhere, broken after its slashes",
			"/srv/games/vandrel/shared-settings/for-every-designer/data-warnings.txt",
			{Kind::Model, Kind::Model, Kind::Folder}, true,
			"The data folder gave 3 warnings:\n2 objects without their models\n1 folder not read\n"
			"The full list is in\n/srv/games/vandrel/\nshared-settings/\nfor-every-designer/\ndata-warnings.txt\n"
			"and on the error stream.\n"},
		{"no list file", "", {Kind::ObjectFile}, false,
			"The data folder gave 1 warning:\n1 object file skipped\nThe full list is on the error stream.\n"},
	};
	for (const Case& c : cases)
	{
		DataFolderWarnings warnings(c.list);
		for (Kind kind : c.kinds)
			warnings.add(kind, "Warning: something", true);
		// No list is written in this test, so the /srv folder need not exist.
		EXPECT_EQ(narrow(warnings.summary(c.listWritten)), c.summary) << c.what;
	}
}

TEST(DataFolderWarnings, TheListHoldsEveryLineAndAListThatCantBeWrittenSaysSo)
{
	TempDir dir;
	DataFolderWarnings warnings(dir / "warnings.txt");
	warnings.add(DataFolderWarnings::Kind::Texture, "Warning: texture a.png skipped", true);
	warnings.add(DataFolderWarnings::Kind::Folder, "Warning: folder b skipped", true);
	ASSERT_TRUE(warnings.writeList());
	EXPECT_EQ(TempDir::read(dir / "warnings.txt"), "Warning: texture a.png skipped\nWarning: folder b skipped\n");

	// The parent folder doesn't exist and writeList doesn't create it, so the writing fails.
	DataFolderWarnings nowhere(dir / "missing-folder/warnings.txt");
	nowhere.add(DataFolderWarnings::Kind::Texture, "Warning: texture a.png skipped", true);
	EXPECT_FALSE(nowhere.writeList());
	// Passing false leaves the path out, although this object was given one.
	EXPECT_NE(narrow(nowhere.summary(false)).find("The full list is on the error stream."), std::string::npos);
}
