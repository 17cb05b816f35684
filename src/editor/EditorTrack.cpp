// Replacing, closing, saving and exporting the open track.
#include "editor/Editor.h"

#include "gui/MessageWindow.h"
#include "gui/TextureSelector.h"
#include "terrain/Sky.h"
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
	// the selector's queue may hold the terrain, the sky or a road of this track
	if (textureSelector)
		textureSelector->close();
	if (viewport)
		viewport->closeTrack();
}

const Sky* Editor::skyToWrite(std::unique_ptr<Sky>& fallback) const
{
	if (viewport->getSky())
		return viewport->getSky();
	fallback.reset(new Sky(sceneManager, driver->getTexture("summersky_t.jpg"), driver->getTexture("summersky_b.jpg"),
		driver->getTexture("summersky_w.jpg"), driver->getTexture("summersky_e.jpg"),
		driver->getTexture("summersky_n.jpg"), driver->getTexture("summersky_s.jpg")));
	return fallback.get();
}

void Editor::saveTrack()
{
	Track* track = viewport ? viewport->getTrack() : nullptr;
	if (!track)
		return;
	std::unique_ptr<Sky> fallback;
	const TrackReport report = track->save(mapsDir, skyToWrite(fallback), viewport->getCheckLines());
	if (report.ok)
	{
		addRecent(track->fileName);
		trackSaved(track->fileName);
	}
	if (messageWindow)
		messageWindow->show(report.message);
}

void Editor::exportTrack()
{
	Track* track = viewport ? viewport->getTrack() : nullptr;
	if (!track)
		return;
	std::unique_ptr<Sky> fallback;
	const TrackReport report = track->exportTrack(tracksDir, mapsDir, skyToWrite(fallback), viewport->getCheckLines());
	if (messageWindow)
		messageWindow->show(report.message);
}
