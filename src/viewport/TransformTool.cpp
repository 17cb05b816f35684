#include "viewport/TransformTool.h"

#include "base/MouseState.h"
#include "commands/ObjectCmd.h"
#include "viewport/IToolHost.h"

using namespace irr;

TransformTool::TransformTool(IToolHost& host, MouseState& mouse) : host(host), mouse(mouse) {}

TransformTool::~TransformTool() = default;

void TransformTool::start(std::unique_ptr<ObjectCmd> cmd)
{
	transform = std::move(cmd);
	// a drag with the right button held ends where the button comes up; a release
	// from before it began is not its end
	byRightDrag = mouse.rightHeld;
	MouseState::take(mouse.rightReleased);
}

ICmd* TransformTool::getPending() const
{
	return transform.get();
}

void TransformTool::cancel()
{
	// a transform left by a change of state (a tool button, a shortcut, closing the
	// track) would otherwise stay applied without a way to undo it
	if (transform)
		transform->undo();
	transform.reset();
}

void TransformTool::frame(u32 elapsedMs)
{
	if (!transform)
	{
		// nothing follows the mouse: there is no transform to go on with
		host.setState(ViewportState::Select);
		return;
	}
	const bool moved = followMouse();
	const bool ended = endOnClick();
	if (ended)
		host.setState(ViewportState::Select); // nothing is left under way to take back
	if ((moved || ended) && host.isRoadEditing())
		host.refreshActiveRoad();
	if (hooks.afterFrame)
		hooks.afterFrame(elapsedMs, moved || ended);
}

bool TransformTool::followMouse()
{
	const bool moved = mouse.x != mouse.x0 || mouse.y != mouse.y0;
	if (moved)
	{
		// back to the transforms from before the drag, then the one for this position
		transform->undo();
		transform->update(mouse.x, mouse.y);
		transform->redo();
	}
	mouse.x0 = mouse.x;
	mouse.y0 = mouse.y;
	mouse.wheel = 0.f;
	return moved;
}

bool TransformTool::endOnClick()
{
	if (MouseState::take(mouse.rightPressed))
	{
		cancel();
		return true;
	}
	const bool dropped = byRightDrag && MouseState::take(mouse.rightReleased);
	if (!MouseState::take(mouse.leftPressed) && !dropped)
		return false;
	// the cross-section editor records its own command when it closes
	if (host.isCrossSectionOpen())
		transform.reset();
	else
		host.push(std::move(transform));
	return true;
}
