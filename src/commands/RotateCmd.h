#ifndef VTE_COMMANDS_ROTATECMD_H
#define VTE_COMMANDS_ROTATECMD_H

#include "commands/ObjectCmd.h"

//! Turns the nodes with the mouse, each about its own origin, in one of two modes
//! shared by every rotation of the run:
//! - free: one pixel of horizontal travel is one degree about the camera's up axis,
//!   one pixel of vertical travel one degree about its side axis;
//! - around the centre: the nodes turn about the view direction by the angle the
//!   mouse has swept around their centre on screen.
//! Each command keeps the mode it was made in, so that an older rotation in the
//! history is still undone and redone as it was dragged after the mode changed.
class RotateCmd : public ObjectCmd
{
public:
	//! `side`, `up` and `back` are the editing camera's vectors at the start of the drag.
	RotateCmd(NodeList nodes, irr::s32 x, irr::s32 y, const irr::core::vector3df& side,
		const irr::core::vector3df& up, const irr::core::vector3df& back);

	void redoNode(irr::scene::ISceneNode* node) override;
	void undoNode(irr::scene::ISceneNode* node) override;
	void update(irr::s32 x, irr::s32 y) override;

	//! Switches every rotation to the other mode and restarts this one at (x, y).
	void toggleMode(irr::s32 x, irr::s32 y);

	static bool isRotatingAroundCentre() { return rotateAroundCentre; }

	//! The Euler angles, in degrees, of a turn by `degrees` about the unit axis, as the
	//! engine's quaternion converts them.
	static irr::core::vector3df euler(irr::f32 degrees, const irr::core::vector3df& axis);

	//! The rotation this command adds to every node at the current mouse position.
	irr::core::vector3df increment() const;

private:
	static bool rotateAroundCentre;

	//! this command's mode: the shared one at construction or at its toggle
	bool aroundCentre;
	irr::core::vector2df start;
	irr::core::vector2df current;
	irr::core::vector2df centre;
	irr::core::vector3df upAxis;
	irr::core::vector3df sideAxis;
	irr::core::vector3df viewAxis;
};

#endif
