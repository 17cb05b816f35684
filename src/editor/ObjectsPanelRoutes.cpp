/*
 * Turns clicks and edits on the objects panel into placing work for the 3D view. An item button
 * has the open track make a scene node, a thumbnail gives a model path, and the view then takes
 * either one to place. Item IDs are tested first, so they work even without a panel, while paging,
 * thumbnails and filtering need one.
 */
#include "editor/ObjectsPanelRoutes.h"

#include "base/GuiIds.h"
#include "gui/ObjectsPanel.h"
#include "track/ExportText.h"
#include "track/Track.h"
#include "track/TrackDocument.h"
#include "viewport/Viewport.h"

#include <cstdio>

using namespace irr;

bool ObjectsPanelRoutes::buttonClicked(s32 id)
{
	if (id >= GuiId::Banana && id <= GuiId::BigNitro)
	{
		placeItem(id);
		return true;
	}
	return panelButton(id);
}

bool ObjectsPanelRoutes::panelButton(s32 id)
{
	if (!panel)
		return false;
	if (panel->isThumbnail(id))
	{
		view->setRoadEditing(false);
		// the library's paths are text from its files: back to the file system's bytes
		model = ExportText::utf8(panel->getModel(id)).c_str();
		view->setObjectToPlace(model);
		return true;
	}
	if (panel->isPrevious(id) || panel->isNext(id))
	{
		panel->changePage(panel->isNext(id) ? 1 : -1);
		return true;
	}
	return false;
}

bool ObjectsPanelRoutes::guiEvent(const SEvent::SGUIEvent& event)
{
	if (!panel || !event.Caller)
		return false;
	// Type and caller must both match, so an edit or combo box other than these two leaves the
	// event unused.
	const bool search = event.EventType == gui::EGET_EDITBOX_CHANGED && event.Caller == panel->getSearchBox();
	const bool category = event.EventType == gui::EGET_COMBO_BOX_CHANGED && event.Caller == panel->getCategoryBox();
	if (!search && !category)
		return false;
	panel->filterChanged();
	return true;
}

void ObjectsPanelRoutes::placeItem(s32 buttonId)
{
	const Track* track = document.getTrack();
	if (!view || !track || buttonId < GuiId::Banana || buttonId > GuiId::BigNitro)
		return;
	// The name is picked by the distance from Banana, so the button IDs and ItemNames must keep
	// the same order: Banana itself gives index 0.
	if (scene::ISceneNode* node = track->createItem(Track::ItemNames[buttonId - GuiId::Banana]))
		view->setNodeToPlace(node);
	else
	{
		std::fputs("Couldn't open object :(\n", stderr);
		view->setState(ViewportState::Select);
	}
}
