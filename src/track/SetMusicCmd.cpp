/*
 * Hands the track's present and new music to a generic value-change command.
 */
#include "track/SetMusicCmd.h"

#include "commands/ChangeValueCmd.h"
#include "track/Track.h"

using namespace irr;

std::unique_ptr<ICmd> SetMusicCmd::change(Track* track, const core::stringc& music)
{
	if (!track)
		return nullptr;
	// The setter captures a bare pointer, so the track must outlive the command.
	return ChangeValueCmd<core::stringc>::change(track->getMusic(), music,
		[track](const core::stringc& put) { track->setMusic(put); });
}
