// The extra panel's terrain pictures: heights and paint to and from PNG files.
#include "editor/Editor.h"

#include "editor/TerrainImageRoutes.h"
#include "gui/ToolBox.h"

using namespace irr;

void Editor::buildTerrainImageRoutes()
{
	TerrainImageRoutes::Setup setup;
	setup.view = viewport;
	setup.gui = gui;
	setup.messages = messageWindow;
	setup.terrainPanel = toolBox ? toolBox->getTerrainPanel() : nullptr;
	setup.mapsDir = [this] { return mapsDir; };
	setup.retire = [this](gui::IGUIElement* element) { retire(element); };
	delete terrainImages;
	terrainImages = new TerrainImageRoutes(setup);
}
