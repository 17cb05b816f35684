/*
 * Turns mouse events into held flags, pressed and released flags that stay until taken, a position
 * and a summed wheel; update does the bookkeeping common to all presses first, then records the
 * event itself.
 */
#include "base/MouseState.h"

using namespace irr;

namespace
{
void press(bool& held, bool& pressed, bool& released)
{
	// A new press drops a release nobody has taken yet; release does the reverse.
	held = true;
	pressed = true;
	released = false;
}

void release(bool& held, bool& pressed, bool& released)
{
	held = false;
	pressed = false;
	released = true;
}
} // namespace

void MouseState::update(const SEvent::SMouseInput& event)
{
	const bool isPress = event.Event == EMIE_LMOUSE_PRESSED_DOWN
		|| event.Event == EMIE_RMOUSE_PRESSED_DOWN || event.Event == EMIE_MMOUSE_PRESSED_DOWN;
	if (isPress)
	{
		// Only a move changes x and y: after a move to (40, 30), a press reported at (42, 30)
		// gives x0 = 40.
		x0 = x;
		y0 = y;
		wheel = 0.f;
	}
	switch (event.Event)
	{
	case EMIE_LMOUSE_PRESSED_DOWN: press(leftHeld, leftPressed, leftReleased); break;
	case EMIE_RMOUSE_PRESSED_DOWN: press(rightHeld, rightPressed, rightReleased); break;
	case EMIE_MMOUSE_PRESSED_DOWN: press(middleHeld, middlePressed, middleReleased); break;
	case EMIE_LMOUSE_LEFT_UP: release(leftHeld, leftPressed, leftReleased); break;
	case EMIE_RMOUSE_LEFT_UP: release(rightHeld, rightPressed, rightReleased); break;
	case EMIE_MMOUSE_LEFT_UP: release(middleHeld, middlePressed, middleReleased); break;
	case EMIE_MOUSE_MOVED:
		x = event.X;
		y = event.Y;
		break;
	case EMIE_MOUSE_WHEEL: wheel += event.Wheel; break;
	default: break;
	}
}
