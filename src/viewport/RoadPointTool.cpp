#include "viewport/RoadPointTool.h"

#include "base/KeyState.h"
#include "base/MouseState.h"
#include "roads/EditControlPointCmd.h"
#include "viewport/CameraController.h"
#include "viewport/MousePlacement.h"
#include "viewport/IToolHost.h"

using namespace irr;

RoadPointTool::RoadPointTool(IToolHost& host, MouseState& mouse, const KeyState& keys)
	: host(host), mouse(mouse), keys(keys)
{
}

RoadPointTool::~RoadPointTool() = default;

ICmd* RoadPointTool::getPending() const
{
	return point.get();
}

void RoadPointTool::frame(u32 elapsedMs)
{
	(void)elapsedMs;
	RoadBase* road = host.getActiveRoad();
	if (road && host.getTerrain())
	{
		const core::vector3df p = MousePlacement::restingPoint(*host.getMarker(), *host.getTerrain(),
			mouse, host.getCamera().getCamera());
		if (point)
			point->update(p);
		if (!point || (MouseState::take(mouse.leftPressed) && !keys.keySpace))
		{
			// the point that followed the mouse is fixed; the next one starts here
			if (point)
				host.push(std::move(point));
			point = std::make_unique<EditControlPointCmd>(road, host.isInsertingPoints(), false);
			point->update(p);
		}
	}
	if (MouseState::take(mouse.rightPressed))
		host.setState(ViewportState::Select);
}

void RoadPointTool::cancel()
{
	// the point still following the mouse goes; the ones already fixed stay
	if (point)
		point->undo();
	point.reset();
}

void RoadPointTool::leave()
{
	// the road just laid stays the edited one, its frame and point boxes shown, until
	// the view turns to something else (Viewport::setState)
	cancel();
}
