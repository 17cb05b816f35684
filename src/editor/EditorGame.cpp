// "Try your track" as the editor wires it: the export the Export button makes, the
// settings that keep the game's executable, and the windows the dialog touches.
#include "editor/Editor.h"

#include "viewport/Viewport.h"

using namespace irr;

TrackTrial::Setup Editor::trialSetup()
{
	TrackTrial::Setup setup;
	setup.gui = [this] { return gui; };
	setup.document = &document;
	setup.folderFor = [this](const Track& track) { return exportFolderFor(track); };
	setup.exportInto = [this](const ExportFolder& folder) { return exportInto(folder); };
	setup.keepSettings = [this] { writeConfig(); };
	setup.retire = [this](gui::IGUIElement* element) { retire(element); };
	setup.setDialogOpen = [this](bool open) {
		if (viewport)
			viewport->setDialogOpen(open);
	};
	setup.welcomeAgain = [this] { welcomeAgainWithoutTrack(); };
	setup.requestFrame = [this] { pacer.requestFrame(); };
	return setup;
}
