#ifndef VTE_EDITOR_TEXTURESELECTORROUTES_H
#define VTE_EDITOR_TEXTURESELECTORROUTES_H

#include "editor/IGuiRoute.h"

class TextureSelector;

//! What the texture selector's controls do: its paging buttons, "Cancel" and
//! thumbnails, and its search box. The choice itself reaches the editor through
//! the selector's own `deliver`.
class TextureSelectorRoutes : public IGuiRoute
{
public:
	//! Not owned.
	explicit TextureSelectorRoutes(TextureSelector* selector) : selector(selector) {}

	bool buttonClicked(irr::s32 id) override;
	bool guiEvent(const irr::SEvent::SGUIEvent& event) override;

private:
	TextureSelector* selector;
};

#endif
