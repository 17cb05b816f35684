#ifndef VTE_BASE_ITEXTURESUBSCRIBER_H
#define VTE_BASE_ITEXTURESUBSCRIBER_H

#include <irrlicht.h>

//! Whatever wants a texture from the texture selector (a ground slot of the
//! terrain, a face of the sky, a road): the selector calls `notify` once with the
//! texture the user clicked.
class ITextureSubscriber
{
public:
	virtual ~ITextureSubscriber() = default;
	//! The subscriber does not own the texture: the driver's texture cache does.
	virtual void notify(irr::video::ITexture* texture) = 0;
};

#endif
