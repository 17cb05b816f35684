#ifndef VTE_GUI_ITEXTUREREQUESTS_H
#define VTE_GUI_ITEXTUREREQUESTS_H

#include <irrlicht.h>

class ITextureSubscriber;

//! Where a panel asks for a texture: it queues the buttons that should show the
//! texture the designer picks and the objects that should receive it. The texture
//! selector answers; each queued request opens it.
class ITextureRequests
{
public:
	virtual ~ITextureRequests() = default;
	//! The button shows the chosen texture; not owned.
	virtual void addButton(irr::gui::IGUIButton* button) = 0;
	//! The subscriber is notified with the chosen texture; not owned.
	virtual void addSubscriber(ITextureSubscriber* subscriber) = 0;
};

#endif
