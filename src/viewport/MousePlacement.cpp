/*
 * Finds where a node put down with the mouse comes to rest by casting a camera ray at the terrain,
 * and in the second overload at the roads too. Both overloads shift the node to the origin for
 * measuring, so the caller has to apply the returned position.
 */
#include "viewport/MousePlacement.h"

#include "base/MouseState.h"
#include "terrain/Terrain.h"
#include "viewport/RoadHit.h"

using namespace irr;

core::vector3df MousePlacement::restingPoint(scene::ISceneNode& node, const Terrain& terrain,
	const MouseState& mouse, scene::ICameraSceneNode* camera)
{
	node.setPosition(core::vector3df(0, 0, 0));
	node.updateAbsolutePosition();
	return terrain.placeOnTerrain(node.getTransformedBoundingBox(),
		ray(*node.getSceneManager(), mouse, camera));
}

core::vector3df MousePlacement::restingPoint(scene::ISceneNode& node, const Terrain& terrain,
	const core::array<RoadBase*>& roads, const MouseState& mouse, scene::ICameraSceneNode* camera)
{
	// Goes first: it leaves the node at the origin, so the box's MinEdge.Y below is an offset from
	// the node's own position.
	const core::vector3df ground = restingPoint(node, terrain, mouse, camera);
	const core::line3df through = ray(*node.getSceneManager(), mouse, camera);
	core::vector3df surface;
	if (!RoadHit::nearest(roads, through, surface))
		return ground;
	// the box rests with its bottom on the road, unless the ground stands higher
	const core::vector3df onRoad(surface.X, surface.Y - node.getTransformedBoundingBox().MinEdge.Y, surface.Z);
	// With MinEdge.Y -0.5, a road hit at height 3 gives 3.5; ground at 4 would win, and a tie goes
	// to the road.
	return onRoad.Y >= ground.Y ? onRoad : ground;
}

core::line3df MousePlacement::ray(scene::ISceneManager& scene, const MouseState& mouse,
	scene::ICameraSceneNode* camera)
{
	return scene.getSceneCollisionManager()->getRayFromScreenCoordinates(
		core::position2di(mouse.x, mouse.y), camera);
}
