#include "commands/CreateCmd.h"

using namespace irr;

CreateCmd::CreateCmd(NodeList nodes) : ObjectCmd(std::move(nodes))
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
}

void CreateCmd::undoNode(scene::ISceneNode* node)
{
	node->setVisible(false);
	done = false;
}
