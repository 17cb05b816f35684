#ifndef VTE_VIEWPORT_TERRAINTOOL_H
#define VTE_VIEWPORT_TERRAINTOOL_H

#include "terrain/TerrainEditFrame.h"
#include "viewport/IViewTool.h"

class ICmdSink;
class IToolHost;
struct KeyState;
struct MouseState;
class Brush;

//! The `TerrainEdit` state: the brush highlight follows the mouse and a held
//! button sculpts or paints (the strokes are `TerrainEditFrame`'s). Leaving the
//! state finishes a stroke still held and hides the highlight.
class TerrainTool : public IViewTool
{
public:
	TerrainTool(IToolHost& host, MouseState& mouse, const KeyState& keys, Brush& brush,
		ICmdSink& history)
		: host(host), mouse(mouse), keys(keys), edit(brush, history)
	{
	}

	void enter() override { showHighlight(true); }
	void frame(irr::u32 elapsedMs) override;
	void leave() override;
	//! Drops a stroke still held without recording it (its terrain is going away).
	void cancel() override { edit.discardStroke(); }

	//! Hands a stroke still held to the history.
	void endStroke() { edit.endStroke(); }
	bool isStrokeRunning() const { return edit.isStrokeRunning(); }

private:
	void showHighlight(bool on);

	IToolHost& host;
	MouseState& mouse;
	const KeyState& keys;
	TerrainEditFrame edit;
};

#endif
