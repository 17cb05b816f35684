#ifndef VTE_EDITOR_EXPORTFOLDER_H
#define VTE_EDITOR_EXPORTFOLDER_H

#include <string>

//! The tracks folder an export writes into. The data folder's is the one the game
//! reads without being told, but a packaged game's data folder can't be written
//! (read-only, or another user's): then the track goes to the designer's own
//! tracks folder beside the editor's settings, and the designer is told where.
class ExportFolder
{
public:
	//! `dataTracks`: the data folder's tracks folder; `configDir`: the folder of
	//! config.xml; `fileName`: the track's file name, its folder's name.
	ExportFolder(const std::string& dataTracks, const std::string& configDir, const std::string& fileName);

	//! The tracks folder to write into, with a trailing separator (made when it is
	//! the designer's own and missing).
	const std::string& tracksDir() const { return Chosen; }
	//! Whether that is the designer's own folder, the data folder's being out of reach.
	bool isOwn() const { return Own; }
	//! The line that says where the track went (empty for the data folder's);
	//! `exported`: whether the export wrote it.
	std::string note(bool exported) const;
	//! The tracks folder without its trailing separator, absolute: the game's `--trackdir`.
	std::string gameTrackDir() const;

	//! Whether a folder can take new files and folders: it is there, and writing and
	//! entering are allowed (read-only mounts included).
	static bool writable(const std::string& folder);

private:
	std::string Chosen;
	std::string FileName;
	bool Own = false;
};

#endif
