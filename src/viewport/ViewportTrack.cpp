// Taking and closing the open track.
#include "viewport/Viewport.h"

#include "roads/CheckLineList.h"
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
	// the checklines belong to the track being closed, not to the next one
	checklines->removePending();
	checklines->clear();
	activeRoad = nullptr;
	if (track)
	{
		// objects are found by their IDs, so the counter is reset only afterwards
		track->removeSceneNodes();
		delete track;
	}
	resetObjectIds();
	track = nullptr;
	terrain = nullptr;
	camera.startOn(nullptr);
}
