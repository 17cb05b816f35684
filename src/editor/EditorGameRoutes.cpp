// The executable dialog of "Try your track": the program that runs is the one the
// dialog shows, chosen with "OK" or with Enter in its name box or its list.
#include "editor/Editor.h"

#include "base/GuiIds.h"
#include "gui/FileChoiceDialog.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

using namespace irr;

void Editor::askGameExecutable()
{
	closeExecutableDialog();
	exeDialog = new FileChoiceDialog(gui, L"Select VDL binary:", GuiId::GameExeDialog);
	if (viewport)
		viewport->setDialogOpen(true);
}

void Editor::closeExecutableDialog()
{
	if (!exeDialog)
		return;
	// the dialog may be in the middle of the event that closes it: it lives on until the next one
	retire(exeDialog->dialog());
	delete exeDialog;
	exeDialog = nullptr;
}

bool Editor::executableDialogEvent(const SEvent& event)
{
	if (!exeDialog)
		return false;
	if (event.EventType == EET_KEY_INPUT_EVENT)
	{
		if (event.KeyInput.Key != KEY_RETURN || !exeDialog->hasKeyboard())
			return false;
		// Enter on a folder is the dialog's: it opens the folder
		const io::path program = exeDialog->chosen();
		if (program.empty())
			return false;
		if (event.KeyInput.PressedDown)
			gameChosen(program);
		return true;
	}
	if (event.EventType != EET_GUI_EVENT || !exeDialog->owns(event.GUIEvent.Caller))
		return false;
	switch (event.GUIEvent.EventType)
	{
	case gui::EGET_ELEMENT_FOCUSED: exeDialog->focused(event.GUIEvent.Caller); return false;
	case gui::EGET_FILE_SELECTED:
	{
		// the engine's own choice may be another file than the one shown
		const io::path program = exeDialog->chosen();
		if (program.empty())
		{
			// the dialog closes itself after this event either way
			closeExecutableDialog();
			viewport->setDialogOpen(false);
			welcomeAgainWithoutTrack();
		}
		else
			gameChosen(program);
		return true;
	}
	case gui::EGET_BUTTON_CLICKED:
		// "OK" reaches here when the engine's dialog has no file of its own: a path was typed
		if (exeDialog->isOkButton(event.GUIEvent.Caller))
		{
			const io::path program = exeDialog->chosen();
			if (!program.empty())
				gameChosen(program);
			return true;
		}
		return false;
	case gui::EGET_FILE_CHOOSE_DIALOG_CANCELLED:
		closeExecutableDialog();
		return false; // the common answer to a cancelled dialog follows
	default: return false;
	}
}

void Editor::gameChosen(const io::path& program)
{
	closeExecutableDialog();
	gameExe = program;
	writeConfig();
	if (viewport)
		viewport->setDialogOpen(false);
	tryTrack();
	welcomeAgainWithoutTrack();
}
