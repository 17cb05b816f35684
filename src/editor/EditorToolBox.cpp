// The tool box: building it with its panels' routes, and showing a new track on it.
#include "editor/Editor.h"

#include "editor/RoadPanelRoutes.h"
#include "editor/TerrainPanelRoutes.h"
#include "gui/TextureSelector.h"
#include "gui/WelcomeScreen.h"
#include "gui/ToolBox.h"
#include "viewport/Viewport.h"

using namespace irr;

void Editor::buildToolBox()
{
	PanelServices services;
	services.gui = gui;
	services.sceneManager = sceneManager;
	services.iconDir = iconDir;
	services.screenSize = screenSize;
	services.brush = &viewport->getBrush();
	Viewport* view = viewport.get();
	services.terrain = [view] { return view->getTerrain(); };
	services.sky = [view] { return view->getSky(); };
	services.textures = textureSelector.get();
	services.libraryFiles = xmlArchive;
	services.thumbnailDir = dataDir + "editor/img/";
	toolBox = std::make_unique<ToolBox>(services);
	buildTerrainPictures();
	buildPanelRoutes();
}

void Editor::showOpenedTrack()
{
	// a track made or opened from the tool bar while it waited would stay under it
	if (welcomeScreen)
		welcomeScreen->hide();
	if (terrainRoutes)
		terrainRoutes->trackOpened();
	if (roadRoutes)
		roadRoutes->roadsChanged();
}
