#include "base/AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

AtomicFile::AtomicFile(const std::string& path) : Path(path)
{
	TempPath = path + ".XXXXXX";
	const int fd = mkstemp(&TempPath[0]);
	if (fd < 0)
	{
		TempPath.clear();
		fail("can't create a temporary file");
		return;
	}
	// mkstemp makes the file private; a track or settings file gets the usual mode
	const mode_t mask = ::umask(0);
	::umask(mask);
	::fchmod(fd, 0666 & ~mask);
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
	if (!Failed.empty())
		return;
	Failed = what;
	if (errno)
	{
		Failed += ": ";
		Failed += std::strerror(errno);
	}
}

bool AtomicFile::write(const void* data, std::size_t size)
{
	if (!ok() || !File)
		return false;
	errno = 0;
	if (size && std::fwrite(data, 1, size, File) != size)
		fail("write failed");
	return ok();
}

bool AtomicFile::commit()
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
	file.write(contents);
	const bool done = file.commit();
	if (!done && error)
		*error = file.error();
	return done;
}
