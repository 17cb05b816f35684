#include "roads/CreateRoadCmd.h"

#include "roads/IRoad.h"
#include "roads/ISpline.h"
#include "track/Track.h"

CreateRoadCmd::CreateRoadCmd(IRoad* road, bool inverse, Track* track, const Hooks& hooks)
	: road(road), inverse(inverse), track(track), hooks(hooks)
{
}

CreateRoadCmd::~CreateRoadCmd()
{
	if (!present)
		road->removeWithSpline();
}

void CreateRoadCmd::add()
{
	present = true;
	road->setVisible(true);
	road->getSpline()->setVisible(true);
	track->addRoad(road);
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
	track->removeRoad(road);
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
