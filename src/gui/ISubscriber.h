#ifndef VTE_GUI_ISUBSCRIBER_H
#define VTE_GUI_ISUBSCRIBER_H

//! Whatever wants a texture from the texture selector (a ground slot of the
//! terrain, a face of the sky, a road): the selector calls `notify` once with the
//! texture the user clicked.
class ISubscriber
{
public:
	virtual ~ISubscriber() = default;
	//! `texture` is the chosen `irr::video::ITexture*`; the subscriber does not own it.
	virtual void notify(void* texture) = 0;
};

#endif
