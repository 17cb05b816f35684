// The view's part in the document's tracks coming and going.
#include "viewport/Viewport.h"

#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "track/Track.h"

using namespace irr;

void Viewport::trackClosing()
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
}

void Viewport::trackClosed()
{
	activeRoad = nullptr;
	terrain = nullptr;
	camera.startOn(nullptr);
}

void Viewport::trackOpened()
{
	Track* track = getTrack();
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
}
