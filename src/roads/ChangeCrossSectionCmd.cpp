/*
 * Swaps a road between two stored cross-sections. Both are held as copies, and each swap is
 * followed by a refresh of the road.
 */
#include "roads/ChangeCrossSectionCmd.h"

#include "roads/Road.h"

using namespace irr;

ChangeCrossSectionCmd::ChangeCrossSectionCmd(Road* road, const core::array<core::vector2df>& oldPoints,
	const core::array<core::vector2df>& newPoints)
	: road(road), oldPoints(oldPoints), newPoints(newPoints)
{
}

void ChangeCrossSectionCmd::redo()
{
	road->setCrossSection(newPoints);
	road->refresh();
}

void ChangeCrossSectionCmd::undo()
{
	road->setCrossSection(oldPoints);
	road->refresh();
}
