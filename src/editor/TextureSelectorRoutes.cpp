/*
 * Hands the texture selector its button clicks and search box changes, and refuses other events.
 */
#include "editor/TextureSelectorRoutes.h"

#include "base/GuiIds.h"
#include "gui/TextureSelector.h"

using namespace irr;

// With a page of 12 thumbnails, for example, the IDs from TexturesPrevious to TexturesFirstThumb +
// 11 are taken.
bool TextureSelectorRoutes::buttonClicked(s32 id)
{
	// the thumbnails' IDs end with the page, which grows with the window
	if (!selector || id < GuiId::TexturesPrevious
		|| id >= GuiId::TexturesFirstThumb + static_cast<s32>(selector->getPageSize()))
		return false;
	selector->buttonClicked(id);
	return true;
}

bool TextureSelectorRoutes::guiEvent(const SEvent::SGUIEvent& event)
{
	if (!selector || !event.Caller || event.EventType != gui::EGET_EDITBOX_CHANGED
		|| event.Caller->getID() != GuiId::TextureSearch)
		return false;
	selector->searchChanged();
	return true;
}
