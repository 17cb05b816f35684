#ifndef VTE_TRACK_SETMUSICCMD_H
#define VTE_TRACK_SETMUSICCMD_H

#include "commands/ICmd.h"

#include <irrlicht.h>

class Track;

//! Another music for the track, by the file's name (the game finds music by name).
class SetMusicCmd : public ICmd
{
public:
	//! Gives the track the music and returns the applied command, or null when
	//! the track has that music already.
	static SetMusicCmd* change(Track* track, const irr::core::stringc& music);

	void redo() override;
	void undo() override;

private:
	SetMusicCmd(Track* track, const irr::core::stringc& before, const irr::core::stringc& after);

	Track* track;
	irr::core::stringc before;
	irr::core::stringc after;
};

#endif
