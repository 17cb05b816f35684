#include "editor/ToolBoxTabRoutes.h"

#include "base/GuiIds.h"
#include "gui/ToolBox.h"
#include "viewport/Viewport.h"

using namespace irr;

bool ToolBoxTabRoutes::buttonClicked(s32 id)
{
	if (!toolBox || id < GuiId::TerrainTab || id > GuiId::ExtraTab)
		return false;
	toolBox->setWindow(id);
	// the brush acts only while its panel is shown: on another page a click on
	// the ground would sculpt or paint unseen, its outline following the mouse
	if (id != GuiId::TerrainTab && view->getState() == ViewportState::TerrainEdit)
		view->setState(ViewportState::Select);
	return true;
}
