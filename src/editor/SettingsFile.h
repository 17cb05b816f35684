#ifndef VTE_EDITOR_SETTINGSFILE_H
#define VTE_EDITOR_SETTINGSFILE_H

#include <string>

//! A settings file (config.xml, recent.xml) that the editor can't read is never
//! overwritten: it is moved aside under a name of its own, where the designer can
//! still take the settings from it.
class SettingsFile
{
public:
	//! Whether something is at `path` that isn't a settings file the editor can
	//! read (not well-formed, too large, unreadable); `why` gets the reason.
	static bool isDamaged(const std::string& path, std::string* why = nullptr);
	//! Renames the file to "<path>.unreadable" (or "<path>.unreadable-2" and so on
	//! when that is taken); the new path, or empty text when it couldn't be moved.
	static std::string keepAside(const std::string& path);
	//! Keeps a damaged file aside; the designer's message saying so, naming what
	//! happens without it (`without`), or empty text when the file is not damaged.
	//! `moved` tells whether it is out of the way now.
	static std::string keepAsideAndTell(const std::string& path, const std::string& without, bool* moved);
	//! The highest number tried after ".unreadable"; past it the file stays where it is.
	static constexpr int MaxAsideNames = 100;
};

#endif
