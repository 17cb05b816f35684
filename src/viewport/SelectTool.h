#ifndef VTE_VIEWPORT_SELECTTOOL_H
#define VTE_VIEWPORT_SELECTTOOL_H

#include "viewport/IViewTool.h"

class Viewport;
struct MouseState;

//! The `Select` state: a left click selects (objects, or the edited road's points
//! while road editing is on); a right-button drag starts the transform chosen last.
class SelectTool : public IViewTool
{
public:
	SelectTool(Viewport& view, MouseState& mouse) : view(view), mouse(mouse) {}

	void frame(irr::u32 elapsedMs) override;

private:
	Viewport& view;
	MouseState& mouse;
};

#endif
