#ifndef VTE_EDITOR_TOOLBOXTABROUTES_H
#define VTE_EDITOR_TOOLBOXTABROUTES_H

#include "editor/IGuiRoute.h"

class ToolBox;
class Viewport;

//! What the tool box's four tab buttons do: show their panel, and leave the
//! terrain state when the terrain panel goes.
class ToolBoxTabRoutes : public IGuiRoute
{
public:
	//! Neither is owned.
	ToolBoxTabRoutes(Viewport* view, ToolBox* toolBox) : view(view), toolBox(toolBox) {}

	bool buttonClicked(irr::s32 id) override;
	bool guiEvent(const irr::SEvent::SGUIEvent&) override { return false; }

private:
	Viewport* view;
	ToolBox* toolBox;
};

#endif
