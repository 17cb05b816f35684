#ifndef VTE_EDITOR_X11PLATFORM_H
#define VTE_EDITOR_X11PLATFORM_H

#include <irrlicht.h>

//! What the editor needs to survive on an X server without a window manager or
//! the XF86VidMode extension (a virtual display, a minimal desktop).
class X11Platform
{
public:
	//! Replaces Xlib's default error handler, which ends the process, with one that
	//! reports on the error stream and goes on (Mesa's swap-interval request fails
	//! on some servers). Errors about the watched window mark it as gone.
	static void installErrorHandler();

	//! The X screen's size, or 0 x 0 when no display can be opened.
	static irr::core::dimension2du screenSize();

	//! Whether a window manager runs on the display (it announces itself on the root window).
	static bool hasWindowManager(void* display);

	//! Without a window manager nobody gives the window the keyboard focus, and the
	//! engine draws only while it has it; the editor then takes the focus itself,
	//! once the window is on screen.
	static void takeFocus(void* display, unsigned long window);

	//! Sleeps until the display has an event for the program or `ms` milliseconds
	//! have passed, whichever comes first.
	static void waitForEvent(void* display, irr::u32 ms);

	//! Takes the window manager's request to close the window (its close button) off
	//! the display's queue before the engine sees it, which would end at once; true
	//! when there was one.
	static bool takeCloseRequest(void* display, unsigned long window);

	//! Errors naming this window mean it was destroyed behind the editor's back.
	static void watchWindow(unsigned long window);
	static bool windowGone();
};

#endif
