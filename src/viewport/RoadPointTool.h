#ifndef VTE_VIEWPORT_ROADPOINTTOOL_H
#define VTE_VIEWPORT_ROADPOINTTOOL_H

#include "viewport/IViewTool.h"

#include <memory>

class EditControlPointCmd;
class IToolHost;
struct KeyState;
struct MouseState;

//! The `PlaceRoadPoint` state: a new control point of the edited road follows the
//! mouse on the terrain; a left click fixes it and starts the next, a right click
//! ends placing. Leaving the state takes back the point still following the mouse
//! and switches road editing off.
class RoadPointTool : public IViewTool
{
public:
	RoadPointTool(IToolHost& host, MouseState& mouse, const KeyState& keys);
	~RoadPointTool() override;
	RoadPointTool(const RoadPointTool&) = delete;
	RoadPointTool& operator=(const RoadPointTool&) = delete;

	void frame(irr::u32 elapsedMs) override;
	void leave() override;
	//! Takes back the point following the mouse; the next frame starts another.
	void cancel() override;
	ICmd* getPending() const override;

private:
	IToolHost& host;
	MouseState& mouse;
	const KeyState& keys;
	//! the point following the mouse, already added to the road
	std::unique_ptr<EditControlPointCmd> point;
};

#endif
