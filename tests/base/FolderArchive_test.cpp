/*
 * Builds small folder trees with symbolic links, mounts them and checks what the archive lists,
 * opens and warns about. With Reach::Tree it lists files of subfolders and linked folders, each
 * folder once and down to a depth limit; with Reach::OwnFiles it lists only the folder's direct
 * files but still opens deeper ones by path. The fixture gathers warnings through a callback, so
 * tests can compare their exact text and order. A mounted archive is dropped by the test unless
 * the file system takes it over.
 */
#include "base/FolderArchive.h"

#include "NullDeviceTest.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace irr;
namespace fs = std::filesystem;

namespace
{
class FolderArchiveTest : public NullDeviceTest
{
protected:
	//! Mounts the folder and keeps the warnings it gave.
	FolderArchive* mount(const std::string& folder, FolderArchive::Reach reach)
	{
		return FolderArchive::mount(files(), folder.c_str(), reach,
			[this](const std::string& line) { warnings.push_back(line); });
	}
	static std::vector<std::string> names(const io::IFileList* list)
	{
		std::vector<std::string> out;
		// Full names keep the folder part, "sub/c.jpg" rather than "c.jpg". The list's own order
		// is kept, so comparing the result checks the sorting too.
		for (u32 i = 0; i < list->getFileCount(); ++i)
			out.push_back(list->getFullFileName(i).c_str());
		return out;
	}
	static std::string contents(io::IReadFile* file)
	{
		// A missing file becomes a text no test file holds, so a failed open shows as a plain
		// mismatch instead of a null access.
		if (!file)
			return "(not opened)";
		std::string text(static_cast<std::size_t>(file->getSize()), '\0');
		file->read(&text[0], static_cast<u32>(text.size()));
		// The opened file comes with a reference of its own, which is released here.
		file->drop();
		return text;
	}

	std::vector<std::string> warnings;
	TempDir dir;
};
} // namespace

TEST_F(FolderArchiveTest, ATreeListsEachFolderOnceAndSkipsLinksThatLeadRound)
{
	dir.write("data/textures/b.png", "b");
	dir.write("data/textures/A.png", "a");
	dir.write("data/textures/sub/c.jpg", "c");
	dir.write("pack/d.png", "d");
	// Relative targets start from the folder holding the link: "loop" and "sub/up" both lead to
	// data, which contains the mounted folder, and "sub/here" leads to sub itself.
	fs::create_symlink("..", dir / "data/textures/loop");
	fs::create_symlink("../..", dir / "data/textures/sub/up");
	fs::create_symlink(".", dir / "data/textures/sub/here");
	// Two links to one folder outside the tree: the first by name is listed, the second is skipped
	// with a warning. The dangling link below gives neither an entry nor a warning.
	fs::create_symlink(dir / "pack", dir / "data/textures/pack");
	fs::create_symlink(dir / "pack", dir / "data/textures/same-pack");
	fs::create_symlink("nowhere", dir / "data/textures/dangling");
	fs::create_symlink("../data", dir / "pack/data");

	FolderArchive* archive = mount(dir / "data/textures", FolderArchive::Reach::Tree);
	ASSERT_NE(archive, nullptr);
	EXPECT_EQ(names(archive->getFileList()),
		(std::vector<std::string>{"A.png", "b.png", "pack/d.png", "sub/c.jpg"}));
	EXPECT_EQ(std::string(archive->getPath().c_str()), dir / "data/textures/");
	const std::string root = dir / "data/textures/";
	// The order expected is level by level: both links directly in the root come before those
	// inside pack and sub.
	EXPECT_EQ(warnings,
		(std::vector<std::string>{
			"Warning: folder " + root + "loop skipped: it leads back into itself (a link loop) :(",
			"Warning: folder " + root + "same-pack skipped: it leads to a folder already listed :(",
			"Warning: folder " + root + "pack/data skipped: it leads back into itself (a link loop) :(",
			"Warning: folder " + root + "sub/here skipped: it leads back into itself (a link loop) :(",
			"Warning: folder " + root + "sub/up skipped: it leads back into itself (a link loop) :(",
		}));

	const s32 c = archive->getFileList()->findFile("sub/c.jpg");
	// findFile() answers -1 for an unknown name, which the casts below would turn into a huge
	// index.
	ASSERT_GE(c, 0);
	EXPECT_EQ(std::string(archive->getFileList()->getFileName(static_cast<u32>(c)).c_str()), "c.jpg");
	EXPECT_EQ(contents(archive->createAndOpenFile(static_cast<u32>(c))), "c");
	EXPECT_EQ(archive->getFileList()->findFile("c.jpg"), -1) << "names keep their folders";
	archive->drop();
}

TEST_F(FolderArchiveTest, ATreeStopsAtItsDepth)
{
	std::string deep = "data";
	// Counting from 0 up to and including MaxDepth makes MaxDepth + 1 nested folders, 33 for a
	// limit of 32, so the file lies one level too deep.
	for (int level = 0; level <= FolderArchive::MaxDepth; ++level)
		deep += "/d";
	dir.write(deep + "/too-deep.png", "x");
	dir.write("data/top.png", "x");
	FolderArchive* archive = mount(dir / "data", FolderArchive::Reach::Tree);
	ASSERT_NE(archive, nullptr);
	// The archive converts to IFileList, so it can be passed as its own list.
	EXPECT_EQ(names(archive), (std::vector<std::string>{"top.png"}));
	ASSERT_EQ(warnings.size(), 1u);
	EXPECT_NE(warnings[0].find("skipped: it lies more than 32 folders deep"), std::string::npos) << warnings[0];
	archive->drop();
}

TEST_F(FolderArchiveTest, ATreeAsDeepAsTheLimitIsWalkedToItsBottomAndOneLevelMoreIsCut)
{
	// two branches: "a" exactly as many folders deep as the limit, "b" one more
	std::string bottom, deeper = "b";
	// Both paths end up with MaxDepth parts, since `deeper` starts with one and skips the first
	// round. For a limit of 3 they would be "a/a/a" and "b/b/b", and the extra "/b" added below
	// makes the fourth level.
	for (int level = 1; level <= FolderArchive::MaxDepth; ++level)
	{
		bottom += level == 1 ? "a" : "/a";
		if (level > 1)
			deeper += "/b";
	}
	dir.write("data/" + bottom + "/bottom.png", "x");
	dir.write("data/" + deeper + "/b/below.png", "x");
	// This file lies in the last folder within the limit: the cut drops the folder beneath it, not
	// its own files.
	dir.write("data/" + deeper + "/last.png", "x");
	FolderArchive* archive = mount(dir / "data", FolderArchive::Reach::Tree);
	ASSERT_NE(archive, nullptr);
	EXPECT_EQ(names(archive), (std::vector<std::string>{bottom + "/bottom.png", deeper + "/last.png"}));
	EXPECT_EQ(warnings, (std::vector<std::string>{"Warning: folder " + (dir / "data/") + deeper
		+ "/b skipped: it lies more than 32 folders deep :("}));
	archive->drop();
}

TEST_F(FolderArchiveTest, OwnFilesListsNoSubfolderAndFindsDeeperFilesWhenAskedFor)
{
	dir.write("data/readme.txt", "top");
	dir.write("data/models/banana.b3d", "model");
	dir.write("secret.txt", "outside");
	fs::create_symlink("..", dir / "data/textures-loop");
	FolderArchive* archive = mount(dir / "data", FolderArchive::Reach::OwnFiles);
	ASSERT_NE(archive, nullptr);
	EXPECT_EQ(names(archive), (std::vector<std::string>{"readme.txt"}));
	EXPECT_TRUE(warnings.empty()) << "nothing under the folder is walked";

	files()->addFileArchive(archive); // the file system drops it
	// The listing above lacks this name, so the file is opened by its path under the mounted
	// folder.
	EXPECT_EQ(contents(files()->createAndOpenFile("models/banana.b3d")), "model") << "through the file system";
	EXPECT_TRUE(files()->existFile("models/banana.b3d"));
	// Several of these would reach an existing file if merely joined to the folder:
	// "models/../../secret.txt" ends at secret.txt beside data, and "./readme.txt" at a listed
	// file. The refusal is therefore for the form of the name. A folder is no file to open either,
	// with or without the slash.
	struct Refused
	{
		const char* name;
	} refused[] = {{"../secret.txt"}, {"models/../../secret.txt"}, {"./readme.txt"}, {"models"}, {"models/"},
		{""}, {"textures-loop/secret.txt/"}};
	for (const Refused& r : refused)
		EXPECT_EQ(archive->createAndOpenFile(r.name), nullptr) << r.name;
	EXPECT_EQ(contents(archive->createAndOpenFile("textures-loop/secret.txt")), "outside")
		<< "a link the designer made is followed like any path, one file at a time";
}

TEST_F(FolderArchiveTest, OnlyAFolderMounts)
{
	dir.write("file", "x");
	// Both reaches are tried, Tree on a regular file and OwnFiles on a missing path. A null result
	// leaves nothing to drop.
	EXPECT_EQ(mount(dir / "file", FolderArchive::Reach::Tree), nullptr);
	EXPECT_EQ(mount(dir / "missing", FolderArchive::Reach::OwnFiles), nullptr);
	EXPECT_EQ(mount("", FolderArchive::Reach::OwnFiles), nullptr);
}
