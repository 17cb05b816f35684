#ifndef VTE_COMMANDS_DELCMD_H
#define VTE_COMMANDS_DELCMD_H

#include "commands/ObjectCmd.h"

//! The deletion of objects. The creator calls `redo` once to hide the nodes; they stay
//! in the scene, hidden, while undo can bring them back, and leave it for good when
//! the command is dropped with the deletion standing.
class DelCmd : public ObjectCmd
{
public:
	//! `placed` hears each node leave with redo and come back with undo.
	explicit DelCmd(NodeList nodes, Placed placed = Placed());
	~DelCmd() override;

	void redoNode(irr::scene::ISceneNode* node) override;
	void undoNode(irr::scene::ISceneNode* node) override;

	bool isDone() const { return done; }

private:
	Placed placed;
	//! the deleted nodes are hidden
	bool done = false;
};

#endif
