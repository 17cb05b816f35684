/*
 * Runs an edit over a list of nodes, holding one reference on each from constructor to destructor.
 * redo and undo walk the list in the same order and leave the work on a single node to redoNode
 * and undoNode. The scene manager is reached through the first node, so an empty list gives a null
 * manager and a zero pick ray.
 */
#include "commands/ObjectCmd.h"

using namespace irr;

ObjectCmd::ObjectCmd(NodeList nodes) : nodes(std::move(nodes))
{
	// The parameter hides the member and has been moved from, so this-> is needed.
	for (scene::ISceneNode* node : this->nodes)
		node->grab();
}

ObjectCmd::~ObjectCmd()
{
	for (scene::ISceneNode* node : nodes)
		node->drop();
}

void ObjectCmd::redo()
{
	for (scene::ISceneNode* node : nodes)
		redoNode(node);
}

void ObjectCmd::undo()
{
	for (scene::ISceneNode* node : nodes)
		undoNode(node);
}

void ObjectCmd::update(s32, s32)
{
}

core::vector2df ObjectCmd::screenCentre() const
{
	scene::ISceneManager* smgr = sceneManager();
	// An empty list returns here, which keeps the division by count below from dividing by zero.
	if (!smgr || !smgr->getActiveCamera())
		return core::vector2df(0.f, 0.f);
	scene::ISceneCollisionManager* collision = smgr->getSceneCollisionManager();
	core::vector2df sum(0.f, 0.f);
	for (scene::ISceneNode* node : nodes)
	{
		node->updateAbsolutePosition();
		const core::vector3df centre = node->getTransformedBoundingBox().getCenter();
		const core::position2di p = collision->getScreenCoordinatesFrom3DPosition(
			centre, smgr->getActiveCamera(), false);
		sum.X += static_cast<f32>(p.X);
		sum.Y += static_cast<f32>(p.Y);
	}
	const f32 count = static_cast<f32>(nodes.size());
	return core::vector2df(sum.X / count, sum.Y / count);
}

void ObjectCmd::removeNodes()
{
	// remove() only unlinks a node from its parent; our reference keeps it alive
	// until the destructor drops it
	for (scene::ISceneNode* node : nodes)
		node->remove();
}

scene::ISceneManager* ObjectCmd::sceneManager() const
{
	return nodes.empty() ? nullptr : nodes.front()->getSceneManager();
}

core::line3df ObjectCmd::pickRay(s32 x, s32 y) const
{
	scene::ISceneManager* smgr = sceneManager();
	if (!smgr)
		return core::line3df(0, 0, 0, 0, 0, 0);
	return smgr->getSceneCollisionManager()->getRayFromScreenCoordinates(
		core::position2di(x, y), smgr->getActiveCamera());
}
