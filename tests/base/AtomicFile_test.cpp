/*
 * Checks that a file is replaced as a whole or not at all: written data stays out of the target
 * until commit. The tests start a write, then commit it, abandon it or make it fail, and read back
 * both the target's text and the number of files in its folder, so a leftover temporary shows up
 * as a second file. The writer that the engine sees as an IWriteFile must keep the same promise.
 * The last test covers how a temporary is told from other files by its name alone.
 */
#include "base/AtomicFile.h"
#include "base/AtomicWriteFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace
{
// Looks at one folder level only; subfolders are neither counted nor entered.
std::size_t filesIn(const std::string& dir)
{
	std::size_t n = 0;
	for (const auto& e : std::filesystem::directory_iterator(dir))
		n += e.is_regular_file() ? 1 : 0;
	return n;
}
} // namespace

TEST(AtomicFile, ReplacesTheFileOnlyOnCommit)
{
	TempDir dir;
	const std::string path = dir.write("track.vdl", "old");
	{
		AtomicFile f(path);
		ASSERT_TRUE(f.write("new contents"));
		EXPECT_EQ(TempDir::read(path), "old");
		ASSERT_TRUE(f.commit()) << f.error();
	}
	EXPECT_EQ(TempDir::read(path), "new contents");
	EXPECT_EQ(filesIn(dir.path()), 1u);
	struct stat st;
	ASSERT_EQ(stat(path.c_str(), &st), 0);
	EXPECT_NE(st.st_mode & S_IROTH, 0u) << "a saved file is readable like any other";
}

TEST(AtomicFile, AnAbandonedWriteLeavesTheOldFileAndNoTemporary)
{
	TempDir dir;
	const std::string path = dir.write("track.vdl", "old");
	{
		// There is no commit, so the destructor at the end of this block has to discard the
		// temporary.
		AtomicFile f(path);
		f.write("half");
	}
	EXPECT_EQ(TempDir::read(path), "old");
	EXPECT_EQ(filesIn(dir.path()), 1u);
}

TEST(AtomicFile, AFailingWriteKeepsTheOldFileAndSaysWhy)
{
	TempDir dir;
	const std::string path = dir.write("track.vdl", "old");
	// a file-size limit makes the kernel refuse writes past 64 KiB, as a full disk would
	std::signal(SIGXFSZ, SIG_IGN);
	rlimit before;
	ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
	// Only the soft limit drops, to 65536 bytes; keeping the hard limit allows the old value to be
	// put back. With SIGXFSZ ignored, a write past the limit returns an error instead of ending
	// the process.
	const rlimit limit = {64 << 10, before.rlim_max};
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
	AtomicFile f(path);
	// The result is not checked here: 1048576 bytes can't fit, and commit must report the failure
	// even if the caller missed it.
	f.write(std::string(1 << 20, 'x'));
	const bool committed = f.commit();
	// The limit holds for the whole process, so it is lifted before any expectation can print or
	// write a log.
	setrlimit(RLIMIT_FSIZE, &before);
	EXPECT_FALSE(committed);
	EXPECT_FALSE(f.ok());
	EXPECT_NE(f.error().find("File too large"), std::string::npos) << f.error();
	EXPECT_EQ(TempDir::read(path), "old");
	// f is still alive here, so the failed write or commit has cleaned up, not the destructor.
	EXPECT_EQ(filesIn(dir.path()), 1u) << "the temporary file is removed";
}

TEST(AtomicFile, AFolderThatCantBeWrittenFailsAndSaysWhy)
{
	AtomicFile f("/nonexistent-folder/track.vdl");
	EXPECT_FALSE(f.ok());
	EXPECT_FALSE(f.write("x"));
	EXPECT_FALSE(f.commit());
	EXPECT_NE(f.error().find("No such file"), std::string::npos) << f.error();
	std::string why;
	EXPECT_FALSE(AtomicFile::writeWhole("/nonexistent-folder/x", "y", &why));
	EXPECT_FALSE(why.empty());
}

TEST(AtomicWriteFile, RecordsWrittenThroughTheEngineInterfaceLandOnlyOnCommit)
{
	TempDir dir;
	const std::string path = dir.write("track.vdl", "old");
	AtomicWriteFile* file = new AtomicWriteFile(path.c_str());
	irr::io::IWriteFile* engineFile = file;
	// On a little-endian machine the lowest byte comes first, so the file must hold B3 34 4F C4.
	const irr::u32 value = 0xC44F34B3;
	EXPECT_EQ(engineFile->write(&value, 4), 4);
	EXPECT_EQ(engineFile->getPos(), 4);
	// A relative move by 0 stays at position 4 and is accepted; an absolute move to 0 would go
	// back over written data.
	EXPECT_TRUE(engineFile->seek(0, true));
	EXPECT_FALSE(engineFile->seek(0)) << "only appending is supported";
	EXPECT_EQ(TempDir::read(path), "old");
	ASSERT_TRUE(file->commit()) << file->error();
	// Gives up the reference that new created; file must not be used after this.
	engineFile->drop();
	EXPECT_EQ(TempDir::read(path), std::string("\xB3\x34\x4F\xC4", 4));
}

TEST(AtomicFile, ItsTemporaryIsKnownByItsNameAndNoOtherFileIs)
{
	TempDir dir;
	{
		AtomicFile f(dir / "track.vdl");
		ASSERT_TRUE(f.write("half"));
		std::vector<std::string> names;
		for (const auto& e : std::filesystem::directory_iterator(dir.path()))
			names.push_back(e.path().filename().string());
		// The target did not exist before and is not committed, so the one name found is the
		// temporary's.
		ASSERT_EQ(names.size(), 1u);
		EXPECT_TRUE(AtomicFile::isTemporaryName(names[0])) << names[0];
	}
	struct Case
	{
		const char* name;
		bool temporary;
	} cases[] = {
		{"track.vdl.vte-a1B2c3", true},
		{"x.vte-ZZZZZZ", true},
		{".vte-a1B2c3", false}, // no name before the mark
		{"track.vdl.vte-a1B2c", false},
		{"track.vdl.vte-a1B2c34", false},
		{"track.vdl.vte-a1B2_3", false},
		{"track.b3d.AbC123", true}, // the old form, for a name the caller gives
		{"track.b3d.backup", true},
		{"track.b3d.back-1", false},
		{"scene.xml.AbC123", false},
		{"track.b3dXAbC123", false},
		{"notes.txt", false},
	};
	// The list passed along enables the old form for track.b3d only: a point and six letters or
	// digits. So "backup" matches, "back-1" fails on its hyphen, and scene.xml is not in the list.
	for (const Case& c : cases)
		EXPECT_EQ(AtomicFile::isTemporaryName(c.name, {"track.b3d"}), c.temporary) << c.name;
}
