// The terrain's visibility and the sky of the camera mode.
#include "viewport/Viewport.h"

#include "terrain/Sky.h"
#include "terrain/Terrain.h"

using namespace irr;

void Viewport::toggleTerrain()
{
	if (terrain)
		terrain->setShowTerrain(!terrain->isTerrainShown());
}

void Viewport::setSky(Sky* newSky)
{
	sky = newSky;
	if (sky)
		sky->setVisible(state == ViewportState::Camera);
}
