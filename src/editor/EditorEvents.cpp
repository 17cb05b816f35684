// The device's events: the route table first, then what can't go by an element's
// ID (keys, raw mouse events, the engine's own file dialogs), each said where it
// is taken.
#include "editor/Editor.h"

#include "base/GuiIds.h"
#include "editor/CrossSectionRoutes.h"
#include "editor/RoadPanelRoutes.h"
#include "editor/TerrainPictures.h"
#include "gui/TextureSelector.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

#include <cstdio>

using namespace irr;

bool Editor::OnEvent(const SEvent& event)
{
	pacer.noteEvent(event, device->getTimer()->getTime());
	// the executable dialog is the engine's file dialog: its list and name box have
	// no IDs of ours, and its Enter is a key, which names no element
	if (trial.dialogEvent(event))
		return true;
	// a panel's, bar's or dialog's element goes to its route, if what it acts on is there
	bool used = false;
	if (event.EventType == EET_GUI_EVENT && routeGuiEvent(event.GUIEvent, used))
		return used;
	if (!started)
		return beforeStart(event);
	if (!viewport)
		return false;
	if (!input.isReplaying() && input.mustWaitWhole(event))
	{
		input.holdWhole(event);
		return true;
	}
	// after the wait: a typed path's Enter comes behind the keys that typed it; a
	// key names no element, so no route could take it
	if (terrainPictures && terrainPictures->event(event))
		return true;
	if (event.EventType == EET_MOUSE_INPUT_EVENT)
		return mouseEvent(event);
	// the open-track and music dialogs are the engine's: their answer comes from
	// the dialog itself, whatever element of it was used, and a cancel names none
	if (event.EventType == EET_GUI_EVENT && event.GUIEvent.EventType == gui::EGET_FILE_SELECTED)
		return fileChosen(static_cast<const gui::IGUIFileOpenDialog*>(event.GUIEvent.Caller));
	if (event.EventType == EET_GUI_EVENT && event.GUIEvent.EventType == gui::EGET_FILE_CHOOSE_DIALOG_CANCELLED)
	{
		viewport->setDialogOpen(false);
		// with no track open the welcome screen leads on again
		welcomeAgainWithoutTrack();
		return true;
	}
	if (!document.getTrack())
		return false;
	if (event.EventType == EET_GUI_EVENT && event.GUIEvent.EventType == gui::EGET_BUTTON_CLICKED)
	{
		// a button no range of the table holds: the keys go back to the editor after a click
		input.dropFocus();
		std::fputs("Button click isn't handled!\n", stderr);
		return false;
	}
	if (event.EventType == EET_KEY_INPUT_EVENT)
		return input.onKey(event);
	return false;
}

bool Editor::beforeStart(const SEvent& event)
{
	// the data-folder dialog is the only window before the start, and the engine's
	// folder dialog answers for itself, not by an element of ours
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

bool Editor::mouseEvent(const SEvent& event)
{
	// any press ends a drag of a road bar, the next drag is a step of its own;
	// seen as it arrives, before the GUI reports the new drag's first change. A
	// raw press names no element, so it can't go by the route table.
	if (roadRoutes && event.MouseInput.Event == EMIE_LMOUSE_PRESSED_DOWN)
		roadRoutes->mousePressed();
	// decided now: by the time the press's frame comes, a click on "Ok" has
	// already hidden the window it was meant for
	const bool onWindow = input.pressOnWindow(event.MouseInput);
	if (!onWindow)
		input.inputEvent(event);
	// a wheel turn over the 3D view zooms it; a road list or other box of the
	// panels left with the focus would take the turn as well and change its choice
	if (!onWindow && event.MouseInput.Event == EMIE_MOUSE_WHEEL && gui->getFocus() && !viewport->isDialogOpen()
		&& viewArea().contains(event.MouseInput.X, event.MouseInput.Y))
		input.dropFocus();
	// the GUI and the scene manager's active camera see mouse events too: the
	// free camera needs them
	return false;
}

ViewArea Editor::viewArea() const
{
	return ViewArea(screenSize, textureSelector && textureSelector->isOpen());
}

EditorInput::Setup Editor::inputSetup()
{
	EditorInput::Setup setup;
	setup.mouse = &mouse;
	setup.keys = &keys;
	setup.document = &document;
	setup.area = [this] { return viewArea(); };
	// the cross-section buttons lie over the view: a press on one is theirs alone
	setup.onCrossSectionButton = [this](const SEvent::SMouseInput& event) {
		return crossSectionRoutes && crossSectionRoutes->pressOnButton(event);
	};
	setup.toolBarButton = [this](s32 id) { toolBarButton(id); };
	setup.askToQuit = [this] { askToQuit(); };
	return setup;
}

void Editor::toolBarButton(s32 id)
{
	if (IGuiRoute* bar = routes.route(RouteName::ToolBar))
		bar->buttonClicked(id);
}
