/*
 * Shifts each node by delta() on redo and back on undo, which cancel out only while update isn't
 * called between them.
 */
#include "commands/MoveCmd.h"

using namespace irr;

MoveCmd::MoveCmd(NodeList nodes, s32 x, s32 y, Moved moved)
	: ObjectCmd(std::move(nodes)), moved(std::move(moved))
{
	// Equal rays make delta() zero until the first update.
	startRay = currentRay = pickRay(x, y);
}

void MoveCmd::redoNode(scene::ISceneNode* node)
{
	node->setPosition(node->getPosition() + delta());
	if (moved)
		moved();
}

void MoveCmd::undoNode(scene::ISceneNode* node)
{
	const core::vector3df d = delta();
	if (d.getLength() > 0.f)
		node->setPosition(node->getPosition() - d);
	if (moved)
		moved();
}

void MoveCmd::update(s32 x, s32 y)
{
	currentRay = pickRay(x, y);
}
