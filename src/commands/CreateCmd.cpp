/*
 * Shows or hides the created nodes and tells placed about each; nodes still hidden when the
 * command is destroyed leave the scene.
 */
#include "commands/CreateCmd.h"

using namespace irr;

CreateCmd::CreateCmd(NodeList nodes, Placed placed) : ObjectCmd(std::move(nodes)), placed(std::move(placed))
{
}

CreateCmd::~CreateCmd()
{
	if (!done)
		removeNodes();
}

void CreateCmd::redoNode(scene::ISceneNode* node)
{
	node->setVisible(true);
	done = true;
	if (placed)
		placed(node, true);
}

void CreateCmd::undoNode(scene::ISceneNode* node)
{
	node->setVisible(false);
	done = false;
	if (placed)
		placed(node, false);
}
