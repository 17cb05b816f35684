#ifndef VTE_BASE_MOUSESTATE_H
#define VTE_BASE_MOUSESTATE_H

#include <irrlicht.h>

//! What the mouse did over the 3D view since the frame handlers last looked.
//! Event handlers only record; consumers "take" a pressed or released flag by
//! reading and clearing it.
struct MouseState
{
	bool inView = false;
	float wheel = 0.f;
	bool leftHeld = false, rightHeld = false, middleHeld = false;
	bool leftPressed = false, rightPressed = false, middlePressed = false;
	bool leftReleased = false, rightReleased = false, middleReleased = false;
	irr::s32 x = 0, y = 0;
	//! where the cursor was when a button last went down; camera and tools move it
	irr::s32 x0 = 0, y0 = 0;

	//! Applies one mouse event. A press takes the last moved-to position as the
	//! reference, not the press event's own.
	void update(const irr::SEvent::SMouseInput& event);

	//! Reads a flag and clears it.
	static bool take(bool& flag)
	{
		const bool was = flag;
		flag = false;
		return was;
	}
};

#endif
