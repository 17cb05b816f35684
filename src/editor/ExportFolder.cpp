/*
 * Chooses the tracks folder once, in the constructor, and keeps the choice in Chosen and Own. The
 * export's target, the note for the designer and the folder for the game all come from it, so they
 * agree. Rights that change later are seen only by a new object.
 */
#include "editor/ExportFolder.h"

#include "track/PlainFileName.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace
{
std::string withSeparator(std::string folder)
{
	if (folder.empty() || folder.back() != '/')
		folder += '/';
	return folder;
}

// lstat doesn't follow links: a dangling link counts as there, then fails writable, and the
// designer's own folder is taken.
bool exists(const std::string& path)
{
	struct stat s;
	return ::lstat(path.c_str(), &s) == 0;
}
} // namespace

ExportFolder::ExportFolder(const std::string& dataTracks, const std::string& configDir, const std::string& fileName)
	: Chosen(withSeparator(dataTracks)), FileName(fileName)
{
	// a name the export refuses gets its refusal, whatever the folder
	if (!PlainFileName::isPlain(fileName))
		return;
	const std::string trackFolder = Chosen + fileName;
	if (writable(Chosen) && (!exists(trackFolder) || writable(trackFolder)))
		return;
	Own = true;
	Chosen = withSeparator(configDir) + "tracks/";
	// one that can't be made is the export's to report, with the reason
	std::error_code ignored;
	std::filesystem::create_directories(Chosen, ignored);
}

std::string ExportFolder::note(bool exported) const
{
	if (!Own)
		return "";
	if (exported)
		return "The data folder's tracks folder can't be written: the track was exported to " + Chosen + FileName;
	return "The data folder's tracks folder can't be written: the export tried " + Chosen + FileName + " instead.";
}

std::string ExportFolder::gameTrackDir() const
{
	std::error_code error;
	std::string folder = std::filesystem::absolute(Chosen, error).string();
	if (error)
		folder = Chosen;
	// "/data/tracks/" becomes "/data/tracks"; the size test keeps a lone "/" from ending up empty.
	while (folder.size() > 1 && folder.back() == '/')
		folder.pop_back();
	return folder;
}

bool ExportFolder::writable(const std::string& folder)
{
	struct stat s;
	return ::stat(folder.c_str(), &s) == 0 && S_ISDIR(s.st_mode) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}
