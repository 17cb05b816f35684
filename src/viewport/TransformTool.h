#ifndef VTE_VIEWPORT_TRANSFORMTOOL_H
#define VTE_VIEWPORT_TRANSFORMTOOL_H

#include "viewport/IViewTool.h"

#include <functional>
#include <memory>

class ObjectCmd;
class IToolHost;
struct MouseState;

//! The `Transform` state: a move, rotation or scale of the selection follows the
//! mouse until a left click confirms it or a right click takes it back; one begun
//! by a right-button drag is also confirmed where that button comes up. Then the
//! 3D view returns to `Select`. Leaving the state any other way takes it back.
class TransformTool : public IViewTool
{
public:
	//! What others add to each frame of a transform.
	struct Hooks
	{
		//! At the end of every frame; `changed` tells whether the mouse moved or the
		//! transform ended in it.
		std::function<void(irr::u32 elapsedMs, bool changed)> afterFrame;
	};

	TransformTool(IToolHost& host, MouseState& mouse);
	~TransformTool() override;
	TransformTool(const TransformTool&) = delete;
	TransformTool& operator=(const TransformTool&) = delete;

	//! Takes the command over; it follows the mouse from the next frame on.
	void start(std::unique_ptr<ObjectCmd> transform);
	void setHooks(const Hooks& hooks) { this->hooks = hooks; }

	void frame(irr::u32 elapsedMs) override;
	void leave() override { cancel(); }
	void cancel() override;
	ICmd* getPending() const override;

private:
	//! Brings the transform to the mouse position; true when the mouse moved.
	bool followMouse();
	//! Confirms or takes back the transform on a click; true when it ended.
	bool endOnClick();

	IToolHost& host;
	MouseState& mouse;
	std::unique_ptr<ObjectCmd> transform;
	//! begun while the right button was held: its release ends it
	bool byRightDrag = false;
	Hooks hooks;
};

#endif
