/*
 * Takes a road in and out of the track's list, hiding it and its spline while it is out. `inverse`
 * swaps the two directions, and `present` records the current one.
 */
#include "roads/CreateRoadCmd.h"

#include "roads/RoadBase.h"
#include "roads/Spline.h"
#include "roads/IRoadList.h"

CreateRoadCmd::CreateRoadCmd(RoadBase* road, bool inverse, IRoadList* roads, const Hooks& hooks)
	: road(road), inverse(inverse), roads(roads), hooks(hooks)
{
}

CreateRoadCmd::~CreateRoadCmd()
{
	// A road still in the list is left alone; only a hidden one goes with the command.
	if (!present)
		road->removeWithSpline();
}

void CreateRoadCmd::add()
{
	present = true;
	road->setVisible(true);
	road->getSpline()->setVisible(true);
	roads->addRoad(road);
	if (hooks.roadsChanged)
		hooks.roadsChanged();
	if (hooks.selectRoad)
		hooks.selectRoad(road);
}

void CreateRoadCmd::remove()
{
	present = false;
	road->setVisible(false);
	road->getSpline()->setVisible(false);
	roads->removeRoad(road);
	if (hooks.roadsChanged)
		hooks.roadsChanged();
}

void CreateRoadCmd::redo()
{
	if (inverse)
		remove();
	else
		add();
}

void CreateRoadCmd::undo()
{
	if (inverse)
		add();
	else
		remove();
}
