/*
 * Maps engine key codes to the flags of KeyState: set picks a flag's address in its switch and
 * writes it once at the end, while movesView answers from a list of its own.
 */
#include "base/KeyState.h"

using namespace irr;

void KeyState::set(EKEY_CODE key, bool down)
{
	bool* field = nullptr;
	switch (key)
	{
	case KEY_KEY_W: field = &keyW; break;
	case KEY_KEY_A: field = &keyA; break;
	case KEY_KEY_S: field = &keyS; break;
	case KEY_KEY_D: field = &keyD; break;
	case KEY_KEY_R: field = &keyR; break;
	case KEY_KEY_G: field = &keyG; break;
	case KEY_DELETE: field = &keyDelete; break;
	case KEY_SPACE: field = &keySpace; break;
	// Both codes share one flag, as do the pairs below, so the latest event of either decides it:
	// Insert down, then number pad 0 up, leaves keyPad0 false.
	case KEY_CONTROL:
	case KEY_LCONTROL: field = &keyCtrl; break;
	case KEY_INSERT:
	case KEY_NUMPAD0: field = &keyPad0; break;
	case KEY_END:
	case KEY_NUMPAD1: field = &keyPad1; break;
	case KEY_DOWN:
	case KEY_NUMPAD2: field = &keyPad2; break;
	case KEY_LEFT:
	case KEY_NUMPAD4: field = &keyPad4; break;
	case KEY_HOME:
	case KEY_NUMPAD5: field = &keyPad5; break;
	case KEY_RIGHT:
	case KEY_NUMPAD6: field = &keyPad6; break;
	case KEY_UP:
	case KEY_NUMPAD8: field = &keyPad8; break;
	case KEY_SHIFT:
	case KEY_LSHIFT: field = &keyShift; break;
	default: break;
	}
	if (field)
		*field = down;
}

bool KeyState::movesView(EKEY_CODE key)
{
	// R, G, Delete, Space, Control and Shift are tracked by set but give false here.
	switch (key)
	{
	case KEY_KEY_W:
	case KEY_KEY_A:
	case KEY_KEY_S:
	case KEY_KEY_D:
	case KEY_INSERT:
	case KEY_NUMPAD0:
	case KEY_END:
	case KEY_NUMPAD1:
	case KEY_DOWN:
	case KEY_NUMPAD2:
	case KEY_LEFT:
	case KEY_NUMPAD4:
	case KEY_HOME:
	case KEY_NUMPAD5:
	case KEY_RIGHT:
	case KEY_NUMPAD6:
	case KEY_UP:
	case KEY_NUMPAD8: return true;
	default: return false;
	}
}
