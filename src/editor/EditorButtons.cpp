#include "editor/Editor.h"

#include "editor/RoadPanelRoutes.h"
#include "gui/MessageWindow.h"
#include "gui/NewTrackDialog.h"
#include "gui/WelcomeScreen.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

#include <cstdio>
#include <string>

using namespace irr;

namespace
{
enum ButtonId
{
	NewButton = 0,
	OpenButton = 1,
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

void Editor::askTrackToOpen()
{
	if (newTrackDialog)
		newTrackDialog->hide();
	// the engine takes the start folder unqualified but only reads it
	io::path start = mapsDir;
	gui->addFileOpenDialog(L"Open track:", true, nullptr, -1, true, const_cast<io::path::char_type*>(start.c_str()));
	if (viewport)
		viewport->setDialogOpen(true);
}

void Editor::welcomeAgainWithoutTrack()
{
	if (welcomeScreen && viewport && !viewport->getTrack() && !(newTrackDialog && newTrackDialog->isVisible()))
		welcomeScreen->getWindow()->setVisible(true);
}

bool Editor::commonButton(s32 id)
{
	switch (id)
	{
	case NewButton:
		if (viewport)
			viewport->setDialogOpen(true);
		if (newTrackDialog)
			newTrackDialog->show();
		return true;
	case OpenButton: askTrackToOpen(); return true;
	case QuitButton: askToQuit(); return true;
	case NewTrackDialog::CreateId:
		if (newTrackDialog)
		{
			newTrack(newTrackDialog->getTrackName(), newTrackDialog->getDesigner(),
				core::stringc(newTrackDialog->getFileName()), static_cast<f32>(newTrackDialog->getSize()),
				newTrackDialog->hasGravityRoads());
			newTrackDialog->hide();
		}
		if (viewport)
			viewport->setDialogOpen(false);
		welcomeAgainWithoutTrack();
		return true;
	case NewTrackDialog::CancelId:
		if (newTrackDialog)
			newTrackDialog->hide();
		if (viewport)
			viewport->setDialogOpen(false);
		welcomeAgainWithoutTrack();
		return true;
	case WelcomeScreen::OpenSelectedId:
		if (welcomeScreen && !welcomeScreen->getSelected().empty()
			&& openTrack(mapsDir + "/" + welcomeScreen->getSelected()))
			welcomeScreen->hide();
		return true;
	case WelcomeScreen::OpenId:
		if (welcomeScreen)
			welcomeScreen->hide();
		askTrackToOpen();
		return true;
	case WelcomeScreen::NewId:
		if (welcomeScreen)
			welcomeScreen->hide();
		if (viewport)
			viewport->setDialogOpen(true);
		if (newTrackDialog)
			newTrackDialog->show();
		return true;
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

bool Editor::fileChosen(const gui::IGUIFileOpenDialog* dialog)
{
	const io::path chosen(dialog->getFileName());
	switch (dialog->getID())
	{
	case 333:
		gameExe = chosen;
		writeConfig();
		if (viewport && viewport->getTrack())
			launchGame(viewport->getTrack()->fileName.c_str());
		break;
	case 1234:
		if (viewport && viewport->getTrack())
		{
			// only the part after the last '/' is stored: the game finds music by name
			const std::string name(chosen.c_str());
			viewport->getTrack()->setMusic(name.substr(name.find_last_of('/') + 1).c_str());
		}
		break;
	default: openTrack(chosen); break;
	}
	if (viewport)
		viewport->setDialogOpen(false);
	welcomeAgainWithoutTrack();
	return true;
}

bool Editor::buttonClicked(s32 id)
{
	Track* track = viewport->getTrack();
	switch (id)
	{
	case 2: track->save(); return true;
	case 3: viewport->exportTrack(); return true;
	case 4: viewport->redo(); return true;
	case 5: viewport->undo(); return true;
	case 6: viewport->setState(ViewportState::Camera); return true;
	case 7: viewport->restoreCamera(); return true;
	case 8: viewport->setState(ViewportState::Select); return true;
	case 9: viewport->setTransformKind(TransformKind::Move); return true;
	case 10: viewport->setTransformKind(TransformKind::Rotate); return true;
	case 11: viewport->setTransformKind(TransformKind::Scale); return true;
	case 12: viewport->deleteSelection(); return true;
	case 13: viewport->selectDriveLine(); return true;
	case 14: viewport->toggleTerrain(); return true;
	case 15: launchGame(track->fileName.c_str()); return true;
	case 16:
	{
		viewport->setDialogOpen(true);
		io::path start = musicDir;
		gui->addFileOpenDialog(L"Select music:", true, nullptr, 1234, true,
			const_cast<io::path::char_type*>(start.c_str()));
		return true;
	}
	default:
		if (toolBoxButton(id))
			return true;
		if (id >= BananaButton && id <= BigNitroButton)
		{
			placeItem(id);
			return true;
		}
		if (roadRoutes && roadRoutes->buttonClicked(id))
			return true;
		std::fputs("Button click isn't handled!\n", stderr);
		return false;
	}
}
