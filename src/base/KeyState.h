#ifndef VTE_BASE_KEYSTATE_H
#define VTE_BASE_KEYSTATE_H

#include <irrlicht.h>

//! The keys the camera and the 3D view poll; each is true while held.
//! The right-hand Shift and Control codes are deliberately not tracked.
struct KeyState
{
	bool keyW = false, keyA = false, keyS = false, keyD = false;
	bool keyR = false, keyG = false;
	bool keyDelete = false, keySpace = false, keyCtrl = false;
	bool keyPad0 = false, keyPad1 = false, keyPad2 = false, keyPad4 = false;
	bool keyPad5 = false, keyPad6 = false, keyPad8 = false;
	bool keyShift = false;

	//! Records one key; codes that are not tracked change nothing.
	void set(irr::EKEY_CODE key, bool down);
	//! The keys the camera reads each frame to move or turn the view: W, A, S, D and
	//! the number pad's views, with End, Home, Insert and the arrows.
	static bool movesView(irr::EKEY_CODE key);
};

#endif
