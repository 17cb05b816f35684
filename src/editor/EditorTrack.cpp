// Replacing and closing the open track.
#include "editor/Editor.h"

#include "gui/MessageWindow.h"
#include "track/PlainFileName.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

using namespace irr;

bool Editor::newTrack(const core::stringw& trackName, const core::stringw& designer,
	const core::stringc& fileName, f32 size, bool gravityRoads)
{
	if (!viewport)
		return false;
	// the name becomes a path in the maps and tracks folders
	if (!PlainFileName::isPlain(fileName.c_str()))
	{
		if (messageWindow)
			messageWindow->show(L"The file name must be a plain name,\nwithout \"/\", \"\\\" or control characters,\nand not \".\" or \"..\"!");
		return false;
	}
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
	showTrackInPanels();
	return true;
}

void Editor::closeTrack()
{
	if (viewport)
		viewport->closeTrack();
}
