// Sculpting and painting the terrain, and the sky of the camera mode.
#include "viewport/Viewport.h"

#include "base/MouseState.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"

using namespace irr;

void Viewport::terrainFrame(u32 elapsedMs)
{
	const core::line3df ray = sceneManager->getSceneCollisionManager()->getRayFromScreenCoordinates(
		core::position2di(mouse->x, mouse->y), camera.getCamera());
	terrainEdit.run(*terrain, *mouse, *keys, ray, elapsedMs);
}

void Viewport::showTerrainHighlight(bool on)
{
	// leaving the state with a button still held: what was sculpted stays undoable
	if (!on)
		terrainEdit.endStroke();
	if (terrain)
		terrain->setShowHighlight(on);
}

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

void Viewport::showSky(bool on)
{
	if (sky)
		sky->setVisible(on);
}
