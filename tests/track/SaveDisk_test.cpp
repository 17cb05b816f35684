// Saving onto disks and folders that don't behave: a file-size limit, a maps folder
// that isn't there, a file that is a symbolic link or has its own permissions.
#include "TrackFileScene.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace irr;
namespace fs = std::filesystem;

namespace
{
class SaveDisk : public ::testing::Test
{
protected:
	// Saves a new track of 50 by 50 as "track" in the given folder. The nodes are taken out of the
	// scene before the track goes out of scope, because the cases of a test share one scene.
	TrackReport save(const std::string& mapsDir)
	{
		Track track(s.scene(), 50.f, 50.f);
		track.fileName = "track";
		const TrackReport report = track.save(mapsDir.c_str());
		track.removeSceneNodes();
		return report;
	}
	// directory_iterator leaves out "." and ".." but does list hidden files, so a temporary file
	// with a leading dot is counted too.
	static std::size_t entriesIn(const std::string& folder)
	{
		std::size_t n = 0;
		for (auto it = fs::directory_iterator(folder); it != fs::directory_iterator(); ++it)
			++n;
		return n;
	}
	static mode_t mode(const std::string& path)
	{
		struct stat st = {};
		::stat(path.c_str(), &st);
		// Drops the file type and keeps the permission bits with setuid, setgid and sticky:
		// 0100640 for a regular file becomes 0640. stat follows links, so a link gives its
		// target's mode.
		return st.st_mode & 07777;
	}
	TrackFileScene s;
};
} // namespace

TEST_F(SaveDisk, AFailedSaveSaysWhyKeepsTheOldFileAndLeavesNoTemporary)
{
	struct Case
	{
		const char* what;
		std::string mapsDir;
		// before and after enclose just the save, to set up the fault and take it away again.
		std::function<void()> before, after;
		const char* message;
	};
	rlimit unlimited;
	getrlimit(RLIMIT_FSIZE, &unlimited);
	const std::string maps = s.mapsDir();
	const std::string old = s.dir.write("editor/maps/track", "the designer's previous work");
	s.dir.write("editor/plain-file", "not a folder");
	const Case cases[] = {
		// the kernel's signal at its default would end the whole program mid-save
		{"a file-size limit of 1 MiB", maps,
			[&] {
				std::signal(SIGXFSZ, SIG_DFL);
				// Only the soft limit is lowered. An unprivileged process can't raise its hard
				// limit again, so lowering that too would keep the after step from restoring it. A
				// track of this size takes more than 4 MiB, as the link test checks, so 1 MiB is
				// reached in the middle of writing.
				const rlimit limit = {1 << 20, unlimited.rlim_max};
				setrlimit(RLIMIT_FSIZE, &limit);
			},
			[&] { setrlimit(RLIMIT_FSIZE, &unlimited); }, "Save failed: File too large\n"},
		{"a maps folder that is missing", s.dir / "editor/gone", [] {}, [] {},
			"Save failed: file could not be created!\nNo such file or directory\n"},
		{"a maps folder that is a file", s.dir / "editor/plain-file", [] {}, [] {},
			"Save failed: file could not be created!\nNot a directory\n"},
	};
	for (const Case& c : cases)
	{
		c.before();
		const TrackReport report = save(c.mapsDir);
		// Lifted before anything is checked, since the limit holds for the whole process and would
		// also hit files written by the test program itself.
		c.after();
		EXPECT_FALSE(report.ok) << c.what;
		EXPECT_EQ(TrackFileScene::core_string(report.message), c.message) << c.what;
		EXPECT_EQ(TempDir::read(old), "the designer's previous work") << c.what;
		// The one entry is the old track file; "plain-file" lies a folder higher and doesn't
		// count.
		EXPECT_EQ(entriesIn(maps), 1u) << c.what << ": no temporary file is left";
	}
}

TEST_F(SaveDisk, SavingOverALinkReplacesTheFileItPointsToAndKeepsItsPermissions)
{
	struct Case
	{
		const char* what;
		const char* linkText; //!< empty: the track file itself, no link
		const char* target; //!< relative to the data folder
		bool targetExists;
		mode_t targetMode;
		std::size_t sharedEntries; //!< what the shared folder holds afterwards
	};
	// Link texts are relative to the folder the link is in: from editor/maps,
	// "../../shared/track.vdl" leads to shared/track.vdl. The link to a link leaves two entries in
	// the shared folder, the hop and the track.
	const Case cases[] = {
		{"a relative link", "../../shared/track.vdl", "shared/track.vdl", true, 0640, 1},
		{"a link to a link", "../../shared/hop", "shared/track.vdl", true, 0604, 2},
		{"a link to a file not there yet", "../../shared/new.vdl", "shared/new.vdl", false, 0, 1},
		{"a private file", "", "editor/maps/track", true, 0600, 0},
		{"a read-only file", "", "editor/maps/track", true, 0444, 0},
	};
	const std::string link = s.mapsDir() + "/track";
	for (const Case& c : cases)
	{
		// Each case starts without a track and with an empty shared folder. fs::remove deletes the
		// link itself and not its target, and neither call fails when there is nothing to delete.
		fs::remove_all(s.dir / "shared");
		fs::remove(link);
		s.dir.mkdir("shared");
		const std::string target = s.dir / c.target;
		if (c.targetExists)
		{
			// The mode is set after writing, as a file that is already 0444 could not be opened
			// for writing by an ordinary user. chmod also sets the exact bits, whatever the umask.
			s.dir.write(c.target, "old");
			::chmod(target.c_str(), c.targetMode);
		}
		if (*c.linkText)
			fs::create_symlink(c.linkText, link);
		if (std::string(c.what) == "a link to a link")
			fs::create_symlink("track.vdl", s.dir / "shared/hop");

		const TrackReport report = save(s.mapsDir());
		ASSERT_TRUE(report.ok) << c.what << ": " << TrackFileScene::core_string(report.message);
		if (*c.linkText)
		{
			// symlink_status looks at the link itself; status would follow it and report a regular
			// file.
			EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << c.what << ": the link stays";
			EXPECT_EQ(fs::read_symlink(link).string(), c.linkText) << c.what;
		}
		// The old content is 3 bytes, so a size above 4 MiB proves that the new track arrived at
		// the target.
		EXPECT_GT(fs::file_size(target), 4u << 20) << c.what << ": the track went where the link points";
		// A file that the save creates has no earlier mode to keep, so there is nothing to
		// compare.
		if (c.targetExists)
		{
			EXPECT_EQ(mode(target), c.targetMode) << c.what;
		}
		EXPECT_EQ(entriesIn(s.mapsDir()), 1u) << c.what;
		EXPECT_EQ(entriesIn(s.dir / "shared"), c.sharedEntries) << c.what << ": no temporary file is left";
	}
}
