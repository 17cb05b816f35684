#include "editor/Editor.h"

#include "base/AtomicFile.h"
#include "base/GuiIds.h"
#include "editor/ConfigFile.h"
#include "editor/RecentFiles.h"
#include "editor/SettingsFile.h"
#include "base/XmlText.h"
#include "track/ExportText.h"
#include "viewport/Viewport.h"
#include "gui/MessageWindow.h"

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

void Editor::readConfig(io::IFileSystem* fs)
{
	(void)fs; // read with expat rather than the engine's reader, which is not memory-safe
	const char* base = PHYSFS_getBaseDir();
	const std::string baseDir = base ? base : "";
	std::string file;
	if (!baseDir.empty() && canOpen(baseDir + "config.xml"))
	{
		configDir = baseDir.c_str();
		file = baseDir + "config.xml";
	}
	else
	{
		const std::string home = userDir();
		configDir = inFolder(home, ".vdl-te").c_str();
		file = inFolder(configDir.c_str(), "config.xml");
		// a file that is there but can't be opened is no missing one: it is kept aside below
		std::error_code error;
		if (!std::filesystem::exists(file, error))
		{
			PHYSFS_setWriteDir(home.c_str());
			PHYSFS_mkdir(".vdl-te");
			return;
		}
	}
	ConfigFile config;
	if (!config.read(file))
	{
		bool moved = false;
		const std::string note = SettingsFile::keepAsideAndTell(file,
			"the editor starts without its settings\n(data folder, game, window size).", &moved);
		keepConfigFile = !note.empty() && !moved;
		tellAboutSettings(note);
		return;
	}
	if (config.hasRes)
		screenSize = core::dimension2du(static_cast<u32>(core::clamp<long>(config.resX, 0, 1 << 16)),
			static_cast<u32>(core::clamp<long>(config.resY, 0, 1 << 16)));
	if (config.hasDataDir)
	{
		dataDir = config.dataDir.c_str();
		iconDir = dataDir + "editor/icons/";
	}
	if (config.hasExe)
		gameExe = config.gameExe.c_str();
}

void Editor::writeConfig()
{
	if (keepConfigFile)
		return;
	const std::string file = inFolder(configDir.c_str(), "config.xml");
	// the data directory comes from the existing file, not from this run
	ConfigFile existing;
	if (!existing.read(file))
	{
		bool moved = false;
		const std::string note = SettingsFile::keepAsideAndTell(file, "a new one is written.", &moved);
		tellAboutSettings(note);
		if (!note.empty() && !moved)
			return;
	}
	if (!ConfigFile::canHold(existing.dataDir, gameExe.c_str()))
	{
		tellAboutSettings("The game's path can't be kept in config.xml:\n" + XmlText::shown(gameExe.c_str())
			+ "\nhas characters XML can't hold.\nconfig.xml stays as it was.\n");
		return;
	}
	AtomicFile::writeWhole(file, ConfigFile::format(existing.dataDir, gameExe.c_str(), true,
		screenSize.Width, screenSize.Height));
}

void Editor::writeConfigDataDirOnly()
{
	if (!ConfigFile::canHold(dataDir.c_str(), ""))
	{
		tellAboutSettings("The data folder's path can't be kept in config.xml:\n" + XmlText::shown(dataDir.c_str())
			+ "\nhas characters XML can't hold.\nThe editor uses it until it ends.\n");
		return;
	}
	AtomicFile::writeWhole(inFolder(configDir.c_str(), "config.xml"),
		ConfigFile::format(dataDir.c_str(), "", false, 0, 0));
}

void Editor::tellAboutSettings(const std::string& note)
{
	if (note.empty())
		return;
	std::cerr << note;
	settingsNotes += note;
	if (messageWindow)
		showSettingsNotes();
}

void Editor::showSettingsNotes(bool joinShown)
{
	if (settingsNotes.empty() || !messageWindow)
		return;
	core::stringw text = ExportText::wide(settingsNotes);
	// notes that come one after the other stand together, not one over the other
	if (messageWindow->isVisible() && (joinShown || messageWindow->getText() == shownSettingsNotes))
	{
		core::stringw shown = messageWindow->getText();
		if (!shown.empty() && shown.lastChar() != L'\n')
			shown += L"\n";
		text = shown + text;
	}
	shownSettingsNotes = text;
	messageWindow->show(text);
	settingsNotes.clear();
}

void Editor::keepDamagedRecentAside()
{
	bool moved = false;
	const std::string note = SettingsFile::keepAsideAndTell(inFolder(configDir.c_str(), "recent.xml"),
		"the recent list starts empty.", &moved);
	if (!note.empty())
	{
		std::cerr << note;
		settingsNotes += note;
	}
}

core::list<core::stringc> Editor::readRecent()
{
	core::list<core::stringc> list;
	for (const auto& name : RecentFiles(inFolder(configDir.c_str(), "recent.xml")).read())
		list.push_back(name.c_str());
	return list;
}

std::string Editor::addRecent(const core::stringc& name)
{
	const std::string note = RecentFiles(inFolder(configDir.c_str(), "recent.xml")).add(name.c_str());
	if (!note.empty())
		std::cerr << note;
	return note;
}
