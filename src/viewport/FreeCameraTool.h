#ifndef VTE_VIEWPORT_FREECAMERATOOL_H
#define VTE_VIEWPORT_FREECAMERATOOL_H

#include "viewport/IViewTool.h"

#include <vector>

class Terrain;
class IToolHost;
struct KeyState;
struct MouseState;

//! The `Camera` state: the free camera shows the track in perspective with its sky
//! box, and the 3D view does nothing else. It circles a point on the ground: the left
//! button turns around it, the right button moves it over the ground, the middle
//! button (or left and right together) and the wheel come closer or go away; W, A,
//! S, D move it forward, left, back and right; End or pad 1 goes back to the view it
//! started with. It starts looking at what the editing view showed, from above and
//! behind, and never goes below the terrain. Leaving it gives the editing camera back.
class FreeCameraTool : public IViewTool
{
public:
	FreeCameraTool(IToolHost& host, MouseState& mouse, const KeyState& keys)
		: host(host), mouse(mouse), keys(keys)
	{
	}

	void enter() override;
	void frame(irr::u32 elapsedMs) override;
	void leave() override;

	//! Back to the view the camera mode started with.
	void restore();

	//! Where the camera looks, and from where: heading in degrees about the vertical
	//! (0 looks along +Z), pitch above the horizontal, distance from the target.
	struct Orbit
	{
		irr::core::vector3df target;
		irr::f32 heading = 0.f, pitch = 0.f, distance = 1.f;
	};
	const Orbit& getOrbit() const { return orbit; }

	//! How far above the horizontal the camera starts, in degrees.
	static const irr::f32 StartPitch;
	//! Degrees of turn per pixel of drag.
	static const irr::f32 TurnPerPixel;
	//! The share of the terrain's size that W, A, S, D move in a second.
	static const irr::f32 FlyPerSecond;
	//! The share of the view area's shorter side left free round the start view's ground.
	static const irr::f32 FrameMargin;

private:
	void showSky(bool on);
	//! The view of the editing camera's area, seen from above and behind, all of
	//! that area on the terrain in sight.
	Orbit startOrbit() const;
	//! Points on the ground the editing view shows, kept on the terrain.
	std::vector<irr::core::vector3df> framedGround() const;
	//! The ground the editing view shows at a window point, on the terrain.
	irr::core::vector3df groundSeenAt(irr::f32 px, irr::f32 py) const;
	//! Whether the orbit shows every point inside the view area.
	bool holds(const Orbit& o, const std::vector<irr::core::vector3df>& points) const;
	//! The nearest distance that holds the points, the target moved to balance them.
	void fitInView(Orbit& o, const std::vector<irr::core::vector3df>& points) const;
	void nearestHolding(Orbit& o, const std::vector<irr::core::vector3df>& points) const;
	void centreInArea(Orbit& o, const std::vector<irr::core::vector3df>& points) const;
	//! Where the point shows in the window seen from the orbit (X, Y in pixels) and
	//! how far ahead of the eye it lies (Z).
	irr::core::vector3df project(const Orbit& o, const irr::core::vector3df& point) const;
	void drag();
	void fly(irr::f32 elapsedMs);
	void zoom(irr::f32 factor);
	//! Puts the camera where the orbit says, lifted above the ground under it.
	void place();
	//! The ground's height at (x, z), the nearest edge's outside the terrain.
	irr::f32 groundAt(irr::f32 x, irr::f32 z) const;
	//! The larger side of the terrain: what the speeds and limits scale with.
	irr::f32 terrainSize() const;
	irr::scene::ICameraSceneNode* camera() const;

	IToolHost& host;
	MouseState& mouse;
	const KeyState& keys;
	Orbit orbit, start;
};

#endif
