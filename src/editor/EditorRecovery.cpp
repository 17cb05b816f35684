// Recovery copies: a track with unsaved edits is copied beside itself every two
// minutes and at every exit, and offered again at the next start.
#include "editor/Editor.h"

#include "commands/CmdHistory.h"
#include "editor/RecoveryCopy.h"
#include "gui/MessageWindow.h"
#include "gui/WelcomeScreen.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

#include <csignal>
#include <iostream>

using namespace irr;

namespace
{
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int)
{
	stopRequested = 1;
}
} // namespace

void Editor::catchStopSignals()
{
	// a logout or a kill ends the editor through its normal tear-down, which keeps
	// a recovery copy; nothing else can be done safely from inside a signal handler
	for (int sig : {SIGTERM, SIGHUP, SIGINT})
		std::signal(sig, requestStop);
}

bool Editor::stopSignalled() const
{
	return stopRequested != 0;
}

bool Editor::hasUnsavedEdits() const
{
	return viewport && viewport->getTrack() && viewport->getHistory().isModified();
}

bool Editor::writeRecovery(core::stringw* why)
{
	if (!hasUnsavedEdits())
		return true;
	Track* track = viewport->getTrack();
	const io::path name = track->fileName + RecoveryCopy::suffix();
	const TrackReport report = track->save(mapsDir, name);
	if (report.ok)
		return true;
	std::cerr << "Couldn't write the recovery copy " << name.c_str() << ": "
			  << core::stringc(report.message).c_str();
	if (why)
		*why = report.message;
	return false;
}

void Editor::leave()
{
	core::stringw why;
	if (writeRecovery(&why) || !messageWindow)
	{
		exitSettled = true;
		device->closeDevice();
		return;
	}
	// the report is a save's; here it is the copy that failed
	const core::stringw saveFailed(L"Save failed: ");
	if (why.find(saveFailed.c_str()) == 0)
		why = why.subString(saveFailed.size(), why.size() - saveFailed.size());
	messageWindow->ask(core::stringw(L"The recovery copy of the\nunsaved edits couldn't be written:\n") + why
			+ L"Quit anyway? The edits will be lost!",
		[this](bool ok) {
			if (!ok)
				return;
			exitSettled = true;
			device->closeDevice();
		});
}

void Editor::recoveryTick(u32 now)
{
	if (!hasUnsavedEdits())
	{
		lastRecovery = now;
		return;
	}
	if (now - lastRecovery >= RecoveryIntervalMs)
	{
		writeRecovery();
		lastRecovery = now;
	}
}

void Editor::trackSaved(const io::path& fileName)
{
	viewport->getHistory().markSaved();
	RecoveryCopy::remove(mapsDir.c_str(), fileName.c_str());
	lastRecovery = device->getTimer()->getTime();
}

void Editor::buildWelcomeScreen()
{
	// the recent tracks, and any track a recovery copy is waiting for, marked: one
	// look into the maps folder serves both
	const std::vector<std::string> recovered = RecoveryCopy::recovered(mapsDir.c_str());
	keepDamagedRecentAside();
	core::list<core::stringc> names = readRecent();
	for (const std::string& name : recovered)
	{
		bool listed = false;
		for (const core::stringc& n : names)
			listed = listed || n == name.c_str();
		if (!listed)
			names.push_back(name.c_str());
	}
	welcomeScreen = new WelcomeScreen(gui, screenSize, names);
	for (const std::string& name : recovered)
		welcomeScreen->markRecovered(name.c_str());
}

void Editor::openOfferingRecovery(const io::path& path)
{
	const std::string whole(path.c_str());
	const std::size_t slash = whole.find_last_of('/');
	const std::string folder = slash == std::string::npos ? "." : whole.substr(0, slash);
	const std::string name = whole.substr(slash + 1);
	if (!RecoveryCopy::isNewer(folder, name) || !messageWindow)
	{
		if (openTrack(path) && welcomeScreen)
			welcomeScreen->hide();
		return;
	}
	messageWindow->ask(L"This track has a recovery copy\nwith edits that were never saved.\n"
					   L"Open the recovered version?",
		[this, path, folder, name](bool recovered) {
			const io::path copy(RecoveryCopy::pathFor(folder, name).c_str());
			if (!openTrack(recovered ? copy : path))
				return;
			if (welcomeScreen)
				welcomeScreen->hide();
			// what was recovered is not what the file holds: it must be saved, and is
			// kept safe until it is
			if (recovered)
				viewport->getHistory().markUnsaved();
		});
}
