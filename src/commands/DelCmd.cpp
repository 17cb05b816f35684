/*
 * Hides nodes on redo and shows them on undo; done starts false, so a deletion never applied
 * removes nothing on destruction.
 */
#include "commands/DelCmd.h"

using namespace irr;

DelCmd::DelCmd(NodeList nodes, Placed placed) : ObjectCmd(std::move(nodes)), placed(std::move(placed))
{
}

DelCmd::~DelCmd()
{
	if (done)
		removeNodes();
}

void DelCmd::redoNode(scene::ISceneNode* node)
{
	node->setVisible(false);
	done = true;
	if (placed)
		placed(node, false);
}

void DelCmd::undoNode(scene::ISceneNode* node)
{
	node->setVisible(true);
	done = false;
	if (placed)
		placed(node, true);
}
