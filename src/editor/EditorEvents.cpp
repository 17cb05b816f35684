#include "editor/Editor.h"

#include "base/GuiIds.h"
#include "editor/CrossSectionRoutes.h"
#include "editor/RoadPanelRoutes.h"
#include "editor/TerrainImageRoutes.h"
#include "editor/ViewArea.h"
#include "gui/TextureSelector.h"
#include "roads/CrossSectionEditor.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

#include <cstdio>

using namespace irr;

bool Editor::OnEvent(const SEvent& event)
{
	pacer.noteEvent(event, device->getTimer()->getTime());
	if (executableDialogEvent(event))
		return true;
	// a panel's, bar's or dialog's element goes to its route, if what it acts on is there
	bool used = false;
	if (event.EventType == EET_GUI_EVENT && routeGuiEvent(event.GUIEvent, used))
		return used;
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
	if (!viewport)
		return false;
	if (!replaying && mustWaitWhole(event))
	{
		holdWhole(event);
		return true;
	}
	// after the wait: a typed path's Enter comes behind the keys that typed it
	if (terrainImages && terrainImages->event(event))
		return true;
	if (event.EventType == EET_MOUSE_INPUT_EVENT)
	{
		// any press ends a drag of a road bar, the next drag is a step of its own;
		// seen as it arrives, before the GUI reports the new drag's first change
		if (roadRoutes && event.MouseInput.Event == EMIE_LMOUSE_PRESSED_DOWN)
			roadRoutes->mousePressed();
		// decided now: by the time the press's frame comes, a click on "Ok" has
		// already hidden the window it was meant for
		const bool onWindow = pressOnWindow(event.MouseInput);
		if (!onWindow)
			inputEvent(event);
		// a wheel turn over the 3D view zooms it; a road list or other box of the
		// panels left with the focus would take the turn as well and change its choice
		if (!onWindow && event.MouseInput.Event == EMIE_MOUSE_WHEEL && gui->getFocus() && !viewport->isDialogOpen()
			&& ViewArea(screenSize, textureSelector && textureSelector->isOpen())
				   .contains(event.MouseInput.X, event.MouseInput.Y))
			dropFocus();
		// the GUI and the scene manager's active camera see mouse events too: the
		// free camera needs them
		return false;
	}
	if (event.EventType == EET_GUI_EVENT && event.GUIEvent.EventType == gui::EGET_FILE_SELECTED)
		return fileChosen(static_cast<const gui::IGUIFileOpenDialog*>(event.GUIEvent.Caller));
	if (event.EventType == EET_GUI_EVENT && event.GUIEvent.EventType == gui::EGET_FILE_CHOOSE_DIALOG_CANCELLED)
	{
		viewport->setDialogOpen(false);
		// with no track open the welcome screen leads on again
		welcomeAgainWithoutTrack();
		return true;
	}
	if (!viewport->getTrack())
		return false;
	if (event.EventType == EET_GUI_EVENT && event.GUIEvent.EventType == gui::EGET_BUTTON_CLICKED)
	{
		// the keys go back to the editor after a click
		dropFocus();
		std::fputs("Button click isn't handled!\n", stderr);
		return false;
	}
	if (event.EventType == EET_KEY_INPUT_EVENT)
		return onKey(event);
	return false;
}

bool Editor::onMouse(const SEvent::SMouseInput& event)
{
	if (crossSectionRoutes && crossSectionRoutes->pressOnButton(event))
		return false;
	const ViewArea area(screenSize, textureSelector && textureSelector->isOpen());
	if (!area.contains(event.X, event.Y))
	{
		const ViewportState state = viewport->getState();
		// a transform, an orbit or a drag of the free camera goes on beyond the view's edge
		const bool anyHeld = mouse.leftHeld || mouse.rightHeld || mouse.middleHeld;
		if (state == ViewportState::Transform || (state == ViewportState::Select && mouse.middleHeld)
			|| (state == ViewportState::Camera && anyHeld))
			wrapCursor(event.X, event.Y);
		else
		{
			viewport->setMouseInView(false);
			mouse.inView = false;
			return false;
		}
	}
	mouse.inView = true;
	viewport->setMouseInView(true);
	mouse.update(event);
	// a press of any button in the view leaves a text box of the panels, so that the
	// keys are the editor's again (the engine moves the focus on the left button only)
	const bool press = event.Event == EMIE_LMOUSE_PRESSED_DOWN || event.Event == EMIE_RMOUSE_PRESSED_DOWN
		|| event.Event == EMIE_MMOUSE_PRESSED_DOWN;
	if (press && !viewport->isDialogOpen() && gui->getFocus())
		dropFocus();
	return false;
}

bool Editor::pressOnWindow(const SEvent::SMouseInput& event) const
{
	const bool press = event.Event == EMIE_LMOUSE_PRESSED_DOWN || event.Event == EMIE_RMOUSE_PRESSED_DOWN
		|| event.Event == EMIE_MMOUSE_PRESSED_DOWN || event.Event == EMIE_MOUSE_WHEEL;
	if (!press)
		return false;
	const core::position2di at(event.X, event.Y);
	for (gui::IGUIElement* child : gui->getRootGUIElement()->getChildren())
		// a tooltip, the one static text on the root, is no window to click
		if (child->isVisible() && child->getType() != gui::EGUIET_STATIC_TEXT && child->isPointInside(at))
			return true;
	return false;
}

bool Editor::mustWaitWhole(const SEvent& event) const
{
	const bool mouseEvent = event.EventType == EET_MOUSE_INPUT_EVENT;
	if (!mouseEvent && event.EventType != EET_KEY_INPUT_EVENT)
		return false;
	if (input.holdsWhole())
		return true;
	if (input.empty())
		return false;
	// the view's events still wait for their frames: what the GUI would take now
	// waits behind them, or a tool picked after a click in the view would get it
	if (mouseEvent)
		return pressOnWindow(event.MouseInput);
	return event.KeyInput.PressedDown && viewport->getTrack() && keysBlocked();
}

void Editor::holdWhole(const SEvent& event)
{
	InputQueue::Waiting overflow;
	if (input.push({event, true}, overflow))
		handOn(overflow);
}

void Editor::inputEvent(const SEvent& event)
{
	// an event routed in its turn was counted for its frame as it left the queue
	if (replaying || !input.mustWait(event))
	{
		if (!replaying)
			input.handed(event);
		applyInput(event);
		return;
	}
	InputQueue::Waiting overflow;
	if (input.push({event, false}, overflow))
		handOn(overflow);
}

void Editor::pumpInput()
{
	InputQueue::Waiting entry;
	while (input.next(entry))
		handOn(entry);
}

void Editor::handOn(const InputQueue::Waiting& entry)
{
	if (!entry.whole)
	{
		applyInput(entry.event);
		return;
	}
	// routed as if it arrived now: to the editor, then the GUI, then the scene
	replaying = true;
	device->postEventFromUser(entry.event);
	replaying = false;
}

void Editor::applyInput(const SEvent& event)
{

	// what waited can outlive the view or the track it was meant for
	if (!viewport)
		return;
	if (event.EventType == EET_MOUSE_INPUT_EVENT)
		onMouse(event.MouseInput);
	else if (event.EventType == EET_KEY_INPUT_EVENT && viewport->getTrack())
		keyAction(event.KeyInput);
}

void Editor::wrapCursor(s32 x, s32 y)
{
	const core::position2di to = ViewArea(screenSize, textureSelector && textureSelector->isOpen()).wrap(x, y);
	device->getCursorControl()->setPosition(to);
	mouse.x0 = to.X;
	mouse.y0 = to.Y;
}

namespace
{
//! Text boxes whose typing must not reach the shortcuts: road name, object
//! search and the terrain panel's two number boxes.
bool isTextBox(s32 id)
{
	return id == GuiId::RoadName || id == GuiId::ObjectSearch || id == GuiId::MinBox || id == GuiId::MaxBox;
}
} // namespace

void Editor::dropFocus()
{
	// not removeFocus: it tells the focused element without holding it, and an open
	// combo box's list, told, closes and frees itself while the event still names
	// it on its way up to the editor
	gui->setFocus(nullptr);
}

bool Editor::keysBlocked() const
{
	const gui::IGUIElement* focus = gui->getFocus();
	return viewport->isDialogOpen() || (focus && isTextBox(focus->getID()));
}

bool Editor::onKey(const SEvent& event)
{
	const bool blocked = keysBlocked();
	if (event.KeyInput.PressedDown && blocked)
		return false;
	// releases are recorded even while blocked, so no key stays held; a key waits
	// behind the clicks before it, so that it acts on what they selected
	inputEvent(event);
	return !blocked;
}

void Editor::keyAction(const SEvent::SKeyInput& event)
{
	keys.set(event.Key, event.PressedDown);
	if (!event.PressedDown)
		return;
	if (keys.keyShift && keys.keyCtrl)
	{
		if (keys.keyS)
			exportTrack();
		return;
	}
	if (keys.keyShift)
		shiftKey(event.Key);
	if (keys.keyCtrl)
		ctrlKey(event.Key);
	if (!keys.keyShift && !keys.keyCtrl)
		plainKey(event.Key);
}

void Editor::plainKey(EKEY_CODE key)
{
	switch (key)
	{
	case KEY_ESCAPE:
		if (viewport->escape())
			askToQuit();
		break;
	case KEY_DELETE: viewport->deleteSelection(); break;
	case KEY_KEY_C: viewport->setState(ViewportState::Camera); break;
	case KEY_KEY_F: viewport->frameView(); break;
	case KEY_KEY_R: viewport->selectDriveLine(); break;
	case KEY_KEY_T: viewport->toggleTerrain(); break;
	default: break;
	}
}

void Editor::shiftKey(EKEY_CODE key)
{
	switch (key)
	{
	case KEY_KEY_A: viewport->setState(ViewportState::Select); break;
	case KEY_KEY_G: viewport->startMove(); break;
	case KEY_KEY_R:
		viewport->setTransformKind(TransformKind::Rotate);
		viewport->startRotate();
		break;
	case KEY_KEY_S: viewport->startScale(); break;
	default: break;
	}
}

void Editor::ctrlKey(EKEY_CODE key)
{
	switch (key)
	{
	case KEY_KEY_N:
	case KEY_KEY_O:
		if (IGuiRoute* bar = routes.route(RouteName::ToolBar))
			bar->buttonClicked(key == KEY_KEY_N ? GuiId::New : GuiId::Open);
		break;
	case KEY_KEY_S: saveTrack(); break;
	case KEY_KEY_Y: redo(); break;
	case KEY_KEY_Z: undo(); break;
	default: break;
	}
}
