/*
 * Checks one command class used for two opposite edits: built with false it stands for a placement
 * already made, with true for a deletion that its first redo() carries out. Undo and redo only
 * switch the nodes' visibility, so the tests use both isVisible() and the lookup by ID to tell a
 * hidden node from a removed one. A node is removed when its command is destroyed while the node
 * is hidden, which the tests bring about through CmdHistory. The scene is declared before the
 * commands and the history, so it outlives them.
 */
#include "commands/CmdHistory.h"
#include "commands/CreateObjectsCmd.h"

#include "TopDownScene.h"

#include <gtest/gtest.h>

#include <memory>

using namespace irr;

namespace
{
// The transform is copied by value, so it still holds the starting state after a command has
// worked on the node.
struct Placed
{
	scene::ISceneNode* node;
	core::vector3df position, rotation, scale;
};

Placed place(TopDownScene& s, s32 id, const core::vector3df& at)
{
	scene::ISceneNode* node = s.addCube(at, id);
	// A different value on each axis, so that a reset or swapped axis fails the comparison after
	// undo.
	node->setRotation(core::vector3df(10, 20, 30));
	node->setScale(core::vector3df(1, 2, 3));
	return {node, node->getPosition(), node->getRotation(), node->getScale()};
}

//! Looks the node up by its ID, so that it also works once the node is gone.
bool inScene(TopDownScene& s, s32 id, scene::ISceneNode* node)
{
	// Compares addresses only and never follows the pointer, which may be dangling by then.
	return s.scene()->getSceneNodeFromId(id) == node;
}

std::unique_ptr<CreateObjectsCmd> creation(const NodeList& nodes)
{
	return std::make_unique<CreateObjectsCmd>(nodes, false);
}

//! A deletion as its creator makes it: hidden by the first redo.
std::unique_ptr<CreateObjectsCmd> deletion(const NodeList& nodes)
{
	auto cmd = std::make_unique<CreateObjectsCmd>(nodes, true);
	cmd->redo();
	return cmd;
}
} // namespace

TEST(CreateObjectsCmd, UndoHidesRedoShowsAndTheNodeStaysInTheScene)
{
	TopDownScene s;
	scene::ISceneNode* node = s.addCube(core::vector3df(0, 0, 0), 8193);
	CreateObjectsCmd cmd({node}, false);
	EXPECT_TRUE(cmd.isDone());
	cmd.undo();
	EXPECT_FALSE(node->isVisible());
	EXPECT_TRUE(inScene(s, 8193, node));
	cmd.redo();
	EXPECT_TRUE(node->isVisible());
}

TEST(CreateObjectsCmd, DroppingAnUndonePlacementRemovesTheObjectForGood)
{
	TopDownScene s;
	CmdHistory history;
	scene::ISceneNode* first = s.addCube(core::vector3df(0, 0, 0), 8193);
	scene::ISceneNode* kept = s.addCube(core::vector3df(10, 0, 0), 8194);
	history.push(creation({first}));
	history.push(creation({kept}));
	history.undo();
	EXPECT_FALSE(kept->isVisible());
	EXPECT_TRUE(first->isVisible());

	// the next placement drops the undone one
	scene::ISceneNode* next = s.addCube(core::vector3df(20, 0, 0), 8195);
	history.push(creation({next}));
	// The push destroyed the command of 8194 while its node was hidden, so that node is gone; the
	// command of 8193 is still done and leaves its node alone.
	EXPECT_FALSE(inScene(s, 8194, kept));
	EXPECT_TRUE(inScene(s, 8193, first));
	EXPECT_TRUE(inScene(s, 8195, next));
}

TEST(CreateObjectsCmd, DroppingAPlacementThatStandsKeepsTheObject)
{
	TopDownScene s;
	scene::ISceneNode* node = s.addCube(core::vector3df(0, 0, 0), 8193);
	{
		CmdHistory history;
		history.push(creation({node}));
		// Undone and redone first, so that the state at destruction decides, not whether the
		// placement was ever undone.
		history.undo();
		history.redo();
	}
	EXPECT_TRUE(inScene(s, 8193, node));
	EXPECT_TRUE(node->isVisible());
}

TEST(CreateObjectsCmd, DeletingHidesAndUndoShowsWithTransformsUnchanged)
{
	TopDownScene s;
	const Placed a = place(s, 8193, core::vector3df(1, 2, 3));
	const Placed b = place(s, 8194, core::vector3df(-5, 0, 7));
	auto cmd = std::make_unique<CreateObjectsCmd>(NodeList{a.node, b.node}, true);
	EXPECT_FALSE(cmd->isDone());
	EXPECT_TRUE(a.node->isVisible()); // the creator deletes with the first redo
	cmd->redo();
	CmdHistory history;
	history.push(std::move(cmd));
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

TEST(CreateObjectsCmd, DroppingTheCommandWhileTheDeletionStandsRemovesTheNodes)
{
	TopDownScene s;
	const Placed a = place(s, 8193, core::vector3df(0, 0, 0));
	CmdHistory history;
	history.push(deletion({a.node}));
	// The reverse of a placement: here the command that is done is the one that takes its node
	// along when destroyed.
	history.clear();
	EXPECT_FALSE(inScene(s, 8193, a.node));
}

TEST(CreateObjectsCmd, DroppingAnUndoneDeletionKeepsTheNodesShown)
{
	TopDownScene s;
	const Placed a = place(s, 8193, core::vector3df(0, 0, 0));
	const Placed other = place(s, 8194, core::vector3df(9, 0, 0));
	CmdHistory history;
	history.push(deletion({a.node}));
	history.undo();
	history.push(deletion({other.node})); // drops the undone deletion
	EXPECT_TRUE(inScene(s, 8193, a.node));
	EXPECT_TRUE(a.node->isVisible());
}

TEST(CreateObjectsCmd, PlacedHearsEachNodeLeaveAndComeBackInBothDirections)
{
	TopDownScene s;
	scene::ISceneNode* node = s.addCube(core::vector3df(0, 0, 0), 8193);
	std::vector<bool> heard;
	const ObjectCmd::Placed hook = [&heard](scene::ISceneNode*, bool placed) { heard.push_back(placed); };
	CreateObjectsCmd made({node}, false, hook);
	made.undo();
	made.redo();
	CreateObjectsCmd deleted({node}, true, hook);
	deleted.redo();
	deleted.undo();
	// Four calls give four entries, so building a command reports nothing: undoing the placement
	// and redoing the deletion give false, their opposites true.
	EXPECT_EQ(heard, (std::vector<bool>{false, true, false, true}));
}
