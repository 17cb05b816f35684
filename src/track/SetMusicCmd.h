#ifndef VTE_TRACK_SETMUSICCMD_H
#define VTE_TRACK_SETMUSICCMD_H

#include "commands/ICmd.h"

#include <irrlicht.h>

#include <memory>

class Track;

//! Makes the step that gives the track another music, by the file's name (the game
//! finds music by name).
class SetMusicCmd
{
public:
	SetMusicCmd() = delete;

	//! Gives the track the music and returns the applied command, or null when
	//! the track has that music already.
	static std::unique_ptr<ICmd> change(Track* track, const irr::core::stringc& music);
};

#endif
