#ifndef VTE_VIEWPORT_MOUSEPLACEMENT_H
#define VTE_VIEWPORT_MOUSEPLACEMENT_H

#include <irrlicht.h>

class RoadBase;
class Terrain;
struct MouseState;

//! Where things put down with the mouse rest on the ground.
class MousePlacement
{
public:
	//! The point at which the node's box, taken with the node at the origin, rests
	//! on the highest ground under the ray through the mouse position seen from
	//! `camera`. Leaves the node at the origin.
	static irr::core::vector3df restingPoint(irr::scene::ISceneNode& node, const Terrain& terrain,
		const MouseState& mouse, irr::scene::ICameraSceneNode* camera);
	//! The same on the highest surface under the mouse: the first road the ray
	//! meets where it meets one above the ground there, else the ground. The game
	//! drops items onto the surface anyway; this is where the designer sees them.
	static irr::core::vector3df restingPoint(irr::scene::ISceneNode& node, const Terrain& terrain,
		const irr::core::array<RoadBase*>& roads, const MouseState& mouse, irr::scene::ICameraSceneNode* camera);
	//! The ray through the mouse position seen from `camera`.
	static irr::core::line3df ray(irr::scene::ISceneManager& scene, const MouseState& mouse,
		irr::scene::ICameraSceneNode* camera);
};

#endif
