#include "viewport/RoadPointTool.h"

#include "base/KeyState.h"
#include "base/MouseState.h"
#include "roads/EditControlPointCmd.h"
#include "viewport/CameraController.h"
#include "viewport/MousePlacement.h"
#include "viewport/Viewport.h"

using namespace irr;

RoadPointTool::~RoadPointTool()
{
	delete point;
}

ICmd* RoadPointTool::getPending() const
{
	return point;
}

void RoadPointTool::frame(u32 elapsedMs)
{
	(void)elapsedMs;
	RoadBase* road = view.getActiveRoad();
	if (road && view.getTerrain())
	{
		const core::vector3df p = MousePlacement::restingPoint(*view.getMarker(), *view.getTerrain(),
			mouse, view.getCamera().getCamera());
		if (point)
			point->update(p);
		if (!point || (MouseState::take(mouse.leftPressed) && !keys.keySpace))
		{
			// the point that followed the mouse is fixed; the next one starts here
			if (point)
				view.getHistory().add(point);
			point = new EditControlPointCmd(road, view.isInsertingPoints(), false);
			point->update(p);
		}
	}
	if (MouseState::take(mouse.rightPressed))
		view.setState(ViewportState::Select);
}

void RoadPointTool::cancel()
{
	// the point still following the mouse goes; the ones already fixed stay
	if (point)
		point->undo();
	delete point;
	point = nullptr;
}

void RoadPointTool::leave()
{
	// the road just laid stays the edited one, its frame and point boxes shown, until
	// the view turns to something else (Viewport::setState)
	cancel();
}
