#ifndef VTE_COMMANDS_MOVECMD_H
#define VTE_COMMANDS_MOVECMD_H

#include "commands/ObjectCmd.h"

#include <functional>

//! Moves the nodes with the mouse: by the distance the pick ray's start has travelled
//! since the drag began. Under the orthographic editing camera that start lies on the
//! view plane, so the nodes follow the cursor at the view's scale.
class MoveCmd : public ObjectCmd
{
public:
	//! Called after every change of a node's place, to bring what is built from the
	//! nodes up to date (a road rebuilt from its moved control-point markers).
	using Moved = std::function<void()>;

	MoveCmd(NodeList nodes, irr::s32 x, irr::s32 y, Moved moved = nullptr);

	void redoNode(irr::scene::ISceneNode* node) override;
	void undoNode(irr::scene::ISceneNode* node) override;
	void update(irr::s32 x, irr::s32 y) override;

	irr::core::vector3df delta() const { return currentRay.start - startRay.start; }

private:
	irr::core::line3df startRay;
	irr::core::line3df currentRay;
	Moved moved;
};

#endif
