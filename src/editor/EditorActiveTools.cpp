// What the tool bar and the tool box show of the tools in use: whichever route
// changed them (a button, a key, undo, a newly opened track), each frame shows
// them as they are.
#include "editor/Editor.h"

#include "base/GuiIds.h"
#include "gui/ExtraPanel.h"
#include "gui/TerrainPanel.h"
#include "gui/ToolBar.h"
#include "gui/ToolBox.h"
#include "roads/DriveLine.h"
#include "terrain/Terrain.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

using namespace irr;

namespace
{
//! The item (0 to 3) that follows the mouse to be placed; -1 for none.
s32 itemBeingPlaced(const Viewport& view)
{
	const scene::ISceneNode* placing = view.getState() == ViewportState::PlaceObject ? view.getPlacing() : nullptr;
	if (!placing)
		return -1;
	for (s32 i = 0; i < 4; ++i)
		if (core::stringc(placing->getName()) == Track::ItemNames[i])
			return i;
	return -1;
}
} // namespace

void Editor::showActiveTools()
{
	if (!viewport)
		return;
	const ViewportState state = viewport->getState();
	const Track* track = document.getTrack();
	if (toolBar)
	{
		const TransformKind kind = viewport->getTransformKind();
		toolBar->showPressed(GuiId::Select, state == ViewportState::Select || state == ViewportState::Transform);
		toolBar->showPressed(GuiId::Move, kind == TransformKind::Move);
		toolBar->showPressed(GuiId::Rotate, kind == TransformKind::Rotate);
		toolBar->showPressed(GuiId::Scale, kind == TransformKind::Scale);
		toolBar->showPressed(GuiId::CameraMode, state == ViewportState::Camera);
		// the drive line stays the active road after its editing ends: pressed only
		// while its points are shown and edited
		toolBar->showPressed(GuiId::SelectDriveLine, track && viewport->isRoadEditing()
			&& viewport->getActiveRoad() && viewport->getActiveRoad() == track->getDriveLine());
		toolBar->showPressed(GuiId::HideTerrain, viewport->getTerrain() && !viewport->getTerrain()->isTerrainShown());
		toolBar->setMusicName(track ? core::stringw(track->getMusic().c_str()) : core::stringw());
	}
	if (toolBox)
	{
		showCheckLinePressed(state == ViewportState::PlaceCheckline);
		toolBox->getTerrainPanel()->showActive(state == ViewportState::TerrainEdit);
		toolBox->getExtraPanel()->showActive(itemBeingPlaced(*viewport));
	}
}

void Editor::showCheckLinePressed(bool inUse)
{
	// the road panel's button is pressed for as long as its tool places lines
	gui::IGUIElement* element = gui->getRootGUIElement()->getElementFromId(GuiId::Checkline, true);
	if (!element || element->getType() != gui::EGUIET_BUTTON)
		return;
	gui::IGUIButton* button = static_cast<gui::IGUIButton*>(element);
	if (!button->isPushButton())
		button->setIsPushButton(true);
	if (button->isPressed() != inUse)
		button->setPressed(inUse);
}
