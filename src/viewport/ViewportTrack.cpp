// Taking, closing and exporting the open track.
#include "viewport/Viewport.h"

#include "viewport/ObjectIds.h"

using namespace irr;

// Taking a track and its scene nodes needs the Track; until it arrives no track
// can be taken, and closing resets only what the 3D view itself holds.

bool Viewport::setTrack(Track* newTrack)
{
	(void)newTrack;
	return false;
}

void Viewport::closeTrack()
{
	// a stroke still held belongs to the terrain that goes now
	terrainEdit.discardStroke();
	deselect();
	history.clear();
	setState(ViewportState::Select);
	resetObjectIds();
	track = nullptr;
	terrain = nullptr;
}

void Viewport::exportTrack()
{
}
