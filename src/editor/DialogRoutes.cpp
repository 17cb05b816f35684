/*
 * Maps button IDs to actions on the dialogs and to the callbacks in the setup, checking pointers
 * and callbacks before use. A known ID counts as handled even when its target is absent; others
 * return false. Opening the new-track dialog marks the view as having a dialog open, and both ways
 * out of it clear that mark.
 */
#include "editor/DialogRoutes.h"

#include "base/GuiIds.h"
#include "gui/MessageWindow.h"
#include "gui/NewTrackDialog.h"
#include "gui/WelcomeScreen.h"
#include "viewport/Viewport.h"

using namespace irr;

bool DialogRoutes::buttonClicked(s32 id)
{
	switch (id)
	{
	case GuiId::CreateTrack:
		// The track is made first, so that welcomeAgain, called by closeNewTrack, runs after it.
		createTrack();
		closeNewTrack();
		return true;
	case GuiId::CancelNewTrack:
		if (setup.newTrackDialog)
			setup.newTrackDialog->hide();
		closeNewTrack();
		return true;
	case GuiId::OpenSelected:
		// An empty selection does nothing, rather than pass on the folder itself.
		if (setup.welcome && !setup.welcome->getSelected().empty() && setup.openTrack && setup.mapsDir)
			setup.openTrack(setup.mapsDir() + "/" + setup.welcome->getSelected());
		return true;
	case GuiId::WelcomeOpen:
		if (setup.welcome)
			setup.welcome->hide();
		if (setup.askTrackToOpen)
			setup.askTrackToOpen();
		return true;
	case GuiId::WelcomeNew:
		if (setup.welcome)
			setup.welcome->hide();
		askNewTrack();
		return true;
	case GuiId::MessageOk:
	case GuiId::MessageCancel:
		if (setup.messages)
			setup.messages->buttonClicked(id == GuiId::MessageOk);
		return true;
	default: return false;
	}
}

void DialogRoutes::askNewTrack()
{
	if (setup.view)
		setup.view->setDialogOpen(true);
	if (setup.newTrackDialog)
		setup.newTrackDialog->show();
}

void DialogRoutes::createTrack()
{
	NewTrackDialog* dialog = setup.newTrackDialog;
	if (!dialog)
		return;
	if (setup.newTrack)
		setup.newTrack(dialog->getTrackName(), dialog->getDesigner(), core::stringc(dialog->getFileName()),
			static_cast<f32>(dialog->getSize()), dialog->hasGravityRoads());
	dialog->hide();
}

void DialogRoutes::closeNewTrack()
{
	if (setup.view)
		setup.view->setDialogOpen(false);
	if (setup.welcomeAgain)
		setup.welcomeAgain();
}
