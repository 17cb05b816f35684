#include "commands/MoveCmd.h"

#include "roads/IRoad.h"

using namespace irr;

MoveCmd::MoveCmd(NodeList nodes, s32 x, s32 y, IRoad* road)
	: IObjectCmd(std::move(nodes)), road(road)
{
	startRay = currentRay = pickRay(x, y);
}

void MoveCmd::redoNode(scene::ISceneNode* node)
{
	node->setPosition(node->getPosition() + delta());
	if (road)
		road->refresh();
}

void MoveCmd::undoNode(scene::ISceneNode* node)
{
	const core::vector3df d = delta();
	if (d.getLength() > 0.f)
		node->setPosition(node->getPosition() - d);
	if (road)
		road->refresh();
}

void MoveCmd::update(s32 x, s32 y)
{
	currentRay = pickRay(x, y);
}
