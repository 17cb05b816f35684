// The editor's questions: quitting, the file dialogs and what their answers do.
#include "editor/Editor.h"

#include "base/GuiIds.h"
#include "gui/MessageWindow.h"
#include "gui/NewTrackDialog.h"
#include "gui/WelcomeScreen.h"
#include "viewport/Viewport.h"

using namespace irr;

void Editor::askToQuit()
{
	if (messageWindow)
		messageWindow->ask(L"Do you really want to quit?\nAny unsaved progress will be lost!", [this](bool ok) {
			if (ok)
				leave();
		});
}

void Editor::askTrackToOpen()
{
	if (newTrackDialog)
		newTrackDialog->hide();
	// the engine takes the start folder unqualified but only reads it
	io::path start = mapsDir;
	gui->addFileOpenDialog(L"Open track:", true, nullptr, GuiId::NoId, true,
		const_cast<io::path::char_type*>(start.c_str()));
	if (viewport)
		viewport->setDialogOpen(true);
}

void Editor::welcomeAgainWithoutTrack()
{
	if (welcomeScreen && viewport && !document.getTrack() && !(newTrackDialog && newTrackDialog->isVisible()))
		welcomeScreen->getWindow()->setVisible(true);
}

bool Editor::fileChosen(const gui::IGUIFileOpenDialog* dialog)
{
	const io::path chosen(dialog->getFileName());
	switch (dialog->getID())
	{
	case GuiId::GameExeDialog: break; // answered in executableDialogEvent
	case GuiId::MusicDialog:
		chooseMusic(chosen);
		break;
	default: openOfferingRecovery(chosen); break;
	}
	if (viewport)
		viewport->setDialogOpen(false);
	welcomeAgainWithoutTrack();
	return true;
}
