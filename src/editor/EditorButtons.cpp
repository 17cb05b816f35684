#include "editor/Editor.h"

#include "gui/MessageWindow.h"

using namespace irr;

namespace
{
enum ButtonId
{
	QuitButton = 17
};
} // namespace

void Editor::askToQuit()
{
	if (messageWindow)
		messageWindow->show(L"Do you really want to quit?\nAny unsaved progress will be lost!", true, true);
}

bool Editor::commonButton(s32 id)
{
	switch (id)
	{
	case QuitButton: askToQuit(); return true;
	case MessageWindow::OkId:
	case MessageWindow::CancelId:
		if (messageWindow)
			messageWindow->buttonClicked(id == MessageWindow::OkId);
		return true;
	default: return false;
	}
}
