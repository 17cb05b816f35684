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
	const TrackReport report = document.open(sceneManager, path);
	// the names of a file closed before are no warnings any more
	dataWarnings.forget(DataFolderWarnings::Kind::TrackName);
	if (!report.ok)
	{
		if (messageWindow && !report.message.empty())
			messageWindow->show(report.message);
		return false;
	}
	showOpenedTrack();
	viewport->setRoadEditing(false);
	viewport->setState(ViewportState::Select);
	showTrackNameWarnings();
	return true;
}
