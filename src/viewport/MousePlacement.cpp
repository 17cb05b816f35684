/*
 * Turns the mouse position into a ray and leaves it to the terrain to find where a node's box
 * comes to rest along it.
 */
#include "viewport/MousePlacement.h"

#include "base/MouseState.h"
#include "terrain/Terrain.h"

using namespace irr;

core::vector3df MousePlacement::restingPoint(scene::ISceneNode& node, const Terrain& terrain,
	const MouseState& mouse, scene::ICameraSceneNode* camera)
{
	node.setPosition(core::vector3df(0, 0, 0));
	// The box comes from the absolute transformation, which would otherwise still hold the old
	// position.
	node.updateAbsolutePosition();
	return terrain.placeOnTerrain(node.getTransformedBoundingBox(),
		ray(*node.getSceneManager(), mouse, camera));
}

core::line3df MousePlacement::ray(scene::ISceneManager& scene, const MouseState& mouse,
	scene::ICameraSceneNode* camera)
{
	return scene.getSceneCollisionManager()->getRayFromScreenCoordinates(
		core::position2di(mouse.x, mouse.y), camera);
}
