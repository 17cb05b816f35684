// Replacing and closing the open track.
#include "editor/Editor.h"

#include "track/Track.h"
#include "viewport/Viewport.h"

using namespace irr;

bool Editor::newTrack(const core::stringw& trackName, const core::stringw& designer,
	const core::stringc& fileName, f32 size, bool gravityRoads)
{
	if (!viewport)
		return false;
	closeTrack();
	Track* track = new Track(sceneManager, size, size);
	track->fileName = fileName;
	track->name = trackName;
	track->designer = designer;
	track->gravityRoads = gravityRoads;
	if (!viewport->setTrack(track))
	{
		track->removeSceneNodes();
		delete track;
		return false;
	}
	return true;
}

void Editor::closeTrack()
{
	if (viewport)
		viewport->closeTrack();
}
