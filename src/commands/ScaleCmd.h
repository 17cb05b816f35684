#ifndef VTE_COMMANDS_SCALECMD_H
#define VTE_COMMANDS_SCALECMD_H

#include "commands/ObjectCmd.h"

//! Scales the nodes with the mouse: moving away from their centre on screen enlarges,
//! moving towards it shrinks, in proportion to the distance.
class ScaleCmd : public ObjectCmd
{
public:
	ScaleCmd(NodeList nodes, irr::s32 x, irr::s32 y);

	void redoNode(irr::scene::ISceneNode* node) override;
	void undoNode(irr::scene::ISceneNode* node) override;
	void update(irr::s32 x, irr::s32 y) override;

	//! The factor this command applies at the current mouse position.
	irr::f32 factor() const { return distanceToCentre(current) / distanceToCentre(start); }

private:
	//! never below 0.00001, so that a drag starting on the centre divides by no zero
	irr::f32 distanceToCentre(const irr::core::vector2df& p) const;

	irr::core::vector2df start;
	irr::core::vector2df centre;
	irr::core::vector2df current;
};

#endif
