#ifndef VTE_VIEWPORT_ROADPOINTTOOL_H
#define VTE_VIEWPORT_ROADPOINTTOOL_H

#include "viewport/IViewTool.h"

class EditControlPointCmd;
class Viewport;
struct KeyState;
struct MouseState;

//! The `PlaceRoadPoint` state: a new control point of the edited road follows the
//! mouse on the terrain; a left click fixes it and starts the next, a right click
//! ends placing. Leaving the state takes back the point still following the mouse
//! and switches road editing off.
class RoadPointTool : public IViewTool
{
public:
	RoadPointTool(Viewport& view, MouseState& mouse, const KeyState& keys)
		: view(view), mouse(mouse), keys(keys)
	{
	}
	~RoadPointTool() override;
	RoadPointTool(const RoadPointTool&) = delete;
	RoadPointTool& operator=(const RoadPointTool&) = delete;

	void frame(irr::u32 elapsedMs) override;
	void leave() override;
	//! Takes back the point following the mouse; the next frame starts another.
	void cancel() override;
	ICmd* getPending() const override;

private:
	Viewport& view;
	MouseState& mouse;
	const KeyState& keys;
	//! the point following the mouse, already added to the road
	EditControlPointCmd* point = nullptr;
};

#endif
