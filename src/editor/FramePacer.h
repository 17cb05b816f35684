#ifndef VTE_EDITOR_FRAMEPACER_H
#define VTE_EDITOR_FRAMEPACER_H

#include <irrlicht.h>

#include <set>

//! Decides, on every pass of the main loop, whether a frame is drawn and how long
//! the loop may sleep otherwise. A frame is drawn when something can have changed
//! the picture: an event, a button or key held down (a stroke, a drag, flying),
//! a view that moves by itself, the GUI settling after input (hover highlights,
//! tooltips), a blinking text cursor; never more than about 60 a second. With
//! nothing of that, the editor sleeps, and still draws every five seconds so that a
//! picture spoiled from outside never stays so for long.
class FramePacer
{
public:
	//! at most about 60 frames a second
	static constexpr irr::u32 MinFrameMs = 16;
	//! after the last input the GUI still changes: tooltips appear after a second
	static constexpr irr::u32 SettleMs = 1500;
	static constexpr irr::u32 SettleFrameMs = 100;
	//! the engine's text cursor changes every 350 ms; drawing twice as often shows each phase
	static constexpr irr::u32 CaretFrameMs = 175;
	static constexpr irr::u32 KeepAliveMs = 5000;
	//! the longest step a frame hands to the 3D view: a pause is not replayed
	//! (flying would jump by the length of the pause)
	static constexpr irr::u32 MaxStepMs = 100;

	//! Records one event at time `now`; returns whether it can change the picture.
	bool noteEvent(const irr::SEvent& event, irr::u32 now);
	//! Something changed the picture outside any event (a message shown, a load).
	void requestFrame() { dirty = true; }
	//! Whether a key or mouse button is held down.
	bool anyHeld() const { return !held.empty(); }

	//! `busy`: the picture changes by itself; `caret`: a text box shows its cursor.
	bool shouldDraw(irr::u32 now, bool busy, bool caret) const;
	//! How long the loop may sleep before it looks again, in milliseconds.
	irr::u32 sleepMs(irr::u32 now, bool busy, bool caret) const;
	void drew(irr::u32 now);

private:
	//! the earliest time at which a frame is due
	irr::u32 nextDue(bool busy, bool caret) const;

	bool dirty = true;
	bool drawnOnce = false;
	irr::u32 lastDraw = 0;
	irr::u32 lastInput = 0;
	bool inputSeen = false;
	//! key codes, and the mouse buttons as negative numbers
	std::set<int> held;
	static constexpr int LeftButton = -1, RightButton = -2, MiddleButton = -3;
};

#endif
