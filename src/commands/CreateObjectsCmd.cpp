/*
 * Runs a placement and its mirror image, a deletion, through one pair of steps; `inverse` swaps
 * which of redo and undo shows the nodes.
 */
#include "commands/CreateObjectsCmd.h"

using namespace irr;

CreateObjectsCmd::CreateObjectsCmd(NodeList nodes, bool inverse, Placed placed)
	: ObjectCmd(std::move(nodes)), placed(std::move(placed)), inverse(inverse), done(!inverse)
{
}

// An undone placement has both flags false, a standing deletion has both true.
CreateObjectsCmd::~CreateObjectsCmd()
{
	// hidden nodes no step can bring back any more
	if (done == inverse)
		removeNodes();
}

void CreateObjectsCmd::redoNode(scene::ISceneNode* node)
{
	show(node, !inverse);
	done = true;
}

void CreateObjectsCmd::undoNode(scene::ISceneNode* node)
{
	show(node, inverse);
	done = false;
}

void CreateObjectsCmd::show(scene::ISceneNode* node, bool shown)
{
	node->setVisible(shown);
	if (placed)
		placed(node, shown);
}
