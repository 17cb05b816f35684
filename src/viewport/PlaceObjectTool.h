#ifndef VTE_VIEWPORT_PLACEOBJECTTOOL_H
#define VTE_VIEWPORT_PLACEOBJECTTOOL_H

#include "viewport/IViewTool.h"

class IToolHost;
struct KeyState;
struct MouseState;

//! The `PlaceObject` state: a preview object (a library model or an item) rests
//! on the highest surface under the mouse (a road, else the terrain); a left click places a copy of it, a right
//! click ends placing. Leaving the state removes the preview.
class PlaceObjectTool : public IViewTool
{
public:
	PlaceObjectTool(IToolHost& host, MouseState& mouse, const KeyState& keys)
		: host(host), mouse(mouse), keys(keys)
	{
	}

	//! Makes the node the preview, removing the previous one from the scene; null for none.
	void setPreview(irr::scene::ISceneNode* node);

	void frame(irr::u32 elapsedMs) override;
	void leave() override { setPreview(nullptr); }
	irr::scene::ISceneNode* getPlacing() const override { return preview; }

private:
	//! Places the preview as a new object and makes a copy of it the next preview.
	void placeCopy();

	IToolHost& host;
	MouseState& mouse;
	const KeyState& keys;
	//! in the scene, which owns it
	irr::scene::ISceneNode* preview = nullptr;
};

#endif
