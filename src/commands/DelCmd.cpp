#include "commands/DelCmd.h"

using namespace irr;

DelCmd::DelCmd(NodeList nodes) : ObjectCmd(std::move(nodes))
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
}

void DelCmd::undoNode(scene::ISceneNode* node)
{
	node->setVisible(true);
	done = false;
}
