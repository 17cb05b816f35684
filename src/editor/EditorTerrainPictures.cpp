// The extra panel's terrain pictures: heights and paint to and from PNG files.
#include "editor/Editor.h"

#include "editor/TerrainPictures.h"
#include "gui/ToolBox.h"

using namespace irr;

void Editor::buildTerrainPictures()
{
	TerrainPictures::Setup setup;
	setup.view = viewport.get();
	setup.document = &document;
	setup.gui = gui;
	setup.messages = messageWindow;
	setup.terrainPanel = toolBox ? toolBox->getTerrainPanel() : nullptr;
	setup.mapsDir = [this] { return mapsDir; };
	setup.retire = [this](gui::IGUIElement* element) { retire(element); };
	delete terrainPictures;
	terrainPictures = new TerrainPictures(setup);
}
