// Opening a track file.
#include "editor/Editor.h"

#include "gui/MessageWindow.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

using namespace irr;

bool Editor::openTrack(const io::path& path)
{
	if (!viewport)
		return false;
	closeTrack();
	device->getFileSystem()->changeWorkingDirectoryTo(workingDir);
	TrackReport report;
	Track* track = new Track(sceneManager, path, report);
	if (!track->isValid())
	{
		// the loader has already taken out of the scene whatever it built
		delete track;
		if (messageWindow)
			messageWindow->show(report.message);
		return false;
	}
	if (!viewport->setTrack(track))
	{
		track->removeSceneNodes();
		delete track;
		return false;
	}
	showOpenedTrack();
	viewport->setRoadEditing(false);
	viewport->setState(ViewportState::Select);
	return true;
}
