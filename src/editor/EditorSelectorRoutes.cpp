// The texture selector: where the editor builds it and how its events reach it.
#include "editor/Editor.h"

#include "base/GuiIds.h"
#include "gui/TextureSelector.h"
#include "viewport/Viewport.h"

using namespace irr;

void Editor::buildTextureSelector()
{
	TextureSelector::Setup setup;
	setup.device = device;
	setup.screenSize = screenSize;
	setup.iconDir = iconDir;
	setup.textures = texturesArchive;
	setup.render = [this] { render(); };
	setup.setDialogOpen = [this](bool open) {
		if (viewport)
			viewport->setDialogOpen(open);
	};
	textureSelector = getTextureSelector(&setup);
}

bool Editor::textureSelectorButton(s32 id)
{
	if (!textureSelector || id < GuiId::TexturesPrevious
		|| id >= GuiId::TexturesFirstThumb + static_cast<s32>(textureSelector->getPageSize()))
		return false;
	textureSelector->buttonClicked(id);
	return true;
}

bool Editor::textureSelectorEvent(const SEvent::SGUIEvent& event)
{
	if (!textureSelector || event.EventType != gui::EGET_EDITBOX_CHANGED
		|| event.Caller->getID() != GuiId::TextureSearch)
		return false;
	textureSelector->searchChanged();
	return true;
}
