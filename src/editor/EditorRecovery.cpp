// Where the editor's recovery copy meets its windows: the way out, a good save,
// and the welcome screen's marks for the tracks a copy waits for.
#include "editor/Editor.h"

#include "editor/RecoveryCopy.h"
#include "gui/WelcomeScreen.h"

using namespace irr;

void Editor::leave()
{
	recovery.leave(messageWindow, [this] { device->closeDevice(); });
}

void Editor::trackSaved(const io::path& fileName)
{
	document.markSaved();
	recovery.saved(fileName, device->getTimer()->getTime());
}

void Editor::buildWelcomeScreen()
{
	// the recent tracks, and any track a recovery copy is waiting for, marked: one
	// look into the maps folder serves both
	const std::vector<std::string> recovered = RecoveryCopy::recovered(mapsDir.c_str());
	settings.keepDamagedRecentAside();
	core::list<core::stringc> names = settings.readRecent();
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
	recovery.openOffering(path, messageWindow, [this](const io::path& file) {
		if (!openTrack(file))
			return false;
		if (welcomeScreen)
			welcomeScreen->hide();
		return true;
	});
}
