#ifndef VTE_VIEWPORT_IVIEWTOOL_H
#define VTE_VIEWPORT_IVIEWTOOL_H

#include <irrlicht.h>

class ICmd;

//! One edit state of the 3D view: the `Viewport` enters it, hands it every frame
//! while the state lasts, and leaves it when the state changes. `cancel` drops
//! the work under way without leaving the state.
class IViewTool
{
public:
	virtual ~IViewTool() = default;

	//! The 3D view switches to this tool's state.
	virtual void enter() {}
	//! One frame of the state; the camera has had the mouse and the keys first.
	virtual void frame(irr::u32 elapsedMs) = 0;
	//! The 3D view switches to another state: what is under way ends the way the
	//! state ends it (taken back, finished or dropped).
	virtual void leave() {}
	//! Takes back and drops the command under construction; the state stays.
	virtual void cancel() {}

	//! The command under construction, owned by the tool; null when there is none.
	virtual ICmd* getPending() const { return nullptr; }
	//! The node that follows the mouse; null when there is none.
	virtual irr::scene::ISceneNode* getPlacing() const { return nullptr; }
};

#endif
