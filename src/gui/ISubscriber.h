#ifndef VTE_GUI_ISUBSCRIBER_H
#define VTE_GUI_ISUBSCRIBER_H

#include <irrlicht.h>

//! Whoever asked the texture selector for a texture; told of the user's choice.
class ISubscriber
{
public:
	virtual ~ISubscriber() = default;
	virtual void notify(irr::video::ITexture* texture) = 0;
};

#endif
