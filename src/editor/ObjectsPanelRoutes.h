#ifndef VTE_EDITOR_OBJECTSPANELROUTES_H
#define VTE_EDITOR_OBJECTSPANELROUTES_H

#include "editor/IGuiRoute.h"

#include <irrlicht.h>

class ObjectsPanel;
class TrackDocument;
class Viewport;

//! What the objects panel and the item buttons do: a thumbnail or an item starts
//! placing its model in the 3D view, the paging buttons turn the pages, the search
//! and category boxes filter from the first page.
class ObjectsPanelRoutes : public IGuiRoute
{
public:
	//! None is owned; the items are made for the document's open track. Without a
	//! panel only the items are routed.
	ObjectsPanelRoutes(Viewport* view, const TrackDocument& document, ObjectsPanel* panel)
		: view(view), document(document), panel(panel)
	{
	}

	bool buttonClicked(irr::s32 id) override;
	bool guiEvent(const irr::SEvent::SGUIEvent& event) override;

	//! Hands a new item of an item button (GuiId::Banana to GuiId::BigNitro) to the 3D view to place.
	void placeItem(irr::s32 buttonId);
	//! The model of the thumbnail clicked last, which the scatter button lines the
	//! road with; empty until one is clicked.
	const irr::io::path& chosenModel() const { return model; }

private:
	bool panelButton(irr::s32 id);

	Viewport* view;
	const TrackDocument& document;
	ObjectsPanel* panel;
	irr::io::path model;
};

#endif
