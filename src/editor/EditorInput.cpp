#include "editor/EditorInput.h"

#include "base/GuiIds.h"
#include "base/KeyState.h"
#include "base/MouseState.h"
#include "track/TrackDocument.h"
#include "viewport/Viewport.h"

using namespace irr;

namespace
{
//! Text boxes whose typing must not reach the shortcuts: road name, object
//! search and the terrain panel's two number boxes.
bool isTextBox(s32 id)
{
	return id == GuiId::RoadName || id == GuiId::ObjectSearch || id == GuiId::MinBox || id == GuiId::MaxBox;
}

bool isPress(const SEvent::SMouseInput& event)
{
	return event.Event == EMIE_LMOUSE_PRESSED_DOWN || event.Event == EMIE_RMOUSE_PRESSED_DOWN
		|| event.Event == EMIE_MMOUSE_PRESSED_DOWN;
}
} // namespace

bool EditorInput::pressOnWindow(const SEvent::SMouseInput& event) const
{
	if (!isPress(event) && event.Event != EMIE_MOUSE_WHEEL)
		return false;
	const core::position2di at(event.X, event.Y);
	for (gui::IGUIElement* child : device->getGUIEnvironment()->getRootGUIElement()->getChildren())
		// a tooltip, the one static text on the root, is no window to click
		if (child->isVisible() && child->getType() != gui::EGUIET_STATIC_TEXT && child->isPointInside(at))
			return true;
	return false;
}

bool EditorInput::mustWaitWhole(const SEvent& event) const
{
	const bool mouseEvent = event.EventType == EET_MOUSE_INPUT_EVENT;
	if (!mouseEvent && event.EventType != EET_KEY_INPUT_EVENT)
		return false;
	if (queue.holdsWhole())
		return true;
	if (queue.empty())
		return false;
	// the view's events still wait for their frames: what the GUI would take now
	// waits behind them, or a tool picked after a click in the view would get it
	if (mouseEvent)
		return pressOnWindow(event.MouseInput);
	return event.KeyInput.PressedDown && setup.document->getTrack() && keysBlocked();
}

void EditorInput::holdWhole(const SEvent& event)
{
	InputQueue::Waiting overflow;
	if (queue.push({event, true}, overflow))
		handOn(overflow);
}

void EditorInput::inputEvent(const SEvent& event)
{
	// an event routed in its turn was counted for its frame as it left the queue
	if (replaying || !queue.mustWait(event))
	{
		if (!replaying)
			queue.handed(event);
		applyInput(event);
		return;
	}
	InputQueue::Waiting overflow;
	if (queue.push({event, false}, overflow))
		handOn(overflow);
}

void EditorInput::pumpInput()
{
	InputQueue::Waiting entry;
	while (queue.next(entry))
		handOn(entry);
}

void EditorInput::handOn(const InputQueue::Waiting& entry)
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

void EditorInput::applyInput(const SEvent& event)
{
	// what waited can outlive the view or the track it was meant for
	if (!viewport)
		return;
	if (event.EventType == EET_MOUSE_INPUT_EVENT)
		onMouse(event.MouseInput);
	else if (event.EventType == EET_KEY_INPUT_EVENT && setup.document->getTrack())
		keyAction(event.KeyInput);
}

bool EditorInput::onMouse(const SEvent::SMouseInput& event)
{
	if (setup.onCrossSectionButton && setup.onCrossSectionButton(event))
		return false;
	MouseState& mouse = *setup.mouse;
	if (!setup.area().contains(event.X, event.Y))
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
	if (isPress(event) && !viewport->isDialogOpen() && device->getGUIEnvironment()->getFocus())
		dropFocus();
	return false;
}

void EditorInput::wrapCursor(s32 x, s32 y)
{
	const core::position2di to = setup.area().wrap(x, y);
	device->getCursorControl()->setPosition(to);
	setup.mouse->x0 = to.X;
	setup.mouse->y0 = to.Y;
}

void EditorInput::dropFocus()
{
	// not removeFocus: it tells the focused element without holding it, and an open
	// combo box's list, told, closes and frees itself while the event still names
	// it on its way up to the editor
	device->getGUIEnvironment()->setFocus(nullptr);
}

bool EditorInput::keysBlocked() const
{
	const gui::IGUIElement* focus = device->getGUIEnvironment()->getFocus();
	return viewport->isDialogOpen() || (focus && isTextBox(focus->getID()));
}

bool EditorInput::onKey(const SEvent& event)
{
	const bool blocked = keysBlocked();
	if (event.KeyInput.PressedDown && blocked)
		return false;
	// releases are recorded even while blocked, so no key stays held; a key waits
	// behind the clicks before it, so that it acts on what they selected
	inputEvent(event);
	return !blocked;
}

void EditorInput::keyAction(const SEvent::SKeyInput& event)
{
	KeyState& keys = *setup.keys;
	keys.set(event.Key, event.PressedDown);
	if (!event.PressedDown)
		return;
	if (keys.keyShift && keys.keyCtrl)
	{
		if (keys.keyS)
			press(GuiId::Export);
		return;
	}
	if (keys.keyShift)
		shiftKey(event.Key);
	if (keys.keyCtrl)
		ctrlKey(event.Key);
	if (!keys.keyShift && !keys.keyCtrl)
		plainKey(event.Key);
}

void EditorInput::plainKey(EKEY_CODE key)
{
	switch (key)
	{
	case KEY_ESCAPE:
		if (viewport->escape() && setup.askToQuit)
			setup.askToQuit();
		break;
	case KEY_DELETE: viewport->deleteSelection(); break;
	case KEY_KEY_C: viewport->setState(ViewportState::Camera); break;
	case KEY_KEY_F: viewport->frameView(); break;
	case KEY_KEY_R: viewport->selectDriveLine(); break;
	case KEY_KEY_T: viewport->toggleTerrain(); break;
	default: break;
	}
}

void EditorInput::shiftKey(EKEY_CODE key)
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

void EditorInput::ctrlKey(EKEY_CODE key)
{
	switch (key)
	{
	case KEY_KEY_N: press(GuiId::New); break;
	case KEY_KEY_O: press(GuiId::Open); break;
	case KEY_KEY_S: press(GuiId::Save); break;
	case KEY_KEY_Y: press(GuiId::Redo); break;
	case KEY_KEY_Z: press(GuiId::Undo); break;
	default: break;
	}
}

void EditorInput::press(s32 toolBarButton)
{
	if (setup.toolBarButton)
		setup.toolBarButton(toolBarButton);
}
