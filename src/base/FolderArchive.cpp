/*
 * Presents a folder on disk as an engine file archive. `mount` makes the path absolute, walks the
 * folder and sorts the entries; lookups then go through `ByName`, which maps a full name to its
 * index in `Files`, so the two must change together. With `Reach::Tree` the walk enters
 * subfolders. With `Reach::OwnFiles` it stays at the top, and a name not listed is looked for on
 * disk and appended when asked for. Opening hands an absolute name back to the file system.
 */
#include "base/FolderArchive.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <set>
#include <sys/stat.h>
#include <utility>

using namespace irr;

namespace
{
using FolderKey = std::pair<dev_t, ino_t>;

// Folds only ASCII letters. Names equal but for case are ordered by their exact bytes, "A.png"
// before "a.png", so the order never depends on how the folder was read. The unsigned comparison
// puts bytes above 127 after ASCII.
bool lessIgnoringCase(const io::path& a, const io::path& b)
{
	const u32 n = std::min(a.size(), b.size());
	for (u32 i = 0; i < n; ++i)
	{
		char x = a[i], y = b[i];
		if (x >= 'A' && x <= 'Z')
			x = static_cast<char>(x - 'A' + 'a');
		if (y >= 'A' && y <= 'Z')
			y = static_cast<char>(y - 'A' + 'a');
		if (x != y)
			return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
	}
	if (a.size() != b.size())
		return a.size() < b.size();
	return a < b;
}

// The engine's sizes have 32 bits: a 5 GiB file is listed as 4294967295 bytes, where a bare cast
// would wrap to 1 GiB.
u32 clampedSize(off_t size)
{
	return size < 0 ? 0u : static_cast<u32>(std::min<unsigned long long>(static_cast<unsigned long long>(size), 0xFFFFFFFFull));
}
} // namespace

// Shared by all levels of one walk. Folders are known by device and inode, so one reached under
// two names is still recognised. `ancestors` shrinks again on the way back up.
struct FolderArchive::Walk
{
	Warn warn;
	//! the folders the walk is inside and those above the root up to "/": a link to one
	//! of them goes round
	std::set<FolderKey> ancestors;
	// Folders already listed or queued for it; entries stay until the walk ends.
	std::set<FolderKey> read;
	bool full = false;
};

FolderArchive::FolderArchive(io::IFileSystem* files, const io::path& path, Reach reach)
	: FileSystem(files), Path(path), Extent(reach)
{
}

FolderArchive* FolderArchive::mount(io::IFileSystem* files, const io::path& folder, Reach reach, const Warn& warn)
{
	if (!files || folder.empty())
		return nullptr;
	io::path path = files->getAbsolutePath(folder);
	files->flattenFilename(path);
	// Names are appended straight to the path from here on, so the closing slash is required.
	if (path.lastChar() != '/')
		path.append('/');
	struct stat st;
	if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
		return nullptr;

	FolderArchive* archive = new FolderArchive(files, path, reach);
	Walk state;
	state.warn = warn ? warn : [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
	// the root and every folder above it: "textures/loop -> .." leads into one of these
	std::string up = path.c_str();
	// For "/data/textures/" the passes look at "/data/textures/", "/data/" and "/".
	while (true)
	{
		struct stat above;
		if (::stat(up.empty() ? "/" : up.c_str(), &above) == 0)
			state.ancestors.insert({above.st_dev, above.st_ino});
		while (!up.empty() && up.back() == '/')
			up.pop_back();
		if (up.empty())
			break;
		up.erase(up.find_last_of('/') + 1);
	}
	state.read.insert({st.st_dev, st.st_ino});
	// The walk appends in its own order, so `sort` must follow before any index is handed out.
	archive->walk(path.c_str(), "", 0, state);
	archive->sort();
	return archive;
}

// Lists this level's files first and enters subfolders afterwards. So the folder handle is closed
// before going deeper, and when the limit is reached the files nearer the top have been taken
// first.
void FolderArchive::walk(const std::string& disk, const std::string& relative, int depth, Walk& state)
{
	DIR* folder = ::opendir(disk.c_str());
	if (!folder)
		return;
	// in name order, so that of two links to one folder the same one is listed every time
	std::vector<std::string> names;
	while (dirent* entry = ::readdir(folder))
	{
		// Also bounds the memory for one huge folder; the names read so far are still listed.
		if (names.size() >= MaxFiles)
		{
			state.full = true;
			break;
		}
		if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
			names.push_back(entry->d_name);
	}
	::closedir(folder);
	std::sort(names.begin(), names.end());
	std::vector<std::pair<std::string, FolderKey>> subfolders;
	for (const std::string& name : names)
	{
		struct stat st;
		// stat follows links, so a link counts as the file or folder it leads to.
		if (::stat((disk + name).c_str(), &st) != 0)
			continue; // a link to nothing
		if (S_ISREG(st.st_mode))
		{
			if (Files.size() >= MaxFiles)
			{
				state.full = true;
				break;
			}
			append((relative + name).c_str(), clampedSize(st.st_size));
		}
		else if (S_ISDIR(st.st_mode) && Extent == Reach::Tree)
		{
			const std::string shown = std::string(Path.c_str()) + relative + name;
			const FolderKey key{st.st_dev, st.st_ino};
			// Asked before `read`, which holds the entered folders too; the other way round a loop
			// would be reported as a folder already listed.
			if (state.ancestors.count(key))
				state.warn("Warning: folder " + shown + " skipped: it leads back into itself (a link loop) :(");
			else if (state.read.count(key))
				state.warn("Warning: folder " + shown + " skipped: it leads to a folder already listed :(");
			else if (depth + 1 > MaxDepth)
				state.warn("Warning: folder " + shown + " skipped: it lies more than " + std::to_string(MaxDepth)
					+ " folders deep :(");
			else
			{
				// Marked when queued, not when entered: with a folder "a/x" and a link "x" to it
				// beside "a", the shorter "x" is listed and "a/x" is skipped.
				state.read.insert(key);
				subfolders.push_back({name, key});
			}
		}
	}
	for (const auto& [name, key] : subfolders)
	{
		if (state.full)
			break;
		state.ancestors.insert(key);
		walk(disk + name + "/", relative + name + "/", depth + 1, state);
		// Off the path again, so that a later link to this folder is reported as already listed
		// and not as a loop.
		state.ancestors.erase(key);
	}
	// Only the top level warns, so the message comes once.
	if (depth == 0 && state.full)
		state.warn("Warning: only the first " + std::to_string(MaxFiles) + " files under " + Path.c_str()
			+ " are listed :(");
}

bool FolderArchive::isPlainName(const io::path& name)
{
	if (name.empty() || name[0] == '/')
		return false;
	const std::string text = name.c_str();
	std::size_t start = 0;
	while (true)
	{
		const std::size_t slash = text.find('/', start);
		const std::string part = text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
		if (part.empty() || part == "." || part == "..")
			return false;
		if (slash == std::string::npos)
			return true;
		start = slash + 1;
	}
}

// Adds to both `Files` and `ByName`. emplace keeps an existing key, so a name added twice still
// leads to its first entry.
u32 FolderArchive::append(const io::path& fullName, u32 size) const
{
	Entry entry;
	entry.fullName = fullName;
	const s32 slash = fullName.findLast('/');
	// For "sub1/t.png" the slash is at 4 and the name starts at 5; without a slash findLast gives
	// -1 and the whole name is taken.
	entry.name = fullName.c_str() + slash + 1;
	entry.size = size;
	Files.push_back(entry);
	const u32 index = static_cast<u32>(Files.size() - 1);
	ByName.emplace(fullName.c_str(), index);
	return index;
}

u32 FolderArchive::addItem(const io::path& fullPath, u32, u32 size, bool isFolder, u32)
{
	// folders are walked, not listed
	if (isFolder)
		return getFileCount();
	return append(fullPath, size);
}

void FolderArchive::sort()
{
	std::stable_sort(Files.begin(), Files.end(),
		[](const Entry& a, const Entry& b) { return lessIgnoringCase(a.fullName, b.fullName); });
	// Sorting moves the entries, so the old indices are wrong and the map is built anew.
	ByName.clear();
	for (u32 i = 0; i < Files.size(); ++i)
		ByName.emplace(Files[i].fullName.c_str(), i);
}

const io::path& FolderArchive::getFileName(u32 index) const
{
	return index < Files.size() ? Files[index].name : Empty;
}

const io::path& FolderArchive::getFullFileName(u32 index) const
{
	return index < Files.size() ? Files[index].fullName : Empty;
}

u32 FolderArchive::getFileSize(u32 index) const
{
	return index < Files.size() ? Files[index].size : 0;
}

s32 FolderArchive::findFile(const io::path& filename, bool isFolder) const
{
	if (isFolder)
		return -1;
	const auto found = ByName.find(filename.c_str());
	if (found != ByName.end())
		return static_cast<s32>(found->second);
	// Only a name missing from the list costs a look at the disk.
	return Extent == Reach::OwnFiles ? findOnDisk(filename) : -1;
}

// Finds files that appeared after the mount. The entry goes at the end without sorting, so indices
// already handed out stay valid, and the next lookup finds it in `ByName`.
s32 FolderArchive::findOnDisk(const io::path& name) const
{
	// Without this check a name with ".." could lead out of the folder.
	if (!isPlainName(name))
		return -1;
	struct stat st;
	if (::stat((Path + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
		return -1;
	return static_cast<s32>(append(name, clampedSize(st.st_size)));
}

io::IReadFile* FolderArchive::createAndOpenFile(const io::path& filename)
{
	// Going through `findFile` lets a file not yet listed be opened by name as well.
	const s32 index = findFile(filename);
	return index < 0 ? nullptr : createAndOpenFile(static_cast<u32>(index));
}

io::IReadFile* FolderArchive::createAndOpenFile(u32 index)
{
	if (index >= Files.size())
		return nullptr;
	// an absolute name, which no folder archive lists: the file system opens it from disk
	return FileSystem->createAndOpenFile(Path + Files[index].fullName);
}
