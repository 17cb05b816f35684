#ifndef VTE_COMMANDS_MOVECMD_H
#define VTE_COMMANDS_MOVECMD_H

#include "commands/IObjectCmd.h"

class IRoad;

//! Moves the nodes with the mouse: by the distance the pick ray's start has travelled
//! since the drag began. Under the orthographic editing camera that start lies on the
//! view plane, so the nodes follow the cursor at the view's scale.
class MoveCmd : public IObjectCmd
{
public:
	//! `road`, when given, is the road whose control-point markers are moved: it is
	//! rebuilt from them after every change of a node.
	MoveCmd(NodeList nodes, irr::s32 x, irr::s32 y, IRoad* road = nullptr);

	void redoNode(irr::scene::ISceneNode* node) override;
	void undoNode(irr::scene::ISceneNode* node) override;
	void update(irr::s32 x, irr::s32 y) override;

	irr::core::vector3df delta() const { return currentRay.start - startRay.start; }

private:
	irr::core::line3df startRay;
	irr::core::line3df currentRay;
	IRoad* road;
};

#endif
