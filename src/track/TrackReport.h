#ifndef VTE_TRACK_TRACKREPORT_H
#define VTE_TRACK_TRACKREPORT_H

#include <irrlicht.h>

//! How saving, loading or exporting a track went, with the text for the message window.
struct TrackReport
{
	bool ok = false;
	irr::core::stringw message;
};

#endif
