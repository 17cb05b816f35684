// The objects panel's routes: a thumbnail starts placing its model, the paging
// buttons turn the pages, the search and category boxes filter from the first page.
#include "editor/Editor.h"

#include "gui/EnvPanel.h"
#include "gui/ToolBox.h"
#include "track/ExportText.h"
#include "viewport/Viewport.h"

using namespace irr;

bool Editor::objectsPanelButton(s32 id)
{
	EnvPanel* panel = toolBox ? toolBox->getEnvPanel() : nullptr;
	if (!panel)
		return false;
	if (panel->isThumbnail(id))
	{
		viewport->setRoadEditing(false);
		// the library's paths are text from its files: back to the file system's bytes
		scatterModel = ExportText::utf8(panel->getModel(id)).c_str();
		viewport->setObjectToPlace(scatterModel);
		return true;
	}
	if (panel->isPrevious(id) || panel->isNext(id))
	{
		panel->changePage(panel->isNext(id) ? 1 : -1);
		return true;
	}
	return false;
}

bool Editor::objectsPanelEvent(const SEvent::SGUIEvent& event)
{
	EnvPanel* panel = toolBox ? toolBox->getEnvPanel() : nullptr;
	if (!panel || !event.Caller)
		return false;
	const bool search = event.EventType == gui::EGET_EDITBOX_CHANGED && event.Caller == panel->getSearchBox();
	const bool category = event.EventType == gui::EGET_COMBO_BOX_CHANGED && event.Caller == panel->getCategoryBox();
	if (!search && !category)
		return false;
	panel->filterChanged();
	return true;
}
