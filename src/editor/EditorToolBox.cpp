// The tool box: building it, its tabs, and the routes of the terrain panel.
#include "editor/Editor.h"

#include "base/GuiIds.h"
#include "editor/RoadPanelRoutes.h"
#include "gui/RoadPanel.h"
#include "gui/TextureSelector.h"
#include "gui/WelcomeScreen.h"
#include "gui/TerrainPanel.h"
#include "gui/ToolBox.h"
#include "terrain/Terrain.h"
#include "viewport/Viewport.h"

using namespace irr;

void Editor::buildToolBox()
{
	PanelServices services;
	services.gui = gui;
	services.sceneManager = sceneManager;
	services.iconDir = iconDir;
	services.screenSize = screenSize;
	services.viewport = viewport;
	services.textures = textureSelector;
	services.libraryFiles = xmlArchive;
	services.thumbnailDir = dataDir + "editor/img/";
	toolBox = getToolBox(&services);
	ITextureRequests* textures = services.textures;
	roadRoutes = new RoadPanelRoutes(viewport, toolBox->getRoadPanel(),
		[textures](ISubscriber* road) { textures->addSubscriber(road); });
	buildTerrainImageRoutes();
}

void Editor::showOpenedTrack()
{
	// a track made or opened from the tool bar while it waited would stay under it
	if (welcomeScreen)
		welcomeScreen->hide();
	if (!toolBox)
		return;
	TerrainPanel* panel = toolBox->getTerrainPanel();
	if (Terrain* terrain = viewport->getTerrain())
		panel->setGroundTextures(video::SMaterial(terrain->getMaterial(0)));
	panel->showSky(viewport->getSky());
	// what was set while no track was open counts from now on
	panel->readBrush();
	if (roadRoutes)
		roadRoutes->roadsChanged();
}

namespace
{
bool isTerrainToolButton(s32 id)
{
	return (id >= GuiId::Edge1 && id <= GuiId::Ground4) || (id >= GuiId::Spade && id <= GuiId::BrightnessBrush)
		|| id == GuiId::SmoothBrush || id == GuiId::FlattenBrush;
}
} // namespace

bool Editor::toolBoxButton(s32 id)
{
	if (!toolBox)
		return false;
	if (id >= GuiId::TerrainTab && id <= GuiId::ExtraTab)
	{
		toolBox->setWindow(id);
		// the brush acts only while its panel is shown: on another page a click on
		// the ground would sculpt or paint unseen, its outline following the mouse
		if (id != GuiId::TerrainTab && viewport->getState() == ViewportState::TerrainEdit)
			viewport->setState(ViewportState::Select);
		return true;
	}
	if (isTerrainToolButton(id))
	{
		viewport->setState(ViewportState::TerrainEdit);
		toolBox->getTerrainPanel()->buttonClicked(id);
		return true;
	}
	if (id >= GuiId::Vary1 && id <= GuiId::SkyBack)
	{
		toolBox->getTerrainPanel()->buttonClicked(id);
		return true;
	}
	return false;
}

bool Editor::toolBoxEvent(const SEvent::SGUIEvent& event)
{
	if (!toolBox || !event.Caller)
		return false;
	const s32 id = event.Caller->getID();
	TerrainPanel* panel = toolBox->getTerrainPanel();
	switch (event.EventType)
	{
	case gui::EGET_SCROLL_BAR_CHANGED:
		if (id != GuiId::RadiusBar && id != GuiId::IntensityBar)
			return false;
		panel->readBrush();
		viewport->setState(ViewportState::TerrainEdit);
		return true;
	case gui::EGET_CHECKBOX_CHANGED:
		if (id != GuiId::MinCheck && id != GuiId::MaxCheck)
			return false;
		panel->readBrush();
		viewport->setState(ViewportState::TerrainEdit);
		return true;
	case gui::EGET_EDITBOX_CHANGED:
		if (id != GuiId::MinBox && id != GuiId::MaxBox)
			return false;
		panel->readBrush();
		return true;
	default: return false;
	}
}
