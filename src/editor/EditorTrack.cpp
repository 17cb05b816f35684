// Replacing, closing, saving and exporting the open track.
#include "editor/Editor.h"

#include "editor/ExportFolder.h"
#include "gui/MessageWindow.h"
#include "gui/TextureSelector.h"
#include "track/ExportText.h"
#include "track/PlainFileName.h"
#include "track/Track.h"
#include "track/TrackCheck.h"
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
	showOpenedTrack();
	return true;
}

void Editor::closeTrack()
{
	// the selector's queue may hold the terrain, the sky or a road of this track
	if (textureSelector)
		textureSelector->close();
	if (viewport)
		viewport->closeTrack();
}

void Editor::saveTrack()
{
	Track* track = viewport ? viewport->getTrack() : nullptr;
	if (!track)
		return;
	const TrackReport report = track->save(mapsDir);
	core::stringw message = report.message;
	if (report.ok)
	{
		message += ExportText::wide(addRecent(track->fileName));
		trackSaved(track->fileName);
	}
	if (messageWindow)
		messageWindow->show(message);
}

void Editor::exportTrack()
{
	Track* track = viewport ? viewport->getTrack() : nullptr;
	if (!track)
		return;
	const TrackReport report = exportInto(*track, exportFolderFor(*track));
	if (messageWindow)
		messageWindow->show(report.message);
}

ExportFolder Editor::exportFolderFor(const Track& track) const
{
	return ExportFolder(tracksDir.c_str(), configDir.c_str(), track.fileName.c_str());
}

TrackReport Editor::exportInto(const Track& track, const ExportFolder& folder)
{
	TrackReport report = track.exportTrack(folder.tracksDir().c_str(), mapsDir);
	const std::string note = folder.note(report.ok);
	if (!note.empty())
		report.message += core::stringw(L"\n") + ExportText::wide(note);
	return report;
}

void Editor::checkTrack()
{
	Track* track = viewport ? viewport->getTrack() : nullptr;
	if (!track)
		return;
	const TrackCheck check(*track);
	if (messageWindow)
		messageWindow->show(ExportText::wide(check.report()));
}
