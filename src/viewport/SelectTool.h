#ifndef VTE_VIEWPORT_SELECTTOOL_H
#define VTE_VIEWPORT_SELECTTOOL_H

#include "viewport/IViewTool.h"

class IToolHost;
struct MouseState;

//! The `Select` state: a left click selects (objects, or the edited road's points
//! while road editing is on); a right-button drag starts the transform chosen last.
class SelectTool : public IViewTool
{
public:
	SelectTool(IToolHost& host, MouseState& mouse) : host(host), mouse(mouse) {}

	void frame(irr::u32 elapsedMs) override;

private:
	IToolHost& host;
	MouseState& mouse;
};

#endif
