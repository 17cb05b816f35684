/*
 * Finds, compares and removes recovery copies by file name and modification time alone, never
 * opening them. recovered strips the suffix from each matching name and lets isNewer decide
 * whether it is listed.
 */
#include "editor/RecoveryCopy.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace
{
bool modified(const std::string& path, timespec& when)
{
	struct stat st;
	// Anything but a regular file counts as absent, a folder of that name included.
	if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
		return false;
	when = st.st_mtim;
	return true;
}

bool later(const timespec& a, const timespec& b)
{
	return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}
} // namespace

std::string RecoveryCopy::pathFor(const std::string& mapsDir, const std::string& fileName)
{
	return mapsDir + "/" + fileName + suffix();
}

bool RecoveryCopy::isNewer(const std::string& mapsDir, const std::string& fileName)
{
	timespec copy{}, track{};
	if (!modified(pathFor(mapsDir, fileName), copy))
		return false;
	// A copy without its track counts as newer; one with exactly the same time doesn't.
	return !modified(mapsDir + "/" + fileName, track) || later(copy, track);
}

void RecoveryCopy::remove(const std::string& mapsDir, const std::string& fileName)
{
	unlink(pathFor(mapsDir, fileName).c_str());
}

std::vector<std::string> RecoveryCopy::recovered(const std::string& mapsDir)
{
	std::vector<std::string> names;
	DIR* dir = opendir(mapsDir.c_str());
	if (!dir)
		return names;
	const std::size_t n = std::strlen(suffix());
	while (dirent* entry = readdir(dir))
	{
		const std::string name = entry->d_name;
		// The strict comparison skips a file named just ".recovery". "a.xml.recovery" has 14
		// characters, and without the 9 of the suffix "a.xml" is left.
		if (name.size() > n && name.compare(name.size() - n, n, suffix()) == 0)
		{
			const std::string track = name.substr(0, name.size() - n);
			if (isNewer(mapsDir, track))
				names.push_back(track);
		}
	}
	closedir(dir);
	// the folder's order is the file system's: give the list a stable one
	std::sort(names.begin(), names.end());
	return names;
}
