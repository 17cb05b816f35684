#include "base/AtomicFileBatch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{
//! The folder a path's name is made in: a rename into it is on disk only once the
//! folder is synced.
std::string folderOf(const std::string& path)
{
	const std::size_t slash = path.rfind('/');
	if (slash == std::string::npos)
		return ".";
	return slash == 0 ? "/" : path.substr(0, slash);
}
} // namespace

std::size_t AtomicFileBatch::add(const std::string& path, const std::string& contents)
{
	auto file = std::make_unique<AtomicFile>(path);
	file->write(contents);
	return add(std::move(file));
}

std::size_t AtomicFileBatch::add(std::unique_ptr<AtomicFile> file)
{
	file->startSync();
	const std::string folder = folderOf(file->target());
	if (std::find(Folders.begin(), Folders.end(), folder) == Folders.end())
		Folders.push_back(folder);
	Files.push_back(std::move(file));
	return Files.size() - 1;
}

bool AtomicFileBatch::commit()
{
	if (Committed)
		return false;
	Committed = true;
	// all synced before any is renamed: a sync that finds its file's bytes already
	// written and its metadata already in the journal returns at once
	bool all = true;
	for (const auto& file : Files)
		all = file->sync() && all;
	for (const auto& file : Files)
		if (file->ok())
			all = file->commit() && all;
	syncFolders();
	return all && FolderFailed.empty();
}

void AtomicFileBatch::syncFolders()
{
	for (const std::string& folder : Folders)
	{
		// a folder this user may write but not read can't be opened to sync: its
		// files are whole all the same, only their names may wait for the system
		const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
		if (fd < 0)
			continue;
		errno = 0;
		if (::fsync(fd) != 0 && FolderFailed.empty())
			FolderFailed = std::string("sync failed: ") + std::strerror(errno);
		::close(fd);
	}
}

const std::string& AtomicFileBatch::error(std::size_t index) const
{
	static const std::string none;
	return index < Files.size() ? Files[index]->error() : none;
}
