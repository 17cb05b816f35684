/*
 * Swaps a road's outline between two stored copies and rebuilds the mesh after each swap, since
 * setting the outline alone leaves the old geometry.
 */
#include "roads/RCSCmd.h"

#include "roads/Road.h"

using namespace irr;

RCSCmd::RCSCmd(Road* road, const core::array<core::vector2df>& oldPoints,
	const core::array<core::vector2df>& newPoints)
	: road(road), oldPoints(oldPoints), newPoints(newPoints)
{
}

void RCSCmd::redo()
{
	road->setCrossSection(newPoints);
	road->refresh();
}

void RCSCmd::undo()
{
	road->setCrossSection(oldPoints);
	road->refresh();
}
