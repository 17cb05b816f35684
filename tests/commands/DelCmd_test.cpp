/*
 * Checks deletion as hiding that can be reversed: redo hides the nodes, undo shows them again, and
 * they leave the scene only when the command is destroyed while the deletion stands. This mirrors
 * placement, where the undone state is the one that removes. The command does nothing on
 * construction, so each test calls redo before handing it to the history, which does not run what
 * it is given.
 */
#include "commands/CmdHistory.h"
#include "commands/DelCmd.h"

#include "TopDownScene.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
// The transforms as they were before any command, to compare with after an undo.
struct Placed
{
	scene::ISceneNode* node;
	core::vector3df position, rotation, scale;
};

Placed place(TopDownScene& s, s32 id, const core::vector3df& at)
{
	scene::ISceneNode* node = s.addCube(at, id);
	node->setRotation(core::vector3df(10, 20, 30));
	node->setScale(core::vector3df(1, 2, 3));
	// Read back from the node, so later comparisons can be exact.
	return {node, node->getPosition(), node->getRotation(), node->getScale()};
}

//! Looks the node up by its ID, so that it also works once the node is gone.
bool inScene(TopDownScene& s, s32 id, scene::ISceneNode* node)
{
	return s.scene()->getSceneNodeFromId(id) == node;
}
} // namespace

TEST(DelCmd, DeletingHidesAndUndoShowsWithTransformsUnchanged)
{
	TopDownScene s;
	const Placed a = place(s, 8193, core::vector3df(1, 2, 3));
	const Placed b = place(s, 8194, core::vector3df(-5, 0, 7));
	DelCmd* cmd = new DelCmd({a.node, b.node});
	EXPECT_FALSE(cmd->isDone());
	EXPECT_TRUE(a.node->isVisible()); // the creator deletes with the first redo
	cmd->redo();
	CmdHistory history;
	history.add(cmd);
	EXPECT_FALSE(a.node->isVisible());
	EXPECT_FALSE(b.node->isVisible());
	EXPECT_TRUE(inScene(s, 8193, a.node));

	history.undo();
	for (const Placed& p : {a, b})
	{
		EXPECT_TRUE(p.node->isVisible());
		EXPECT_EQ(p.node->getPosition(), p.position);
		EXPECT_EQ(p.node->getRotation(), p.rotation);
		EXPECT_EQ(p.node->getScale(), p.scale);
	}
}

TEST(DelCmd, DroppingTheCommandWhileTheDeletionStandsRemovesTheNodes)
{
	TopDownScene s;
	const Placed a = place(s, 8193, core::vector3df(0, 0, 0));
	CmdHistory history;
	DelCmd* cmd = new DelCmd({a.node});
	cmd->redo();
	history.add(cmd);
	// Clearing destroys the command while it is done, which removes the node, so a.node is
	// dangling afterwards.
	history.clear();
	EXPECT_FALSE(inScene(s, 8193, a.node));
}

TEST(DelCmd, DroppingAnUndoneDeletionKeepsTheNodesShown)
{
	TopDownScene s;
	const Placed a = place(s, 8193, core::vector3df(0, 0, 0));
	const Placed other = place(s, 8194, core::vector3df(9, 0, 0));
	CmdHistory history;
	DelCmd* cmd = new DelCmd({a.node});
	cmd->redo();
	history.add(cmd);
	history.undo();
	DelCmd* next = new DelCmd({other.node}); // drops the undone deletion
	next->redo();
	// It is this call that destroys the undone command; constructing the next one leaves the
	// history alone.
	history.add(next);
	EXPECT_TRUE(inScene(s, 8193, a.node));
	EXPECT_TRUE(a.node->isVisible());
}
