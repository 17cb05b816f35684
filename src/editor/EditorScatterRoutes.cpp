// The extra panel's scatter block: the button lines the active road with copies of
// the object chosen last on the objects panel; the spacing bar shows its value.
#include "editor/Editor.h"

#include "base/GuiIds.h"
#include "gui/ExtraPanel.h"
#include "gui/MessageWindow.h"
#include "gui/ToolBox.h"
#include "viewport/ObjectScatter.h"
#include "viewport/Viewport.h"

#include <cstdio>

using namespace irr;

bool Editor::scatterButton(s32 id)
{
	ExtraPanel* panel = toolBox ? toolBox->getExtraPanel() : nullptr;
	if (id != GuiId::ScatterAlongRoad || !panel)
		return false;
	ScatterPlan::Settings settings;
	settings.spacing = panel->scatterSpacing();
	settings.bothSides = panel->scatterBothSides();
	const ObjectScatter::Outcome outcome = ObjectScatter::scatter(*viewport, scatterModel, settings);
	if (outcome.placed > 0)
		// the row on screen says it; the line is for whoever follows the editor's output
		std::printf("%s\n", core::stringc(outcome.message).c_str());
	else if (messageWindow)
		messageWindow->show(outcome.message);
	std::fflush(stdout);
	return true;
}

bool Editor::scatterEvent(const SEvent::SGUIEvent& event)
{
	ExtraPanel* panel = toolBox ? toolBox->getExtraPanel() : nullptr;
	if (!panel || event.EventType != gui::EGET_SCROLL_BAR_CHANGED || event.Caller != panel->getSpacingBar())
		return false;
	panel->showSpacing();
	return true;
}
