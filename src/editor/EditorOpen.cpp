// Opening a track file.
#include "editor/Editor.h"

#include "gui/MessageWindow.h"
#include "viewport/Viewport.h"

using namespace irr;

bool Editor::openTrack(const io::path& path)
{
	if (!viewport)
		return false;
	closeTrack();
	device->getFileSystem()->changeWorkingDirectoryTo(workingDir);
	const TrackReport report = document.open(sceneManager, path);
	if (!report.ok)
	{
		if (messageWindow && !report.message.empty())
			messageWindow->show(report.message);
		return false;
	}
	showOpenedTrack();
	viewport->setRoadEditing(false);
	viewport->setState(ViewportState::Select);
	return true;
}
