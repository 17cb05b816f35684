#include "editor/EditorSettings.h"

#include "base/AtomicFile.h"
#include "base/XmlText.h"
#include "editor/ConfigFile.h"
#include "editor/RecentFiles.h"
#include "editor/SettingsFile.h"
#include "gui/MessageWindow.h"
#include "track/ExportText.h"

#include <physfs.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

using namespace irr;

namespace
{
// PhysicsFS 3.0 marks the user directory deprecated, but it is exactly the home
// folder we want and the replacement (the "pref dir") is a different folder.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
std::string userDir()
{
	const char* dir = PHYSFS_getUserDir();
	return dir ? dir : "";
}
#pragma GCC diagnostic pop

bool canOpen(const std::string& path)
{
	return std::ifstream(path).is_open();
}

//! Joins a folder that may or may not end with a separator and a name.
std::string inFolder(const std::string& folder, const std::string& name)
{
	if (!folder.empty() && folder.back() == '/')
		return folder + name;
	return folder + "/" + name;
}
} // namespace

std::string EditorSettings::file(const char* name) const
{
	return inFolder(configDir.c_str(), name);
}

EditorSettings::Values EditorSettings::read()
{
	// read with expat rather than the engine's reader, which is not memory-safe
	Values values;
	const char* base = PHYSFS_getBaseDir();
	const std::string baseDir = base ? base : "";
	if (!baseDir.empty() && canOpen(baseDir + "config.xml"))
		configDir = baseDir.c_str();
	else
	{
		const std::string home = userDir();
		configDir = inFolder(home, ".vdl-te").c_str();
		// a file that is there but can't be opened is no missing one: it is kept aside below
		std::error_code error;
		if (!std::filesystem::exists(file("config.xml"), error))
		{
			PHYSFS_setWriteDir(home.c_str());
			PHYSFS_mkdir(".vdl-te");
			return values;
		}
	}
	ConfigFile config;
	if (!config.read(file("config.xml")))
	{
		bool moved = false;
		const std::string note = SettingsFile::keepAsideAndTell(file("config.xml"),
			"the editor starts without its settings\n(data folder, game, window size).", &moved);
		keepConfigFile = !note.empty() && !moved;
		tell(note);
		return values;
	}
	values.hasWindowSize = config.hasRes;
	if (config.hasRes)
		values.windowSize = core::dimension2du(static_cast<u32>(core::clamp<long>(config.resX, 0, 1 << 16)),
			static_cast<u32>(core::clamp<long>(config.resY, 0, 1 << 16)));
	values.hasDataDir = config.hasDataDir;
	values.dataDir = config.dataDir.c_str();
	values.hasGameExe = config.hasExe;
	values.gameExe = config.gameExe.c_str();
	return values;
}

void EditorSettings::write(const io::path& gameExe, const core::dimension2du& windowSize)
{
	if (keepConfigFile)
		return;
	const std::string path = file("config.xml");
	// the data directory comes from the existing file, not from this run
	ConfigFile existing;
	if (!existing.read(path))
	{
		bool moved = false;
		const std::string note = SettingsFile::keepAsideAndTell(path, "a new one is written.", &moved);
		tell(note);
		if (!note.empty() && !moved)
			return;
	}
	if (!ConfigFile::canHold(existing.dataDir, gameExe.c_str()))
	{
		tell("The game's path can't be kept in config.xml:\n" + XmlText::shown(gameExe.c_str())
			+ "\nhas characters XML can't hold.\nconfig.xml stays as it was.\n");
		return;
	}
	AtomicFile::writeWhole(path, ConfigFile::format(existing.dataDir, gameExe.c_str(), true,
		windowSize.Width, windowSize.Height));
}

void EditorSettings::writeDataDirOnly(const io::path& dataDir)
{
	if (!ConfigFile::canHold(dataDir.c_str(), ""))
	{
		tell("The data folder's path can't be kept in config.xml:\n" + XmlText::shown(dataDir.c_str())
			+ "\nhas characters XML can't hold.\nThe editor uses it until it ends.\n");
		return;
	}
	AtomicFile::writeWhole(file("config.xml"), ConfigFile::format(dataDir.c_str(), "", false, 0, 0));
}

void EditorSettings::tell(const std::string& note)
{
	if (note.empty())
		return;
	std::cerr << note;
	notes += note;
	if (messages)
		showNotes();
}

void EditorSettings::showNotes(bool joinShown)
{
	if (notes.empty() || !messages)
		return;
	core::stringw text = ExportText::wide(notes);
	// notes that come one after the other stand together, not one over the other
	if (messages->isVisible() && (joinShown || messages->getText() == shownNotes))
	{
		core::stringw shown = messages->getText();
		if (!shown.empty() && shown.lastChar() != L'\n')
			shown += L"\n";
		text = shown + text;
	}
	shownNotes = text;
	messages->show(text);
	notes.clear();
}

void EditorSettings::keepDamagedRecentAside()
{
	bool moved = false;
	const std::string note = SettingsFile::keepAsideAndTell(file("recent.xml"), "the recent list starts empty.", &moved);
	if (!note.empty())
	{
		std::cerr << note;
		notes += note;
	}
}

core::list<core::stringc> EditorSettings::readRecent() const
{
	core::list<core::stringc> list;
	for (const auto& name : RecentFiles(file("recent.xml")).read())
		list.push_back(name.c_str());
	return list;
}

std::string EditorSettings::addRecent(const core::stringc& name) const
{
	const std::string note = RecentFiles(file("recent.xml")).add(name.c_str());
	if (!note.empty())
		std::cerr << note;
	return note;
}
