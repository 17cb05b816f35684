/*
 * Writes go to a temporary beside the target: the constructor resolves links, creates the
 * temporary and sets its mode, `write` fills it through a stdio stream, and `commit` syncs it and
 * renames it over the target. The first failure is kept in `Failed`; from then on `write` refuses
 * data and `commit` ends by removing the temporary. The destructor removes what was not committed.
 * `removeStale` finds by name the temporaries of processes that never reached their destructor.
 */
#include "base/AtomicFile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
//! The file a path names once symbolic links are followed, even to a file that
//! doesn't exist yet; the path itself when it is no link or the links go round.
std::string linkTarget(const std::string& path)
{
	namespace fs = std::filesystem;
	fs::path p = path;
	std::error_code error;
	// Each pass follows one link; a chain longer than this is taken for a loop.
	for (int hops = 0; hops < 40; ++hops)
	{
		if (!fs::is_symlink(fs::symlink_status(p, error)))
			return p.string();
		const fs::path next = fs::read_symlink(p, error);
		if (error)
			return path;
		// A relative link counts from the folder that holds it: "/a/link" to "../b/f" becomes
		// "/a/../b/f".
		p = next.is_absolute() ? next : p.parent_path() / next;
	}
	return path;
}
} // namespace

void AtomicFile::ignoreFileSizeSignal()
{
	// The static initialiser runs once per process, so later calls leave the signal alone.
	static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
	(void)ignored;
}

AtomicFile::AtomicFile(const std::string& path) : Path(linkTarget(path))
{
	ignoreFileSizeSignal();
	// the file replaced keeps its permissions; a new one gets the usual mode
	struct stat old;
	const bool existed = ::stat(Path.c_str(), &old) == 0;
	// It must lie in the target's folder, because rename can't cross file systems.
	TempPath = Path + TempMark + "XXXXXX";
	const int fd = mkstemp(&TempPath[0]);
	if (fd < 0)
	{
		// An empty path tells the destructor that there is nothing to remove.
		TempPath.clear();
		fail("can't create a temporary file");
		return;
	}
	// mkstemp makes the file private
	if (existed)
		::fchmod(fd, old.st_mode & 07777);
	else
	{
		// The mask can only be read by setting it, hence the second call that puts it back. With a
		// mask of 022 a new file gets 0666 & ~022 = 0644.
		const mode_t mask = ::umask(0);
		::umask(mask);
		::fchmod(fd, 0666 & ~mask);
	}
	File = fdopen(fd, "wb");
	if (!File)
	{
		::close(fd);
		fail("can't open the temporary file");
	}
}

AtomicFile::~AtomicFile()
{
	if (File)
		std::fclose(File);
	if (!Committed && !TempPath.empty())
		::unlink(TempPath.c_str());
}

void AtomicFile::fail(const char* what)
{
	// Later failures mostly follow from the first, so they must not replace its message.
	if (!Failed.empty())
		return;
	Failed = what;
	Reason = what;
	// An old errno would give a wrong reason, so `write` and `commit` clear it first. A full
	// example: `Failed` is "write failed: File too large", `Reason` is "File too large".
	if (errno)
	{
		Reason = std::strerror(errno);
		Failed += ": " + Reason;
	}
}

bool AtomicFile::write(const void* data, std::size_t size)
{
	if (!ok() || !File)
		return false;
	errno = 0;
	// Size 0 succeeds without touching `data`.
	if (size && std::fwrite(data, 1, size, File) != size)
		fail("write failed");
	return ok();
}

bool AtomicFile::commit()
{
	// Null after a failed constructor and after an earlier commit, so a second call returns false.
	if (!File)
		return false;
	errno = 0;
	// The data must be on disk before the rename, or a crash could leave the target's name on
	// incomplete contents.
	if (std::fflush(File) != 0)
		fail("write failed");
	else if (::fsync(fileno(File)) != 0)
		fail("sync failed");
	// Closed even after a failure, since this frees the stream; the null then keeps the destructor
	// from closing it again.
	const int closed = std::fclose(File);
	File = nullptr;
	if (ok() && closed != 0)
		fail("close failed");
	if (ok() && std::rename(TempPath.c_str(), Path.c_str()) != 0)
		fail("can't replace the file");
	if (!ok())
	{
		::unlink(TempPath.c_str());
		TempPath.clear();
		return false;
	}
	Committed = true;
	return true;
}

bool AtomicFile::writeWhole(const std::string& path, const std::string& contents, std::string* error)
{
	AtomicFile file(path);
	// The result needs no check: after a failed write `commit` returns false.
	file.write(contents);
	const bool done = file.commit();
	if (!done && error)
		*error = file.error();
	return done;
}

namespace
{
//! The six characters mkstemp puts in place of "XXXXXX".
bool isTempSuffix(const std::string& name, std::size_t from)
{
	if (name.size() != from + 6)
		return false;
	for (std::size_t i = from; i < name.size(); ++i)
	{
		const char c = name[i];
		if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
			return false;
	}
	return true;
}
} // namespace

bool AtomicFile::isTemporaryName(const std::string& name, const std::vector<std::string>& oldNames)
{
	const std::string mark = TempMark;
	// For "track.b3d.vte-a1B2c3" this is 20 - 5 - 6 = 9, where the mark starts. `at > 0` asks for
	// a name before the mark.
	const std::size_t at = name.size() >= mark.size() + 6 ? name.size() - mark.size() - 6 : std::string::npos;
	if (at != std::string::npos && at > 0 && name.compare(at, mark.size(), mark) == 0 && isTempSuffix(name, at + mark.size()))
		return true;
	for (const std::string& old : oldNames)
		if (!old.empty() && name.size() == old.size() + 7 && name.compare(0, old.size(), old) == 0
			&& name[old.size()] == '.' && isTempSuffix(name, old.size() + 1))
			return true;
	return false;
}

int AtomicFile::removeStale(const std::string& folder, const std::vector<std::string>& oldNames, std::chrono::seconds age)
{
	DIR* dir = ::opendir(folder.c_str());
	if (!dir)
		return 0;
	const std::time_t now = std::time(nullptr);
	// Collected first and removed after the folder is closed, so that the listing doesn't change
	// while it is read.
	std::vector<std::string> stale;
	while (dirent* entry = ::readdir(dir))
	{
		const std::string name = entry->d_name;
		if (!isTemporaryName(name, oldNames))
			continue;
		struct stat st;
		const std::string path = folder + "/" + name;
		// never through a link, never another user's, never a write that may be under way
		if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
			&& now - st.st_mtime > age.count())
			stale.push_back(path);
	}
	::closedir(dir);
	int removed = 0;
	for (const std::string& path : stale)
		removed += ::unlink(path.c_str()) == 0 ? 1 : 0;
	return removed;
}
