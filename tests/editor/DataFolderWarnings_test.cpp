/*
 * Checks how DataFolderWarnings collects warnings by kind and turns them into a list file and
 * short texts for the screen. Warnings go in through add; writeList puts the full lines on disk,
 * and summary and trackSummary build the texts from what is held. Whether the list was written is
 * passed in by the caller, so a text can be checked without a file.
 */
#include "editor/DataFolderWarnings.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Cuts each character to one byte, which keeps the text intact only while it is ASCII, as the
// expected texts here are.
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
	// The summary shows a path below HOME with "~", so HOME must point into the temporary folder
	// before the first case's summary is built.
	setenv("HOME", (dir / "home").c_str(), 1);
	using Kind = DataFolderWarnings::Kind;
	struct Case
	{
		const char* what;
		std::string list;
		std::vector<Kind> kinds;
		bool listWritten;
		// The 27 characters of "~/.vdl-te/data-warnings.txt" stay on one line, but
		// "/srv/games/vandrel/" and "shared-settings/" would make 35 together and are parted.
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
		// A new object for each case, so the counts start from nothing.
		DataFolderWarnings warnings(c.list);
		for (Kind kind : c.kinds)
			warnings.add(kind, "Warning: something", true);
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

	// The parent folder doesn't exist, and writeList reports the failure instead of making it.
	DataFolderWarnings nowhere(dir / "missing-folder/warnings.txt");
	nowhere.add(DataFolderWarnings::Kind::Texture, "Warning: texture a.png skipped", true);
	EXPECT_FALSE(nowhere.writeList());
	EXPECT_NE(narrow(nowhere.summary(false)).find("The full list is on the error stream."), std::string::npos);
}

TEST(DataFolderWarnings, ATrackFilesNamesAreShownFirstFewAndGoWhenAnotherTrackOpens)
{
	TempDir dir;
	using Kind = DataFolderWarnings::Kind;
	DataFolderWarnings warnings(dir / "data-warnings.txt");
	testing::internal::CaptureStderr();
	warnings.add(Kind::Texture, "Warning: texture a.png skipped: it is empty :(");
	testing::internal::GetCapturedStderr();
	// Six names against the four that trackSummary shows leave the "2 more" of its text; the
	// texture warning added before isn't counted among them.
	for (int i = 1; i <= 6; ++i)
		warnings.add(Kind::TrackName, "Warning: object " + std::to_string(i)
			+ " 'x' of the track file is an absolute path: the editor leaves it out.", true);
	ASSERT_TRUE(warnings.writeList());
	EXPECT_EQ(narrow(warnings.trackSummary(false)),
		"The track file names 6 files the editor can't use as written:\n"
		"Warning: object 1 'x' of the track file is an absolute path: the editor leaves it out.\n"
		"Warning: object 2 'x' of the track file is an absolute path: the editor leaves it out.\n"
		"Warning: object 3 'x' of the track file is an absolute path: the editor leaves it out.\n"
		"Warning: object 4 'x' of the track file is an absolute path: the editor leaves it out.\n"
		"... and 2 more.\nNothing changes in the file until you save it.\nThe full list is on the error stream.\n");
	// Only the screen text is shortened: the sixth name is still in the file.
	EXPECT_NE(TempDir::read(dir / "data-warnings.txt").find("object 6"), std::string::npos);

	// the next track's file: the data folder's warnings stay, the old names go
	warnings.forget(Kind::TrackName);
	EXPECT_EQ(warnings.count(), 1u);
	EXPECT_EQ(warnings.count(Kind::Texture), 1u);
	// The file is written anew, not appended to, or the six object lines would still be there.
	ASSERT_TRUE(warnings.writeList());
	EXPECT_EQ(TempDir::read(dir / "data-warnings.txt"), "Warning: texture a.png skipped: it is empty :(\n");
}
