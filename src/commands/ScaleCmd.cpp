/*
 * Scales nodes by the ratio of the current to the starting mouse distance from the centre, and
 * undoes it with the inverse.
 */
#include "commands/ScaleCmd.h"

using namespace irr;

ScaleCmd::ScaleCmd(NodeList nodes, s32 x, s32 y)
	: ObjectCmd(std::move(nodes)), start(static_cast<f32>(x), static_cast<f32>(y)),
	  centre(screenCentre()), current(start)
{
}

void ScaleCmd::redoNode(scene::ISceneNode* node)
{
	// Started 100 pixels out and now at 150, the scale grows by 1.5.
	node->setScale(node->getScale() * distanceToCentre(current) / distanceToCentre(start));
}

void ScaleCmd::undoNode(scene::ISceneNode* node)
{
	node->setScale(node->getScale() * distanceToCentre(start) / distanceToCentre(current));
}

void ScaleCmd::update(s32 x, s32 y)
{
	current.set(static_cast<f32>(x), static_cast<f32>(y));
}

f32 ScaleCmd::distanceToCentre(const core::vector2df& p) const
{
	return core::max_(centre.getDistanceFrom(p), 0.00001f);
}
