#ifndef VTE_EDITOR_RECOVERYCOPY_H
#define VTE_EDITOR_RECOVERYCOPY_H

#include <string>
#include <vector>

//! The copy of a track with unsaved edits that the editor keeps beside it in the
//! maps folder, so that work survives a close from outside or a crash of the
//! session. Its name ends in ".recovery", which no track file name the editor
//! offers ever does, so it can't be taken for a track.
class RecoveryCopy
{
public:
	static const char* suffix() { return ".recovery"; }

	//! The recovery copy of the track file `fileName` in `mapsDir`.
	static std::string pathFor(const std::string& mapsDir, const std::string& fileName);
	//! Whether `fileName` has a recovery copy written after the file itself
	//! (or the file is gone).
	static bool isNewer(const std::string& mapsDir, const std::string& fileName);
	static void remove(const std::string& mapsDir, const std::string& fileName);
	//! The track file names in `mapsDir` that have a recovery copy newer than them.
	static std::vector<std::string> recovered(const std::string& mapsDir);
};

#endif
