#ifndef VTE_VIEWPORT_CAMERACONTROLLER_H
#define VTE_VIEWPORT_CAMERACONTROLLER_H

#include <irrlicht.h>

class Indicator;
struct KeyState;
struct MouseState;

//! Turns the mouse and key records into moves of the orthographic editing camera:
//! zoom with the wheel, orbit and tilt with the middle button (or Space with the
//! left or right button), pan with Shift and the middle button, fly with W, A, S, D,
//! fixed view directions on the arrow and numeric-pad keys. Every change is
//! mirrored to the `Indicator`, which the controller owns.
class CameraController
{
public:
	//! `indicatorModel` is the mesh the corner indicator shows.
	CameraController(irr::scene::ICameraSceneNode* camera, MouseState* mouse, KeyState* keys,
		const irr::io::path& indicatorModel);
	~CameraController();
	CameraController(const CameraController&) = delete;
	CameraController& operator=(const CameraController&) = delete;

	void animate(irr::f32 elapsedMs);
	//! The start view for a terrain of that size, looking straight down.
	void reset(irr::f32 sizeX, irr::f32 sizeZ);
	//! The view of a new track: straight down on the terrain, which fills the view
	//! area. `restore` comes back to it; null forgets the terrain (no track open).
	void startOn(irr::scene::ISceneNode* terrain);
	//! Back to the start view of the current terrain, zoom included.
	void restore();
	//! Turns nothing: moves and zooms so that the box fills the view area, seen from
	//! the current direction.
	void frame(const irr::core::aabbox3df& box);
	//! The part of the window the 3D view shows, in pixels; empty for the whole window.
	void setViewArea(const irr::core::recti& area) { viewArea = area; }
	//! The view area, or the whole window when none was given.
	irr::core::recti getViewArea() const;
	//! World units per pixel of the window, along both screen axes.
	irr::f32 unitsPerPixel() const;
	//! The screen's right and up directions in the world.
	irr::core::vector3df screenRight() const;
	irr::core::vector3df screenUp() const;

	//! The camera's axes, for rotating the selection.
	irr::core::vector3df sideVector() const;
	irr::core::vector3df upVector() const;
	irr::core::vector3df backVector() const;

	Indicator* getIndicator() const { return indicator; }
	//! Destroys the indicator ahead of the controller (the editor's tear-down order).
	void destroyIndicator();

	irr::scene::ICameraSceneNode* getCamera() const { return camera; }
	irr::f32 getViewWidth() const { return viewWidth; }
	bool isPanning() const { return panning; }

	//! Flying speed in world units per millisecond.
	static const irr::f32 FlySpeed;
	//! The narrowest view, in world units.
	static const irr::f32 MinViewWidth;
	//! The zoom of the start view.
	static const irr::f32 StartViewWidth;
	//! The corner view keeps this zoom whatever the camera's, so the axes keep their size.
	static const irr::f32 IndicatorViewWidth;
	//! The part of the view area a framed box fills, each way at most.
	static const irr::f32 FrameFill;
	//! The share of the view's width a wheel notch forward takes away.
	static const irr::f32 NotchShare;
	//! The widest view the wheel goes to, far beyond any terrain.
	static const irr::f32 MaxViewWidth;

private:
	//! The left-handed orthographic projection for the current zoom and window shape.
	void setProjection();
	irr::f32 viewHeight() const;
	void handleMouse(irr::f32 elapsedMs);
	void handleKeys(irr::f32 elapsedMs);
	void zoom(irr::f32 notches);
	void orbit();
	void tilt();
	void pan();
	void fly(irr::f32 elapsedMs);
	void setView(const irr::core::vector3df& dir, const irr::core::vector3df& up);
	void mirror(const irr::core::vector3df& up);

	irr::scene::ICameraSceneNode* camera;
	MouseState* mouse;
	KeyState* keys;
	Indicator* indicator = nullptr;
	irr::f32 viewWidth = StartViewWidth;
	irr::f32 centreX = 0.f, centreZ = 0.f;
	bool panning = false;
	//! the terrain the start view shows; null without a track
	irr::scene::ISceneNode* home = nullptr;
	irr::core::recti viewArea;
	//! the window size the projection was built for
	irr::core::dimension2du projectedFor;
	irr::scene::ISceneCollisionManager* collision = nullptr;
};

#endif
