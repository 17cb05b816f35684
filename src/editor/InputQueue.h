#ifndef VTE_EDITOR_INPUTQUEUE_H
#define VTE_EDITOR_INPUTQUEUE_H

#include <irrlicht.h>

#include <bitset>
#include <deque>

//! Keeps the mouse and key events of the 3D view in their order, so that the view
//! sees each mouse button go down and up in a frame of its own, at the position
//! where it happened. Without it, a move, a press and a release that arrive
//! together (a quick click) reach the view as one frame in which the release has
//! already cleared the press, the press has made the move's position the drag's
//! reference before a transform could follow it, and a move after the press
//! changes where it is picked.
//! A button event, or a key the camera polls going down or up
//! (`KeyState::movesView`: End, W, the pad's keys ...), goes on only as the first
//! event of a frame, and everything after
//! it waits for the next frame; what waits is handed on in order.
//! The view zooms once a frame about the pointer, so a move after a wheel turn
//! waits for the next frame: the notches zoom about where they were turned.
//! An event that waits for the 3D view alone has already reached the GUI. An event
//! that waits whole reaches nothing yet: it is routed to the GUI and the view at its
//! turn, so that a click on a panel made after a click in the view can't overtake
//! it, and whatever follows a whole one waits whole as well.
class InputQueue
{
public:
	//! Beyond this many waiting events the oldest is handed on at once.
	static constexpr std::size_t Capacity = 512;

	struct Waiting
	{
		irr::SEvent event;
		//! for the GUI and the view alike, routed at its turn
		bool whole = false;
		//! set by `push`: the event must be the first of its frame
		bool startsFrame = false;
	};

	//! Whether an event arriving now must wait behind earlier ones.
	bool mustWait(const irr::SEvent& event) const;
	//! Whether an event arriving now must wait whole.
	bool holdsWhole() const { return wholeWaiting > 0; }
	//! Puts an event behind the waiting ones. A move right behind another move of
	//! the same kind replaces it: only the last position before a frame counts.
	//! Returns the entry that must be handed on at once to keep within the
	//! capacity, if any.
	bool push(const Waiting& entry, Waiting& overflow);
	//! Notes an event handed on at once.
	void handed(const irr::SEvent& event);
	//! The next waiting entry that may be handed on before the coming frame; false
	//! when there is none or it must wait for a frame after this one.
	bool next(Waiting& entry);
	//! The 3D view had its frame: the waiting events may go on.
	void frameDone() { handedThisFrame = buttonThisFrame = wheelThisFrame = false; }
	bool empty() const { return waiting.empty(); }

	static bool isButton(const irr::SEvent& event);

private:
	Waiting takeFront();
	//! Whether the event is a mouse button, or a camera key going down or up; a
	//! key's repeats while it is held start nothing, or they would pile up behind
	//! frames slower than the key's repeat rate.
	bool startsFrame(const irr::SEvent& event) const;
	//! Follows the camera keys' state in the order the events arrive.
	void noteArrival(const irr::SEvent& event);

	std::deque<Waiting> waiting;
	std::size_t wholeWaiting = 0;
	//! something, or a button event, went on since the last frame
	bool handedThisFrame = false;
	bool buttonThisFrame = false;
	//! a wheel turn went on since the last frame
	bool wheelThisFrame = false;
	//! the camera keys held, as far as the events that arrived tell
	std::bitset<irr::KEY_KEY_CODES_COUNT> held;
};

#endif
