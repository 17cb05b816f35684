/*
 * Xlib helpers for the editor's window: errors, screen size, focus, close requests and waiting for
 * events. The error handler and the window watch share two atomics: watchWindow names a window,
 * the handler notes an error about it, and windowGone reads the note. So windowGone can only turn
 * true once installErrorHandler has run.
 */
#include "editor/X11Platform.h"

#include <X11/Xlib.h>

#include <poll.h>

#include <atomic>
#include <cstdio>

namespace
{
// Zero means that no window is watched.
std::atomic<unsigned long> watched{0};
std::atomic<bool> gone{false};

int reportError(Display* display, XErrorEvent* event)
{
	char text[256] = {0};
	XGetErrorText(display, event->error_code, text, sizeof(text));
	std::fprintf(stderr, "X error: %s (request %d/%d, resource 0x%lx)\n", text,
		event->request_code, event->minor_code, event->resourceid);
	const bool aboutWindow = event->error_code == BadWindow || event->error_code == BadDrawable;
	if (aboutWindow && watched != 0 && event->resourceid == watched)
		gone = true;
	// Xlib's default handler ends the program; returning from this one lets it carry on. The value
	// is ignored.
	return 0;
}
} // namespace

void X11Platform::installErrorHandler()
{
	XSetErrorHandler(reportError);
}

irr::core::dimension2du X11Platform::screenSize()
{
	Display* display = XOpenDisplay(nullptr);
	// A size of 0 by 0 tells the caller that no display could be opened.
	if (!display)
		return irr::core::dimension2du(0, 0);
	const int screen = DefaultScreen(display);
	irr::core::dimension2du size(DisplayWidth(display, screen), DisplayHeight(display, screen));
	XCloseDisplay(display);
	return size;
}

bool X11Platform::hasWindowManager(void* displayPtr)
{
	Display* display = static_cast<Display*>(displayPtr);
	if (!display)
		return false;
	// True asks only for an atom that already exists. None means that no program on this server
	// has used the name, so the property can't be set either.
	const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
	if (check == None)
		return false;
	Atom type = None;
	int format = 0;
	unsigned long count = 0, after = 0;
	unsigned char* data = nullptr;
	// One 32-bit unit of any type is enough, as only the property's presence matters. If the call
	// fails, count keeps its zero.
	XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType, &type,
		&format, &count, &after, &data);
	if (data)
		XFree(data);
	return count > 0;
}

void X11Platform::takeFocus(void* displayPtr, unsigned long window)
{
	Display* display = static_cast<Display*>(displayPtr);
	if (!display || !window)
		return;
	XWindowAttributes attributes;
	// Giving the focus to a window that isn't viewable is an X error, so the map state is asked
	// first.
	if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
		return;
	XSetInputFocus(display, window, RevertToParent, CurrentTime);
	XFlush(display);
}

void X11Platform::watchWindow(unsigned long window)
{
	// Watching a window also forgets the loss of the one before.
	watched = window;
	gone = false;
}

bool X11Platform::windowGone()
{
	return gone;
}

namespace
{
struct CloseRequest
{
	Window window;
	Atom protocols;
	Atom deleteWindow;
};

Bool isCloseRequest(Display*, XEvent* event, XPointer arg)
{
	const CloseRequest* wanted = reinterpret_cast<const CloseRequest*>(arg);
	// This only names the union's member; its fields are read after the type has matched.
	const XClientMessageEvent& message = event->xclient;
	return event->type == ClientMessage && message.window == wanted->window
		&& message.message_type == wanted->protocols && message.format == 32
		&& static_cast<Atom>(message.data.l[0]) == wanted->deleteWindow;
}
} // namespace

bool X11Platform::takeCloseRequest(void* display, unsigned long window)
{
	Display* d = static_cast<Display*>(display);
	if (!d || !window)
		return false;
	// asked once: every asking is a round trip to the server, and this runs every frame
	static Display* asked = nullptr;
	static CloseRequest wanted{0, None, None};
	// Atoms belong to a server, so another display has them asked again.
	if (asked != d)
	{
		asked = d;
		wanted.protocols = XInternAtom(d, "WM_PROTOCOLS", False);
		wanted.deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
	}
	wanted.window = window;
	XEvent event;
	bool taken = false;
	// All waiting close requests are taken, so several clicks count as one. Events that don't
	// match stay in the queue, and the call doesn't block.
	while (XCheckIfEvent(d, &event, isCloseRequest, reinterpret_cast<XPointer>(&wanted)))
		taken = true;
	return taken;
}

void X11Platform::waitForEvent(void* display, irr::u32 ms)
{
	Display* d = static_cast<Display*>(display);
	// events already read into Xlib's queue would never wake the poll
	if (ms == 0 || !d || XPending(d) > 0)
		return;
	pollfd connection{ConnectionNumber(d), POLLIN, 0};
	// Input or a signal may end the wait early; the result isn't needed, because no event is read
	// here.
	poll(&connection, 1, static_cast<int>(ms));
}
