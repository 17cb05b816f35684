#include "commands/MoveCmd.h"

using namespace irr;

MoveCmd::MoveCmd(NodeList nodes, s32 x, s32 y, std::function<void()> refreshRoad)
	: IObjectCmd(std::move(nodes)), refreshRoad(std::move(refreshRoad))
{
	startRay = currentRay = pickRay(x, y);
}

void MoveCmd::redoNode(scene::ISceneNode* node)
{
	node->setPosition(node->getPosition() + delta());
	if (refreshRoad)
		refreshRoad();
}

void MoveCmd::undoNode(scene::ISceneNode* node)
{
	const core::vector3df d = delta();
	if (d.getLength() > 0.f)
		node->setPosition(node->getPosition() - d);
	if (refreshRoad)
		refreshRoad();
}

void MoveCmd::update(s32 x, s32 y)
{
	currentRay = pickRay(x, y);
}
