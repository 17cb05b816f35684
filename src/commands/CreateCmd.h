#ifndef VTE_COMMANDS_CREATECMD_H
#define VTE_COMMANDS_CREATECMD_H

#include "commands/ObjectCmd.h"

//! The placing of new objects. The nodes are already in the scene and shown; undo
//! hides them, and once an undone creation is dropped they leave the scene for good.
class CreateCmd : public ObjectCmd
{
public:
	//! `placed` hears each node leave with undo and come back with redo.
	explicit CreateCmd(NodeList nodes, Placed placed = Placed());
	~CreateCmd() override;

	void redoNode(irr::scene::ISceneNode* node) override;
	void undoNode(irr::scene::ISceneNode* node) override;

	bool isDone() const { return done; }

private:
	Placed placed;
	//! the created nodes are shown
	bool done = true;
};

#endif
