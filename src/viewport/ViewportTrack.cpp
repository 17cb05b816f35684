// Taking and closing the open track.
#include "viewport/Viewport.h"

#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "track/Track.h"
#include "base/ObjectIds.h"

using namespace irr;

bool Viewport::setTrack(Track* newTrack)
{
	if (!newTrack || !newTrack->isValid())
		return false;
	if (track && track != newTrack)
		closeTrack();
	track = newTrack;
	terrain = track->getTerrain();
	if (terrain)
	{
		camera.reset(terrain->getSizeX(), terrain->getSizeZ());
		camera.startOn(terrain);
	}
	// the sky box is shown in the camera state only
	if (Sky* sky = track->getSky())
		sky->setVisible(state == ViewportState::Camera);
	for (u32 i = 0; i < track->getRoads().size() && track->getRoads()[i]; ++i)
		selectRoadByIndex(i);
	selectRoadByIndex(0);
	return true;
}

void Viewport::closeTrack()
{
	// the outline being edited belongs to a road that goes now
	if (crossSectionOpen)
		toggleCrossSection(false);
	// a stroke still held belongs to the terrain that goes now
	terrainTool.cancel();
	// the running transform or road point is taken back while everything it points
	// at still exists: clearing the history can delete a road it rebuilds
	setState(ViewportState::Select);
	deselect();
	history.clear();
	activeRoad = nullptr;
	if (track)
	{
		// its sky and checklines go with it; the history, cleared above, has
		// already taken out the deleted objects it kept for undo
		track->removeSceneNodes();
		delete track;
	}
	resetObjectIds();
	track = nullptr;
	terrain = nullptr;
	camera.startOn(nullptr);
}
