/*
 * Checks that a placement command only switches its object's visibility on undo and redo, and that
 * the command's destruction settles the object's fate. Destroyed while undone, it takes the node
 * out of the scene; destroyed while done, it leaves the node there. The history owns the commands
 * and destroys them when a new one replaces the undone tail or when it goes away itself.
 */
#include "commands/CmdHistory.h"
#include "commands/CreateCmd.h"

#include "TopDownScene.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
//! Looks the node up by its ID, so that it also works once the node is gone.
bool inScene(TopDownScene& s, s32 id, scene::ISceneNode* node)
{
	// The pointer is only compared, never followed, so it may dangle.
	return s.scene()->getSceneNodeFromId(id) == node;
}
} // namespace

TEST(CreateCmd, UndoHidesRedoShowsAndTheNodeStaysInTheScene)
{
	TopDownScene s;
	scene::ISceneNode* node = s.addCube(core::vector3df(0, 0, 0), 8193);
	CreateCmd cmd({node});
	EXPECT_TRUE(cmd.isDone());
	cmd.undo();
	EXPECT_FALSE(node->isVisible());
	EXPECT_TRUE(inScene(s, 8193, node));
	cmd.redo();
	EXPECT_TRUE(node->isVisible());
}

TEST(CreateCmd, DroppingAnUndonePlacementRemovesTheObjectForGood)
{
	TopDownScene s;
	CmdHistory history;
	scene::ISceneNode* first = s.addCube(core::vector3df(0, 0, 0), 8193);
	scene::ISceneNode* kept = s.addCube(core::vector3df(10, 0, 0), 8194);
	history.add(new CreateCmd({first}));
	history.add(new CreateCmd({kept}));
	history.undo();
	EXPECT_FALSE(kept->isVisible());
	EXPECT_TRUE(first->isVisible());

	// the next placement drops the undone one
	scene::ISceneNode* next = s.addCube(core::vector3df(20, 0, 0), 8195);
	// From here on kept must not be dereferenced.
	history.add(new CreateCmd({next}));
	EXPECT_FALSE(inScene(s, 8194, kept));
	EXPECT_TRUE(inScene(s, 8193, first));
	EXPECT_TRUE(inScene(s, 8195, next));
}

TEST(CreateCmd, DroppingAPlacementThatStandsKeepsTheObject)
{
	TopDownScene s;
	scene::ISceneNode* node = s.addCube(core::vector3df(0, 0, 0), 8193);
	{
		CmdHistory history;
		history.add(new CreateCmd({node}));
		history.undo();
		history.redo();
	}
	EXPECT_TRUE(inScene(s, 8193, node));
	EXPECT_TRUE(node->isVisible());
}
