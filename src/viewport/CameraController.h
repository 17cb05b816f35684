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
	//! The start view for a terrain of that size.
	void reset(irr::f32 sizeX, irr::f32 sizeZ);
	//! Back to the start view of the current terrain, zoom included.
	void restore();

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

private:
	//! The left-handed orthographic projection for the current zoom and window shape.
	void setProjection();
	irr::f32 viewHeight() const;
	void handleMouse(irr::f32 elapsedMs);
	void handleKeys(irr::f32 elapsedMs);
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
	//! the window size the projection was built for
	irr::core::dimension2du projectedFor;
	irr::scene::ISceneCollisionManager* collision = nullptr;
};

#endif
