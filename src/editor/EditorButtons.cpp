/*
 * Turns the ids of clicked GUI elements into editor actions and puts up the dialogs some of them
 * need. commonButton takes the ids that work without an open track and buttonClicked the rest;
 * both return whether the id was used. File dialogs answer later: askTrackToOpen only opens one,
 * and the choice comes back through fileChosen. Code that opens or closes a dialog also sets the
 * viewport's dialog flag, because keysBlocked holds back the shortcuts while it is set.
 */
#include "editor/Editor.h"

#include "base/GuiIds.h"
#include "editor/RoadPanelRoutes.h"
#include "gui/MessageWindow.h"
#include "gui/NewTrackDialog.h"
#include "gui/WelcomeScreen.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

#include <cstdio>
#include <string>

using namespace irr;

void Editor::askToQuit()
{
	// The answer comes later, when commonButton passes the click on Ok or Cancel to the message
	// window. Without that window nothing is asked and the editor keeps running.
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
	// NoId matches neither special case in fileChosen, so the chosen file is taken as a track.
	gui->addFileOpenDialog(L"Open track:", true, nullptr, GuiId::NoId, true,
		const_cast<io::path::char_type*>(start.c_str()));
	if (viewport)
		viewport->setDialogOpen(true);
}

void Editor::welcomeAgainWithoutTrack()
{
	// A visible new-track dialog keeps the welcome screen away, so callers that close that dialog
	// must hide it before calling this.
	if (welcomeScreen && viewport && !viewport->getTrack() && !(newTrackDialog && newTrackDialog->isVisible()))
		welcomeScreen->getWindow()->setVisible(true);
}

bool Editor::commonButton(s32 id)
{
	if (crossSectionButton(id))
		return true;
	switch (id)
	{
	case GuiId::New:
		if (viewport)
			viewport->setDialogOpen(true);
		if (newTrackDialog)
			newTrackDialog->show();
		return true;
	case GuiId::Open: askTrackToOpen(); return true;
	case GuiId::Quit: askToQuit(); return true;
	case GuiId::CreateTrack:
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
	case GuiId::CancelNewTrack:
		if (newTrackDialog)
			newTrackDialog->hide();
		if (viewport)
			viewport->setDialogOpen(false);
		welcomeAgainWithoutTrack();
		return true;
	case GuiId::OpenSelected:
		// With nothing selected the click still counts as used, but no track is opened.
		if (welcomeScreen && !welcomeScreen->getSelected().empty())
			openOfferingRecovery(mapsDir + "/" + welcomeScreen->getSelected());
		return true;
	case GuiId::WelcomeOpen:
		if (welcomeScreen)
			welcomeScreen->hide();
		// If the file dialog is cancelled with no track open, OnEvent brings the welcome screen
		// back.
		askTrackToOpen();
		return true;
	case GuiId::WelcomeNew:
		if (welcomeScreen)
			welcomeScreen->hide();
		if (viewport)
			viewport->setDialogOpen(true);
		if (newTrackDialog)
			newTrackDialog->show();
		return true;
	case GuiId::MessageOk:
	case GuiId::MessageCancel:
		if (messageWindow)
			messageWindow->buttonClicked(id == GuiId::MessageOk);
		return true;
	default: return false;
	}
}

void Editor::placeItem(s32 buttonId)
{
	Track* track = viewport ? viewport->getTrack() : nullptr;
	if (!track || buttonId < GuiId::Banana || buttonId > GuiId::BigNitro)
		return;
	// The id's distance from Banana is the index into ItemNames: Banana gives 0, the next id 1.
	// The ids must therefore stay consecutive and in the order of the names.
	if (scene::ISceneNode* node = track->createItem(Track::ItemNames[buttonId - GuiId::Banana]))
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
	// The steps after the switch still run for this dialog, so the flag is cleared here too.
	case GuiId::GameExeDialog: break; // answered in executableDialogEvent
	case GuiId::MusicDialog:
		chooseMusic(chosen);
		break;
	default: openOfferingRecovery(chosen); break;
	}
	if (viewport)
		viewport->setDialogOpen(false);
	// Has an effect only if there is still no track, for example after an open that failed.
	welcomeAgainWithoutTrack();
	return true;
}

bool Editor::buttonClicked(s32 id)
{
	Track* track = viewport->getTrack();
	switch (id)
	{
	case GuiId::Save: saveTrack(); return true;
	case GuiId::Export: exportTrack(); return true;
	case GuiId::Redo: redo(); return true;
	case GuiId::Undo: undo(); return true;
	case GuiId::CameraMode: viewport->setState(ViewportState::Camera); return true;
	case GuiId::RestoreCamera: viewport->restoreCamera(); return true;
	case GuiId::Select: viewport->setState(ViewportState::Select); return true;
	case GuiId::Move: viewport->setTransformKind(TransformKind::Move); return true;
	case GuiId::Rotate: viewport->setTransformKind(TransformKind::Rotate); return true;
	case GuiId::Scale: viewport->setTransformKind(TransformKind::Scale); return true;
	case GuiId::Delete: viewport->deleteSelection(); return true;
	case GuiId::SelectDriveLine: viewport->selectDriveLine(); return true;
	case GuiId::HideTerrain: viewport->toggleTerrain(); return true;
	case GuiId::TryTrack: launchGame(track->fileName.c_str()); return true;
	case GuiId::CheckTrack: checkTrack(); return true;
	case GuiId::Music:
	{
		// Cleared again by fileChosen, or by OnEvent when the dialog is cancelled.
		viewport->setDialogOpen(true);
		io::path start = musicDir;
		gui->addFileOpenDialog(L"Select music:", true, nullptr, GuiId::MusicDialog, true,
			const_cast<io::path::char_type*>(start.c_str()));
		return true;
	}
	default:
		// Each handler returns true if the id was its own, so the first to accept it ends the
		// search and the message below appears only when all have declined.
		if (toolBoxButton(id))
			return true;
		if (objectsPanelButton(id))
			return true;
		if (id >= GuiId::Banana && id <= GuiId::BigNitro)
		{
			placeItem(id);
			return true;
		}
		if (textureSelectorButton(id))
			return true;
		if (scatterButton(id))
			return true;
		if (roadRoutes && roadRoutes->buttonClicked(id))
			return true;
		std::fputs("Button click isn't handled!\n", stderr);
		return false;
	}
}
