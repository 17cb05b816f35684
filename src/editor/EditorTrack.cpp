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

// False before closeTrack (no viewport, or a name such as "a/b") leaves the open track as it was;
// false from create comes after the old track was closed.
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
	TrackDocument::NewTrack what;
	what.name = trackName;
	what.designer = designer;
	what.fileName = fileName;
	what.size = size;
	what.gravityRoads = gravityRoads;
	if (!document.create(sceneManager, what))
		return false;
	showOpenedTrack();
	return true;
}

// The selector is closed before the document, while what its queue may point to is still there.
void Editor::closeTrack()
{
	// the selector's queue may hold the terrain, the sky or a road of this track
	if (textureSelector)
		textureSelector->close();
	document.close();
}

void Editor::saveTrack()
{
	const Track* track = document.getTrack();
	if (!track)
		return;
	const TrackReport report = document.save(mapsDir);
	core::stringw message = report.message;
	if (report.ok)
	{
		// Only a save that worked reaches the recent list and trackSaved; what addRecent returns
		// is joined to the save's message, so one window shows both.
		message += ExportText::wide(addRecent(track->fileName));
		trackSaved(track->fileName);
	}
	if (messageWindow)
		messageWindow->show(message);
}

void Editor::exportTrack()
{
	const Track* track = document.getTrack();
	if (!track)
		return;
	// The folder is worked out afresh for each export, so a data folder that has become writable
	// since the last one is used again.
	const TrackReport report = exportInto(exportFolderFor(*track));
	if (messageWindow)
		messageWindow->show(report.message);
}

ExportFolder Editor::exportFolderFor(const Track& track) const
{
	return ExportFolder(tracksDir.c_str(), settings.getConfigDir().c_str(), track.fileName.c_str());
}

TrackReport Editor::exportInto(const ExportFolder& folder)
{
	// The export comes before the note, whose wording depends on report.ok. An empty note adds no
	// second line to the message.
	TrackReport report = document.exportTrack(folder.tracksDir().c_str(), mapsDir);
	const std::string note = folder.note(report.ok);
	if (!note.empty())
		report.message += core::stringw(L"\n") + ExportText::wide(note);
	return report;
}

void Editor::checkTrack()
{
	const Track* track = document.getTrack();
	if (!track)
		return;
	const TrackCheck check(*track);
	if (messageWindow)
		messageWindow->show(ExportText::wide(check.report()));
}
