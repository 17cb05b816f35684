/*
 * Keeps the old and the new music name, so undo and redo each set one of them, however often they
 * alternate.
 */
#include "track/SetMusicCmd.h"

#include "track/Track.h"

using namespace irr;

SetMusicCmd* SetMusicCmd::change(Track* track, const core::stringc& music)
{
	// A null track gives no command either.
	if (!track || track->getMusic() == music)
		return nullptr;
	SetMusicCmd* cmd = new SetMusicCmd(track, track->getMusic(), music);
	cmd->redo();
	return cmd;
}

SetMusicCmd::SetMusicCmd(Track* track, const core::stringc& before, const core::stringc& after)
	: track(track), before(before), after(after)
{
}

void SetMusicCmd::redo()
{
	track->setMusic(after);
}

void SetMusicCmd::undo()
{
	track->setMusic(before);
}
