#ifndef VTE_VIEWPORT_CHECKLINETOOL_H
#define VTE_VIEWPORT_CHECKLINETOOL_H

#include "viewport/IViewTool.h"

#include <memory>

class AddCheckLineCmd;
class IToolHost;
struct MouseState;

//! The `PlaceCheckline` state: the end point being placed follows the mouse on the
//! terrain; two left clicks make a checkline, and the next one begins; a right
//! click ends placing. Leaving the state drops the unfinished checkline.
class CheckLineTool : public IViewTool
{
public:
	CheckLineTool(IToolHost& host, MouseState& mouse);
	~CheckLineTool() override;
	CheckLineTool(const CheckLineTool&) = delete;
	CheckLineTool& operator=(const CheckLineTool&) = delete;

	void enter() override { drop(); }
	void frame(irr::u32 elapsedMs) override;
	void leave() override;
	//! Drops the unfinished checkline; the next frame begins another.
	void cancel() override { leave(); }
	ICmd* getPending() const override;
	irr::scene::ISceneNode* getPlacing() const override { return placing; }

private:
	void drop();

	IToolHost& host;
	MouseState& mouse;
	//! the checkline being placed; it joins the list before the command reaches the history
	std::unique_ptr<AddCheckLineCmd> line;
	//! its end point following the mouse, owned by the checkline list
	irr::scene::ISceneNode* placing = nullptr;
};

#endif
