#ifndef VTE_BASE_FOLDERARCHIVE_H
#define VTE_BASE_FOLDERARCHIVE_H

#include <irrlicht.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

//! A folder of the data folder mounted into the engine's file system, listed by a
//! walk of our own: the engine's folder mount lists everything under a folder and
//! follows symbolic links without end, so one link back up (`textures/loop -> ..`)
//! kept the window black until the stack ran out, and a link to a big tree cost
//! minutes and gigabytes.
//!
//! Names are relative to the folder, case-sensitive, with their folders ("sub/a.png").
//! Only regular files are listed; folders are walked, never listed.
class FolderArchive : public irr::io::IFileArchive, public irr::io::IFileList
{
public:
	enum class Reach
	{
		//! The folder's own files only. A name that leads deeper ("models/banana.b3d")
		//! is looked up on disk when it is asked for, so whatever lies under the
		//! folder costs nothing until the editor reads it.
		OwnFiles,
		//! Every file under the folder: each folder is read once, a folder a link
		//! leads back to (one the walk is in, or one already read) is skipped with a
		//! warning naming it, and the walk stops at MaxDepth levels and MaxFiles files.
		Tree
	};

	using Warn = std::function<void(const std::string& line)>;

	static constexpr int MaxDepth = 32;
	static constexpr std::size_t MaxFiles = 100000;

	//! The folder as an archive, or null when it is no folder. `warn` receives each
	//! warning of the walk, one line without its line feed; without it they go to the
	//! error stream. The caller owns the one reference.
	static FolderArchive* mount(irr::io::IFileSystem* files, const irr::io::path& folder, Reach reach,
		const Warn& warn = Warn());

	// IFileArchive
	irr::io::IReadFile* createAndOpenFile(const irr::io::path& filename) override;
	irr::io::IReadFile* createAndOpenFile(irr::u32 index) override;
	const irr::io::IFileList* getFileList() const override { return this; }
	irr::io::E_FILE_ARCHIVE_TYPE getType() const override { return irr::io::EFAT_FOLDER; }

	// IFileList
	irr::u32 getFileCount() const override { return static_cast<irr::u32>(Files.size()); }
	const irr::io::path& getFileName(irr::u32 index) const override;
	const irr::io::path& getFullFileName(irr::u32 index) const override;
	irr::u32 getFileSize(irr::u32 index) const override;
	irr::u32 getFileOffset(irr::u32) const override { return 0; }
	irr::u32 getID(irr::u32 index) const override { return index; }
	bool isDirectory(irr::u32) const override { return false; }
	irr::s32 findFile(const irr::io::path& filename, bool isFolder = false) const override;
	//! The folder's absolute path, ending with "/".
	const irr::io::path& getPath() const override { return Path; }
	irr::u32 addItem(const irr::io::path& fullPath, irr::u32 offset, irr::u32 size, bool isDirectory,
		irr::u32 id = 0) override;
	//! By name ignoring ASCII case, as the engine's mount orders them.
	void sort() override;

private:
	struct Entry
	{
		irr::io::path fullName;
		irr::io::path name;
		irr::u32 size = 0;
	};

	FolderArchive(irr::io::IFileSystem* files, const irr::io::path& path, Reach reach);

	//! True for a relative name without empty, "." or ".." parts.
	static bool isPlainName(const irr::io::path& name);
	//! A file on disk the archive doesn't list yet, listed now; -1 when there is none.
	irr::s32 findOnDisk(const irr::io::path& name) const;
	irr::u32 append(const irr::io::path& fullName, irr::u32 size) const;
	struct Walk;
	void walk(const std::string& disk, const std::string& relative, int depth, Walk& state);

	irr::io::IFileSystem* FileSystem;
	irr::io::path Path;
	Reach Extent;
	// a lookup on disk lists the file it finds, through the const list interface
	mutable std::vector<Entry> Files;
	mutable std::unordered_map<std::string, irr::u32> ByName;
	irr::io::path Empty;
};

#endif
