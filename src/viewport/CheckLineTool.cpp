/*
 * Places checklines frame by frame: the first frame with a terrain and a list starts a line and
 * its command, left clicks ask the list for the next point, and once it has none the command goes
 * to the history.
 */
#include "viewport/CheckLineTool.h"

#include "base/MouseState.h"
#include "roads/AddCheckLineCmd.h"
#include "roads/CheckLineList.h"
#include "viewport/CameraController.h"
#include "viewport/MousePlacement.h"
#include "viewport/Viewport.h"

using namespace irr;

CheckLineTool::~CheckLineTool()
{
	drop();
}

ICmd* CheckLineTool::getPending() const
{
	return line;
}

void CheckLineTool::frame(u32 elapsedMs)
{
	(void)elapsedMs;
	CheckLineList* list = view.getCheckLines();
	if (!view.getTerrain() || !list)
		return;
	const core::vector3df p = MousePlacement::restingPoint(*view.getMarker(), *view.getTerrain(),
		mouse, view.getCamera().getCamera());
	if (placing)
		placing->setPosition(p);
	CheckLineList& checklines = *list;
	if (!line)
	{
		placing = checklines.startCheckLine();
		placing->setPosition(p);
		line = new AddCheckLineCmd(&checklines);
	}
	else if (MouseState::take(mouse.leftPressed))
	{
		placing = checklines.nextPoint();
		if (placing)
			placing->setPosition(p);
		else
		{
			// complete: the next frame begins another checkline
			view.getHistory().add(line);
			// The history holds the command now; if the pointer stayed, drop would delete it
			// there.
			line = nullptr;
		}
	}
	if (MouseState::take(mouse.rightPressed))
		view.setState(ViewportState::Select);
}

void CheckLineTool::leave()
{
	drop();
	// The list owns this node, so it is forgotten before removePending.
	placing = nullptr;
	if (CheckLineList* list = view.getCheckLines())
		list->removePending();
}

void CheckLineTool::drop()
{
	delete line;
	line = nullptr;
}
