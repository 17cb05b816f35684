// Sculpting and painting the terrain, and the sky of the camera mode.
#include "viewport/Viewport.h"

using namespace irr;

// The terrain frame and the sky's display start working when the terrain and
// the sky arrive; until then they leave everything as it is.

void Viewport::terrainFrame(u32 elapsedMs)
{
	(void)elapsedMs;
}

void Viewport::showTerrainHighlight(bool on)
{
	(void)on;
}

void Viewport::toggleTerrain()
{
}

void Viewport::setSky(Sky* newSky)
{
	sky = newSky;
}

void Viewport::showSky(bool on)
{
	(void)on;
}
