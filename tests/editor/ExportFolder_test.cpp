/*
 * Checks where an export goes: into the data folder's tracks, or into the designer's own folder
 * when those can't take the track. Real folders and files are laid out in a temporary directory,
 * and the choice, the paths and the note to the user are read back from the ExportFolder built on
 * them.
 */
#include "editor/ExportFolder.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>

TEST(ExportFolder, TheDataFoldersTracksUnlessTheyCannotTakeTheTrackThenTheDesignersOwn)
{
	struct Case
	{
		const char* what;
		//! makes the data folder's tracks folder (under `data`) as the case has it
		void (*prepare)(const TempDir& dir);
		// True when the export should fall back to the designer's own folder.
		bool own;
	} cases[] = {
		{"a writable tracks folder", [](const TempDir& dir) { dir.mkdir("data/tracks"); }, false},
		{"the track's folder there already", [](const TempDir& dir) { dir.mkdir("data/tracks/try"); }, false},
		{"no tracks folder", [](const TempDir& dir) { dir.mkdir("data"); }, true},
		{"a file where the tracks folder should be", [](const TempDir& dir) { dir.write("data/tracks", "x"); }, true},
		{"a file where the track's folder should be", [](const TempDir& dir) { dir.write("data/tracks/try", "x"); },
			true},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		// A new directory for each case, so nothing an earlier one prepared is found here.
		TempDir dir;
		c.prepare(dir);
		const ExportFolder folder(dir / "data/tracks", dir / "home/.vdl-te", "try");
		EXPECT_EQ(folder.isOwn(), c.own);
		if (c.own)
		{
			EXPECT_EQ(folder.tracksDir(), dir / "home/.vdl-te/tracks/");
			EXPECT_TRUE(ExportFolder::writable(dir / "home/.vdl-te/tracks")) << "made when missing";
			EXPECT_EQ(folder.note(true), "The data folder's tracks folder can't be written: the track was exported to "
					+ dir / "home/.vdl-te/tracks/try");
			EXPECT_EQ(folder.gameTrackDir(), dir / "home/.vdl-te/tracks");
		}
		else
		{
			EXPECT_EQ(folder.tracksDir(), dir / "data/tracks/");
			EXPECT_EQ(folder.note(true), "") << "the export's own message is all";
			EXPECT_EQ(folder.gameTrackDir(), dir / "data/tracks");
		}
	}
}

TEST(ExportFolder, ANameTheExportRefusesGetsTheRefusalNotAnotherFolder)
{
	TempDir dir;
	dir.mkdir("data");
	// The tracks folder is missing, which alone would mean the own folder, as in the table above.
	// The refused name comes first.
	const ExportFolder folder(dir / "data/tracks/", dir / "home/.vdl-te", "../elsewhere");
	EXPECT_FALSE(folder.isOwn());
	EXPECT_EQ(folder.note(false), "");
	EXPECT_FALSE(TempDir::exists(dir / "home/.vdl-te/tracks"));
}
