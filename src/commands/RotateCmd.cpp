/*
 * Turns mouse travel into Euler angles that redoNode adds to a node's rotation and undoNode
 * subtracts. increment() works them out afresh from start and current on each call, so a drag must
 * undo before update or toggleMode and redo afterwards; otherwise undo takes away a different
 * amount.
 */
#include "commands/RotateCmd.h"

#include <cmath>

using namespace irr;

bool RotateCmd::rotateAroundCentre = false;

RotateCmd::RotateCmd(NodeList nodes, s32 x, s32 y, const core::vector3df& side,
	const core::vector3df& up, const core::vector3df& back)
	: ObjectCmd(std::move(nodes)), aroundCentre(rotateAroundCentre), start(static_cast<f32>(x), static_cast<f32>(y)),
	  current(start), centre(0.f, 0.f), upAxis(up), sideAxis(-side), viewAxis(back)
{
	upAxis.normalize();
	viewAxis.normalize();
	if (aroundCentre)
		centre = screenCentre();
}

void RotateCmd::redoNode(scene::ISceneNode* node)
{
	node->setRotation(node->getRotation() + increment());
}

void RotateCmd::undoNode(scene::ISceneNode* node)
{
	node->setRotation(node->getRotation() - increment());
}

void RotateCmd::update(s32 x, s32 y)
{
	current.set(static_cast<f32>(x), static_cast<f32>(y));
}

void RotateCmd::toggleMode(s32 x, s32 y)
{
	rotateAroundCentre = !rotateAroundCentre;
	aroundCentre = rotateAroundCentre;
	start.set(static_cast<f32>(x), static_cast<f32>(y));
	if (aroundCentre)
		centre = screenCentre();
}

core::vector3df RotateCmd::euler(f32 degrees, const core::vector3df& axis)
{
	core::quaternion q;
	q.fromAngleAxis(degrees * core::DEGTORAD, axis);
	core::vector3df angles;
	q.toEuler(angles);
	return angles * core::RADTODEG;
}

core::vector3df RotateCmd::increment() const
{
	// Travel of 10 pixels in x and 5 in y adds the angles of 10 degrees about upAxis and 5 about
	// sideAxis.
	if (!aroundCentre)
		return euler(current.X - start.X, upAxis) + euler(current.Y - start.Y, sideAxis);

	core::vector2df s = centre - start;
	core::vector2df c = centre - current;
	// a zero vector stays zero, and its angle counts as 0
	s.normalize();
	c.normalize();
	// With centre (100, 100), start (200, 100) and current (100, 200), the angles are 180 and -90
	// degrees; their difference of -270 is the same turn as 90.
	const f32 angle = (std::atan2(c.Y, c.X) - std::atan2(s.Y, s.X)) * core::RADTODEG;
	return euler(angle, viewAxis);
}
