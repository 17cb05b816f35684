#include "editor/Editor.h"

#include "gui/MessageWindow.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

#include <cstdio>

using namespace irr;

namespace
{
enum ButtonId
{
	QuitButton = 17,
	// the extra panel's items, in the order of the track's item names
	BananaButton = 510,
	BigNitroButton = 513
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

void Editor::placeItem(s32 buttonId)
{
	Track* track = viewport ? viewport->getTrack() : nullptr;
	if (!track || buttonId < BananaButton || buttonId > BigNitroButton)
		return;
	if (scene::ISceneNode* node = track->createItem(Track::ItemNames[buttonId - BananaButton]))
		viewport->setNodeToPlace(node);
	else
	{
		std::fputs("Couldn't open object :(\n", stderr);
		viewport->setState(ViewportState::Select);
	}
}
