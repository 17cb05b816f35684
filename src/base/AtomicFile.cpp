#include "base/AtomicFile.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
//! The file a path names once symbolic links are followed, even to a file that
//! doesn't exist yet; the path itself when it is no link or the links go round.
//! `found` gets the file's status when it exists; one look at a path that is no
//! link tells both.
std::string linkTarget(const std::string& path, struct stat& found, bool& exists)
{
	std::string p = path;
	for (int hops = 0; hops < 40; ++hops)
	{
		exists = ::lstat(p.c_str(), &found) == 0;
		if (!exists || !S_ISLNK(found.st_mode))
			return p;
		std::string next(static_cast<std::size_t>(found.st_size > 0 ? found.st_size : 255) + 1, '\0');
		const ssize_t n = ::readlink(p.c_str(), &next[0], next.size());
		if (n < 0 || static_cast<std::size_t>(n) >= next.size())
			break;
		next.resize(static_cast<std::size_t>(n));
		const std::size_t slash = p.rfind('/');
		p = next[0] == '/' || slash == std::string::npos ? next : p.substr(0, slash + 1) + next;
	}
	// a link that goes round or can't be read: the path itself, as it is
	exists = ::stat(path.c_str(), &found) == 0;
	return path;
}

//! The process's file-creation mask, read once: the editor never changes it, and
//! reading it means setting it twice.
mode_t creationMask()
{
	static const mode_t mask = [] {
		const mode_t m = ::umask(0);
		::umask(m);
		return m;
	}();
	return mask;
}

//! Six letters or digits, as mkstemp makes them, from a generator seeded once.
std::string tempSuffix()
{
	static std::mt19937_64 random(std::random_device{}() ^ static_cast<std::uint64_t>(::getpid()) << 32);
	static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
	std::string suffix(6, 'a');
	for (char& c : suffix)
		c = letters[random() % (sizeof letters - 1)];
	return suffix;
}
} // namespace

void AtomicFile::ignoreFileSizeSignal()
{
	// The static initialiser runs once per process, so later calls leave the signal alone.
	static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
	(void)ignored;
}

AtomicFile::AtomicFile(const std::string& path)
{
	ignoreFileSizeSignal();
	struct stat old;
	bool existed = false;
	Path = linkTarget(path, old, existed);
	// the file replaced keeps its permissions, a new one gets the usual mode; the
	// kernel applies the mask as it makes the file, so only permissions the mask
	// would take away need a second call
	const mode_t mode = existed ? (old.st_mode & 07777) : 0666;
	int fd = -1;
	for (int attempt = 0; attempt < 100 && fd < 0; ++attempt)
	{
		TempPath = Path + TempMark + tempSuffix();
		fd = ::open(TempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
		if (fd < 0 && errno != EEXIST)
			break;
	}
	if (fd < 0)
	{
		TempPath.clear();
		fail("can't create a temporary file");
		return;
	}
	if (existed && (mode & creationMask()) != 0)
		::fchmod(fd, mode);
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

void AtomicFile::startSync()
{
	if (!ok() || !File || std::fflush(File) != 0)
		return;
#ifdef __linux__
	// only a head start: whether the bytes reached the disk is for the sync to say
	::sync_file_range(fileno(File), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

void AtomicFile::discard()
{
	::unlink(TempPath.c_str());
	TempPath.clear();
}

bool AtomicFile::sync()
{
	if (!File)
		return false;
	errno = 0;
	if (std::fflush(File) != 0)
		fail("write failed");
	else if (::fsync(fileno(File)) != 0)
		fail("sync failed");
	const int closed = std::fclose(File);
	File = nullptr;
	if (ok() && closed != 0)
		fail("close failed");
	if (!ok())
	{
		discard();
		return false;
	}
	Synced = true;
	return true;
}

bool AtomicFile::commit()
{
	if (Committed || (!Synced && !sync()))
		return false;
	errno = 0;
	if (std::rename(TempPath.c_str(), Path.c_str()) != 0)
	{
		fail("can't replace the file");
		discard();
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
//! The six letters or digits of a temporary's name (made as mkstemp made them).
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
