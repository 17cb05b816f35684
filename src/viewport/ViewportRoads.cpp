// Which road is edited, new roads, and the checklines drawn over the view.
#include "viewport/Viewport.h"

#include "roads/CheckLineList.h"
#include "roads/CreateRoadCmd.h"
#include "roads/RoadBase.h"
#include "roads/Spline.h"
#include "roads/EditControlPointCmd.h"
#include "roads/Road.h"
#include "track/AttachDriveLineCmd.h"
#include "track/Track.h"
#include "viewport/IRoadObserver.h"
#include "viewport/ObjectMarkers.h"
#include "viewport/Selection.h"

#include <memory>

using namespace irr;

void Viewport::setRoadEditing(bool on)
{
	if (on != roadEditing)
		deselect();
	roadEditing = on;
	if (!activeRoad)
		return;
	activeRoad->getSpline()->setVisible(on);
	activeRoad->setWireFrame(on);
}

void Viewport::selectRoad(RoadBase* road)
{
	if (activeRoad && activeRoad != road)
	{
		activeRoad->getSpline()->setVisible(false);
		activeRoad->setWireFrame(false);
	}
	activeRoad = road;
	if (road)
	{
		road->getSpline()->setVisible(true);
		road->setWireFrame(true);
	}
	if (!roadEditing)
		setRoadEditing(true);
	announceActiveRoad();
}

void Viewport::announceActiveRoad()
{
	if (roadObserver && getTrack() && activeRoad && getTrack()->indexOfRoad(activeRoad) < getTrack()->getRoads().size())
		roadObserver->roadSelected(getTrack()->indexOfRoad(activeRoad), activeRoad);
}

void Viewport::setInsertPoints(bool insert)
{
	if (insert == insertPoints)
		return;
	insertPoints = insert;
	// the point following the mouse was made the other way: the next frame makes it anew
	if (state == ViewportState::PlaceRoadPoint && tool(state).getPending())
		tool(state).cancel();
}

void Viewport::selectRoadByIndex(u32 i)
{
	if (getTrack() && i < getTrack()->getRoads().size())
		selectRoad(getTrack()->getRoads()[i]);
}

void Viewport::selectDriveLine()
{
	setState(ViewportState::Select);
	setRoadEditing(true);
	selectRoadByIndex(0);
	selection->selectRoadPoints(getRoad(0));
}

CreateRoadCmd::Hooks Viewport::roadHooks()
{
	CreateRoadCmd::Hooks hooks;
	hooks.selectRoad = [this](RoadBase* road) { selectRoad(road); };
	// a road that left the track is no longer edited: the drive line takes over
	hooks.roadsChanged = [this] {
		if (roadObserver)
			roadObserver->roadsChanged();
		if (getTrack() && activeRoad && getTrack()->indexOfRoad(activeRoad) == getTrack()->getRoads().size())
		{
			activeRoad = nullptr;
			selectRoadByIndex(0);
		}
		else
			announceActiveRoad();
	};
	return hooks;
}

void Viewport::addNewRoad(RoadBase* road)
{
	// what the current state was building goes: the new road is edited now
	if (tool(state).getPending())
		tool(state).cancel();
	document.push(std::make_unique<CreateRoadCmd>(road, false, getTrack(), roadHooks()));
	selectRoad(road);
	setState(ViewportState::PlaceRoadPoint);
}

void Viewport::addRoadCmd(RoadBase* road)
{
	document.push(std::make_unique<EditControlPointCmd>(road));
}

void Viewport::attachToDriveLine()
{
	if (!getTrack() || !activeRoad || activeRoad == getTrack()->getRoads()[0])
		return;
	const Road* road = dynamic_cast<const Road*>(activeRoad);
	if (!road)
		return;
	if (std::unique_ptr<AttachDriveLineCmd> attach = AttachDriveLineCmd::attach(getTrack()->getRoads()[0], *road))
		document.push(std::move(attach));
}

void Viewport::refreshActiveRoad()
{
	if (activeRoad)
		activeRoad->refresh();
}

void Viewport::drawOverlay()
{
	// the lines stand where the export puts them: at the drive line's height
	if (getTrack())
		getTrack()->getCheckLines().render(getTrack()->getDriveLine());
	ObjectMarkers::draw(sceneManager, getObjects());
}
