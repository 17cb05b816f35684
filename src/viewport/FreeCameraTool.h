#ifndef VTE_VIEWPORT_FREECAMERATOOL_H
#define VTE_VIEWPORT_FREECAMERATOOL_H

#include "viewport/IViewTool.h"

class Viewport;

//! The `Camera` state: the free camera has the input and the sky box shows; the
//! 3D view does nothing else. Leaving it gives the editing camera back.
class FreeCameraTool : public IViewTool
{
public:
	explicit FreeCameraTool(Viewport& view) : view(view) {}

	void enter() override;
	//! The free camera moves by itself; the 3D view sends no frames in this state.
	void frame(irr::u32 elapsedMs) override { (void)elapsedMs; }
	void leave() override;

private:
	void showSky(bool on);

	Viewport& view;
};

#endif
