#ifndef VTE_COMMANDS_CREATEOBJECTSCMD_H
#define VTE_COMMANDS_CREATEOBJECTSCMD_H

#include "commands/ObjectCmd.h"

//! The placing of new objects, or with `inverse` their deletion. Placed nodes are
//! already in the scene and shown; undo hides them. Deleted nodes are hidden by the
//! creator's one call of `redo`, and undo shows them again. Hidden nodes stay in the
//! scene while a step can bring them back, and leave it for good when the command is
//! dropped with them hidden (an undone placement, a standing deletion).
class CreateObjectsCmd : public ObjectCmd
{
public:
	//! `placed` hears each node leave the track and come back, in either direction.
	CreateObjectsCmd(NodeList nodes, bool inverse, Placed placed = Placed());
	~CreateObjectsCmd() override;

	void redoNode(irr::scene::ISceneNode* node) override;
	void undoNode(irr::scene::ISceneNode* node) override;

	//! The edit is applied: placed nodes are shown, deleted ones hidden.
	bool isDone() const { return done; }

private:
	void show(irr::scene::ISceneNode* node, bool shown);

	Placed placed;
	bool inverse;
	//! a placement is applied when made, a deletion once the creator calls redo
	bool done;
};

#endif
