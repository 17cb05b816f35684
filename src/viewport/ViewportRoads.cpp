// Road control points, checklines and which road is being edited.
#include "viewport/Viewport.h"

#include "commands/ICmd.h"

using namespace irr;

// The parts below that need roads, splines, checklines or the cross-section
// editor start working when those arrive; until then they leave everything as it is.

void Viewport::placeRoadPointFrame()
{
}

void Viewport::placeCheckLineFrame()
{
}

void Viewport::setRoadEditing(bool on)
{
	// switching road editing on or off empties the selection (once it exists)
	roadEditing = on;
}

void Viewport::selectRoad(IRoad* road)
{
	activeRoad = road;
	if (!roadEditing)
		setRoadEditing(true);
}

void Viewport::selectRoadByIndex(u32 i)
{
	(void)i;
}

void Viewport::selectDriveLine()
{
	setState(ViewportState::Select);
	setRoadEditing(true);
	selectRoadByIndex(0);
}

void Viewport::addNewRoad(IRoad* road)
{
	if (pending)
		pending->undo();
	dropPending();
	selectRoad(road);
	setState(ViewportState::PlaceRoadPoint);
}

void Viewport::addRoadCmd(IRoad* road)
{
	(void)road;
}

void Viewport::attachToDriveLine()
{
}

void Viewport::toggleCrossSection(bool apply)
{
	(void)apply;
}

void Viewport::dropUnfinishedCheckLine()
{
}

void Viewport::refreshActiveRoad()
{
}

void Viewport::drawOverlay()
{
}
