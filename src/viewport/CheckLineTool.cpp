/*
 * Builds checklines frame by frame. A frame with no command starts a checkline and its command
 * together; later frames move the current end point until a left press asks the list for the next.
 * When none is left, the host takes the command and the cycle restarts.
 */
#include "viewport/CheckLineTool.h"

#include "base/MouseState.h"
#include "roads/AddCheckLineCmd.h"
#include "roads/CheckLineList.h"
#include "viewport/CameraController.h"
#include "viewport/MousePlacement.h"
#include "viewport/IToolHost.h"

using namespace irr;

CheckLineTool::CheckLineTool(IToolHost& host, MouseState& mouse) : host(host), mouse(mouse) {}

// Defined here, where AddCheckLineCmd is complete, because unique_ptr needs the full type to
// delete it.
CheckLineTool::~CheckLineTool() = default;

ICmd* CheckLineTool::getPending() const
{
	return line.get();
}

void CheckLineTool::frame(u32 elapsedMs)
{
	(void)elapsedMs;
	CheckLineList* list = host.getCheckLines();
	if (!host.getTerrain() || !list)
		return;
	const core::vector3df p = MousePlacement::restingPoint(*host.getMarker(), *host.getTerrain(),
		mouse, host.getCamera().getCamera());
	if (placing)
		placing->setPosition(p);
	CheckLineList& checklines = *list;
	if (!line)
	{
		placing = checklines.startCheckLine();
		placing->setPosition(p);
		line = std::make_unique<AddCheckLineCmd>(&checklines);
	}
	else if (MouseState::take(mouse.leftPressed))
	{
		// Null after the last point, which also stops the finished point from following the mouse.
		placing = checklines.nextPoint();
		if (placing)
			placing->setPosition(p);
		else
		{
			// complete: the next frame begins another checkline
			host.push(std::move(line));
		}
	}
	if (MouseState::take(mouse.rightPressed))
		host.setState(ViewportState::Select);
}

void CheckLineTool::leave()
{
	drop();
	// The list owns this node, so the pointer must not outlast the pending checkline.
	placing = nullptr;
	if (CheckLineList* list = host.getCheckLines())
		list->removePending();
}

void CheckLineTool::drop()
{
	line.reset();
}
