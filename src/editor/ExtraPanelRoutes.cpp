/*
 * Takes clicks and scroll bar changes, and tells by the return value whether the event was handled
 * here. Clicks without a case of their own go on to the terrain pictures. Scatter settings are
 * read from the panel at the click, so none are kept in between.
 */
#include "editor/ExtraPanelRoutes.h"

#include "base/GuiIds.h"
#include "editor/TerrainPictures.h"
#include "gui/ExtraPanel.h"
#include "gui/MessageWindow.h"
#include "viewport/ObjectScatter.h"
#include "viewport/Viewport.h"

#include <cstdio>

using namespace irr;

bool ExtraPanelRoutes::buttonClicked(s32 id)
{
	switch (id)
	{
	case GuiId::CheckTrack:
		if (setup.checkTrack)
			setup.checkTrack();
		return true;
	case GuiId::ScatterAlongRoad:
		// scatter uses the panel without a check of its own, so it is tested here.
		if (!setup.panel)
			return false;
		scatter();
		return true;
	default: return setup.terrainPictures && setup.terrainPictures->buttonClicked(id);
	}
}

bool ExtraPanelRoutes::guiEvent(const SEvent::SGUIEvent& event)
{
	if (!setup.panel || event.EventType != gui::EGET_SCROLL_BAR_CHANGED || event.Caller != setup.panel->getSpacingBar())
		return false;
	setup.panel->showSpacing();
	return true;
}

void ExtraPanelRoutes::scatter()
{
	ScatterPlan::Settings settings;
	settings.spacing = setup.panel->scatterSpacing();
	settings.bothSides = setup.panel->scatterBothSides();
	const io::path model = setup.chosenModel ? setup.chosenModel() : io::path();
	const ObjectScatter::Outcome outcome = ObjectScatter::scatter(setup.view->getToolHost(), model, settings);
	if (outcome.placed > 0)
		// the row on screen says it; the line is for whoever follows the editor's output
		std::printf("%s\n", core::stringc(outcome.message).c_str());
	else if (setup.messages)
		setup.messages->show(outcome.message);
	// Output to a pipe or file is buffered in blocks; without the flush the line could show up
	// much later.
	std::fflush(stdout);
}
