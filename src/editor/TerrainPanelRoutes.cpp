/*
 * Passes the terrain panel's buttons and brush settings on, and fills the panel from the view's
 * terrain and sky. The panel holds the brush values: a change makes it read its controls again,
 * and mostly also puts the view into terrain editing. Without a panel, events are declined and the
 * show methods do nothing.
 */
#include "editor/TerrainPanelRoutes.h"

#include "base/GuiIds.h"
#include "gui/TerrainPanel.h"
#include "terrain/Terrain.h"
#include "viewport/Viewport.h"

using namespace irr;

namespace
{
bool isBrushButton(s32 id)
{
	// These tests rest on the order of the IDs: one added between two ends counts as a brush
	// button.
	return (id >= GuiId::Edge1 && id <= GuiId::Ground4) || (id >= GuiId::Spade && id <= GuiId::BrightnessBrush)
		|| id == GuiId::SmoothBrush || id == GuiId::FlattenBrush;
}

bool isTextureButton(s32 id)
{
	return id >= GuiId::Vary1 && id <= GuiId::SkyBack;
}
} // namespace

bool TerrainPanelRoutes::buttonClicked(s32 id)
{
	if (!panel || (!isBrushButton(id) && !isTextureButton(id)))
		return false;
	// A texture button leaves the view's state as it is.
	if (isBrushButton(id))
		view->setState(ViewportState::TerrainEdit);
	panel->buttonClicked(id);
	return true;
}

bool TerrainPanelRoutes::guiEvent(const SEvent::SGUIEvent& event)
{
	if (!panel || !event.Caller)
		return false;
	const s32 id = event.Caller->getID();
	switch (event.EventType)
	{
	case gui::EGET_SCROLL_BAR_CHANGED:
		if (id != GuiId::RadiusBar && id != GuiId::IntensityBar)
			return false;
		panel->readBrush();
		view->setState(ViewportState::TerrainEdit);
		return true;
	case gui::EGET_CHECKBOX_CHANGED:
		if (id != GuiId::MinCheck && id != GuiId::MaxCheck)
			return false;
		panel->readBrush();
		view->setState(ViewportState::TerrainEdit);
		return true;
	case gui::EGET_EDITBOX_CHANGED:
		if (id != GuiId::MinBox && id != GuiId::MaxBox)
			return false;
		// Typing a limit updates the brush but, unlike the bars and check boxes, doesn't switch
		// the view's state.
		panel->readBrush();
		return true;
	default: return false;
	}
}

void TerrainPanelRoutes::showTrack()
{
	if (!panel)
		return;
	// Without a terrain the ground textures stay as they were, but the sky is still shown.
	if (Terrain* terrain = view->getTerrain())
		panel->setGroundTextures(video::SMaterial(terrain->getMaterial(0)));
	panel->showSky(view->getSky());
}

void TerrainPanelRoutes::trackOpened()
{
	showTrack();
	if (!panel)
		return;
	// The longer side counts: a terrain of 256 by 512 gives 512.
	if (const Terrain* terrain = view->getTerrain())
		panel->setTerrainSize(core::max_(terrain->getSizeX(), terrain->getSizeZ()));
	panel->readBrush();
}
