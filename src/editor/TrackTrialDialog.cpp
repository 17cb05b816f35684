// The executable dialog of "Try your track": the program that runs is the one the
// dialog shows, chosen with "OK" or with Enter in its name box or its list.
#include "editor/TrackTrial.h"

#include "base/GuiIds.h"
#include "gui/FileChoiceDialog.h"

using namespace irr;

void TrackTrial::askExecutable()
{
	closeDialog();
	dialog = std::make_unique<FileChoiceDialog>(setup.gui(), L"Select VDL binary:", GuiId::GameExeDialog);
	if (setup.setDialogOpen)
		setup.setDialogOpen(true);
}

void TrackTrial::closeDialog()
{
	if (!dialog)
		return;
	// the dialog may be in the middle of the event that closes it: it lives on until the next one
	setup.retire(dialog->dialog());
	dialog.reset();
}

bool TrackTrial::dialogEvent(const SEvent& event)
{
	if (!dialog)
		return false;
	if (event.EventType == EET_KEY_INPUT_EVENT)
	{
		if (event.KeyInput.Key != KEY_RETURN || !dialog->hasKeyboard())
			return false;
		// Enter on a folder is the dialog's: it opens the folder
		const io::path program = dialog->chosen();
		if (program.empty())
			return false;
		if (event.KeyInput.PressedDown)
			chosen(program);
		return true;
	}
	if (event.EventType != EET_GUI_EVENT || !dialog->owns(event.GUIEvent.Caller))
		return false;
	return dialogGuiEvent(event.GUIEvent);
}

bool TrackTrial::dialogGuiEvent(const SEvent::SGUIEvent& event)
{
	switch (event.EventType)
	{
	case gui::EGET_ELEMENT_FOCUSED: dialog->focused(event.Caller); return false;
	case gui::EGET_FILE_SELECTED:
	{
		// the engine's own choice may be another file than the one shown
		const io::path program = dialog->chosen();
		if (program.empty())
		{
			// the dialog closes itself after this event either way
			closeDialog();
			if (setup.setDialogOpen)
				setup.setDialogOpen(false);
			if (setup.welcomeAgain)
				setup.welcomeAgain();
		}
		else
			chosen(program);
		return true;
	}
	case gui::EGET_BUTTON_CLICKED:
		// "OK" reaches here when the engine's dialog has no file of its own: a path was typed
		if (dialog->isOkButton(event.Caller))
		{
			const io::path program = dialog->chosen();
			if (!program.empty())
				chosen(program);
			return true;
		}
		return false;
	case gui::EGET_FILE_CHOOSE_DIALOG_CANCELLED:
		closeDialog();
		return false; // the common answer to a cancelled dialog follows
	default: return false;
	}
}

void TrackTrial::chosen(const io::path& program)
{
	closeDialog();
	gameExe = program;
	if (setup.keepSettings)
		setup.keepSettings();
	if (setup.setDialogOpen)
		setup.setDialogOpen(false);
	tryTrack();
	if (setup.welcomeAgain)
		setup.welcomeAgain();
}
