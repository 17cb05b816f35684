#ifndef VTE_EDITOR_EDITORINPUT_H
#define VTE_EDITOR_EDITORINPUT_H

#include "editor/InputQueue.h"
#include "editor/ViewArea.h"

#include <irrlicht.h>

#include <functional>

class KeyState;
class MouseState;
class TrackDocument;
class Viewport;

//! The mouse and the keys on their way to the 3D view: in their turn through the
//! input queue, into the editor's mouse and key records, and the keys' shortcuts.
//! A click that must wait whole is posted to the device again at its turn, and so
//! reaches the editor, the GUI and the scene as if it arrived then.
class EditorInput
{
public:
	struct Setup
	{
		MouseState* mouse = nullptr;
		KeyState* keys = nullptr;
		//! keys act only while a track is open
		const TrackDocument* document = nullptr;
		//! the 3D view's part of the window now
		std::function<ViewArea()> area;
		//! a press on one of the cross-section buttons, which is theirs alone
		std::function<bool(const irr::SEvent::SMouseInput&)> onCrossSectionButton;
		//! a Ctrl shortcut does what its tool bar button does: the button's ID
		std::function<void(irr::s32 id)> toolBarButton;
		//! Escape with nothing left to leave
		std::function<void()> askToQuit;
	};

	explicit EditorInput(Setup setup) : setup(std::move(setup)) {}

	//! The window the events come from and the view they are for, once both are
	//! there; a null view takes them from it (the waiting ones included).
	void attach(irr::IrrlichtDevice* window, Viewport* view)
	{
		device = window;
		viewport = view;
	}

	//! Whether a mouse or key event arriving now must wait whole, for the GUI as
	//! well as the view; `holdWhole` puts it behind the waiting ones.
	bool mustWaitWhole(const irr::SEvent& event) const;
	void holdWhole(const irr::SEvent& event);
	//! Hands a mouse or key event on in its turn: at once, or after the waiting ones.
	void inputEvent(const irr::SEvent& event);
	//! Hands on the events that waited for this frame, up to the next button event.
	void pumpInput();
	//! The 3D view had its frame.
	void frameDone() { queue.frameDone(); }
	bool nothingWaits() const { return queue.empty(); }
	//! A whole event is being routed in its turn, not arriving.
	bool isReplaying() const { return replaying; }

	//! A key event on its way: the editor's unless a dialog or a text box has the keys.
	bool onKey(const irr::SEvent& event);
	//! A press or a turn of the wheel on a window, a dialog or a button of the GUI,
	//! over the view or not: it is theirs, and the 3D view doesn't see it.
	bool pressOnWindow(const irr::SEvent::SMouseInput& event) const;
	//! Takes the focus from whatever GUI element has it.
	void dropFocus();

private:
	void handOn(const InputQueue::Waiting& entry);
	void applyInput(const irr::SEvent& event);
	bool onMouse(const irr::SEvent::SMouseInput& event);
	//! Keys belong to a dialog or a text box of the panels, not to the editor.
	bool keysBlocked() const;
	void keyAction(const irr::SEvent::SKeyInput& event);
	//! Keeps a drag inside the 3D view: it goes on from the opposite edge.
	void wrapCursor(irr::s32 x, irr::s32 y);
	void plainKey(irr::EKEY_CODE key);
	void shiftKey(irr::EKEY_CODE key);
	void ctrlKey(irr::EKEY_CODE key);
	void press(irr::s32 toolBarButton);

	Setup setup;
	irr::IrrlichtDevice* device = nullptr;
	Viewport* viewport = nullptr;
	InputQueue queue;
	bool replaying = false;
};

#endif
