/*
 * Queues file contents with add(), puts them in place with commit(), and reads back per-file
 * errors by the index add() returned. The three tests cover full success, a batch in which some
 * files fail, and a batch destroyed without a commit. Each one checks the folder's names as well
 * as the file contents, because a leftover temporary shows up only among the names.
 */
#include "base/AtomicFileBatch.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <set>
#include <sys/resource.h>

namespace
{
std::set<std::string> namesIn(const std::string& dir)
{
	// A set, because directory iteration has no specified order and the tests compare whole
	// listings.
	std::set<std::string> names;
	for (const auto& e : std::filesystem::directory_iterator(dir))
		names.insert(e.path().filename().string());
	return names;
}
} // namespace

TEST(AtomicFileBatch, NoFileChangesBeforeTheCommitAndAllDoAfterIt)
{
	TempDir dir;
	const std::string folder = dir.mkdir("tracks/mine");
	const std::string old = dir.write("tracks/mine/scene.xml", "old scene");
	AtomicFileBatch batch;
	const std::size_t scene = batch.add(old, "new scene");
	const std::size_t quads = batch.add(folder + "/quads.xml", "quads");
	// A file written piece by piece joins the batch by ownership: after the move `written` is
	// null, and only the index reaches it.
	auto written = std::make_unique<AtomicFile>(folder + "/rock.b3d");
	written->write("rock ");
	written->write("model");
	const std::size_t rock = batch.add(std::move(written));
	EXPECT_EQ(TempDir::read(old), "old scene");
	EXPECT_FALSE(TempDir::exists(folder + "/quads.xml"));

	EXPECT_TRUE(batch.commit());
	for (std::size_t i : {scene, quads, rock})
		EXPECT_EQ(batch.error(i), "") << i;
	EXPECT_EQ(batch.folderError(), "");
	EXPECT_EQ(TempDir::read(old), "new scene");
	EXPECT_EQ(TempDir::read(folder + "/quads.xml"), "quads");
	EXPECT_EQ(TempDir::read(folder + "/rock.b3d"), "rock model");
	EXPECT_EQ(namesIn(folder), (std::set<std::string>{"quads.xml", "rock.b3d", "scene.xml"}))
		<< "no temporary is left";
}

TEST(AtomicFileBatch, AFailingFileKeepsItsOldFileStopsNoOtherAndSaysWhy)
{
	TempDir dir;
	const std::string folder = dir.mkdir("tracks/mine");
	const std::string big = dir.write("tracks/mine/track.b3d", "old mesh");
	const std::string small = dir.write("tracks/mine/track.xml", "old properties");
	// a file-size limit makes the kernel refuse writes past 64 KiB, as a full disk would
	std::signal(SIGXFSZ, SIG_IGN);
	// With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
	rlimit before;
	ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
	// Only the soft limit drops. Lowering the hard one too would keep an unprivileged process from
	// raising it again below.
	const rlimit limit = {64 << 10, before.rlim_max};
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
	AtomicFileBatch batch;
	// 1 MiB is sixteen times the limit. Both failing files are added ahead of the good one, whose
	// success then shows that the commit goes on past them.
	const std::size_t mesh = batch.add(big, std::string(1 << 20, 'x'));
	const std::size_t nowhere = batch.add(dir / "missing/graph.xml", "graph");
	const std::size_t properties = batch.add(small, "new properties");
	const bool committed = batch.commit();
	// The limit holds for the whole process, so it is lifted before any check can leave the test
	// early.
	setrlimit(RLIMIT_FSIZE, &before);

	EXPECT_FALSE(committed);
	EXPECT_NE(batch.error(mesh).find("File too large"), std::string::npos) << batch.error(mesh);
	EXPECT_NE(batch.error(nowhere).find("No such file"), std::string::npos) << batch.error(nowhere);
	EXPECT_EQ(batch.error(properties), "");
	EXPECT_EQ(TempDir::read(big), "old mesh");
	EXPECT_EQ(TempDir::read(small), "new properties");
	EXPECT_EQ(namesIn(folder), (std::set<std::string>{"track.b3d", "track.xml"})) << "no temporary is left";
}

TEST(AtomicFileBatch, ABatchNeverCommittedLeavesEveryOldFileAndNoTemporary)
{
	TempDir dir;
	const std::string folder = dir.mkdir("tracks/mine");
	const std::string old = dir.write("tracks/mine/scene.xml", "old scene");
	{
		// The inner scope destroys the batch before the folder is looked at.
		AtomicFileBatch batch;
		batch.add(old, "new scene");
		batch.add(folder + "/quads.xml", "quads");
	}
	EXPECT_EQ(TempDir::read(old), "old scene");
	EXPECT_EQ(namesIn(folder), std::set<std::string>{"scene.xml"});
}
