#include "editor/Editor.h"

#include "editor/ViewArea.h"

using namespace irr;

bool Editor::OnEvent(const SEvent& event)
{
	if (event.EventType == EET_GUI_EVENT && event.GUIEvent.EventType == gui::EGET_BUTTON_CLICKED
		&& commonButton(event.GUIEvent.Caller->getID()))
		return true;
	if (!started)
	{
		if (event.EventType != EET_GUI_EVENT)
			return false;
		if (event.GUIEvent.EventType == gui::EGET_DIRECTORY_SELECTED)
		{
			auto* dialog = static_cast<gui::IGUIFileOpenDialog*>(event.GUIEvent.Caller);
			if (setDataDir(dialog->getDirectoryName()))
				retire(dialog);
			return true;
		}
		if (event.GUIEvent.EventType == gui::EGET_FILE_CHOOSE_DIALOG_CANCELLED)
		{
			askDataDir();
			return true;
		}
		return false;
	}
	return false;
}
