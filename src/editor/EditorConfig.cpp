#include "editor/Editor.h"

#include <cstring>

#include "base/AtomicFile.h"
#include "base/GuiIds.h"
#include "editor/ConfigFile.h"
#include "editor/GameLauncher.h"
#include "editor/RecentFiles.h"
#include "viewport/Viewport.h"
#include "gui/MessageWindow.h"

#include <physfs.h>

#include <fstream>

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
		if (!canOpen(file))
		{
			PHYSFS_setWriteDir(home.c_str());
			PHYSFS_mkdir(".vdl-te");
			return;
		}
	}
	ConfigFile config;
	if (!config.read(file))
		return;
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
	const std::string file = inFolder(configDir.c_str(), "config.xml");
	// the data directory comes from the existing file, not from this run
	ConfigFile existing;
	existing.read(file);
	AtomicFile::writeWhole(file, ConfigFile::format(existing.dataDir, gameExe.c_str(), true,
		screenSize.Width, screenSize.Height));
}

void Editor::writeConfigDataDirOnly()
{
	AtomicFile::writeWhole(inFolder(configDir.c_str(), "config.xml"),
		ConfigFile::format(dataDir.c_str(), "", false, 0, 0));
}

core::list<core::stringc> Editor::readRecent()
{
	core::list<core::stringc> list;
	for (const auto& name : RecentFiles(inFolder(configDir.c_str(), "recent.xml")).read())
		list.push_back(name.c_str());
	return list;
}

void Editor::addRecent(const core::stringc& name)
{
	RecentFiles(inFolder(configDir.c_str(), "recent.xml")).add(name.c_str());
}

void Editor::launchGame(const std::string& trackFileName)
{
	if (gameExe.empty())
	{
		// asked once; the answer is kept in config.xml and the game starts from there
		askGameExecutable();
		return;
	}
	const GameLauncher::Outcome outcome = GameLauncher::run(gameExe.c_str(), GameLauncher::arguments(trackFileName));
	if (outcome.failed())
		reportGameFailure(gameExe.c_str(), outcome);
}

//! A game that can't start, or stops with an error before it could have raced, is
//! most likely the wrong program: say so, and ask for the executable at the next
//! click. A game that fails after a real run keeps its executable. The message names
//! the program and ends with the last lines it wrote on its error stream.
void Editor::reportGameFailure(const std::string& program, const GameLauncher::Outcome& outcome)
{
	const bool wrongProgram = !outcome.started() || outcome.runMs < QuickGameFailureMs;
	const core::stringw name = program.c_str();
	core::stringw message;
	if (!outcome.started())
		message = core::stringw(L"The game ") + name + L" couldn't be started:\n" + std::strerror(outcome.startError) + L"\n";
	else
		message = core::stringw(L"The game ") + name + L" ended with an error (status " + core::stringw(outcome.status) + L").\n";
	if (!outcome.errorTail.empty())
	{
		message += L"It wrote:\n";
		for (const std::string& line : outcome.errorTail)
			message += core::stringw(line.c_str()) + L"\n";
	}
	if (wrongProgram)
	{
		message += L"Choose its executable at the next click.\n";
		gameExe = "";
		writeConfig();
	}
	if (messageWindow)
		messageWindow->show(message);
}
