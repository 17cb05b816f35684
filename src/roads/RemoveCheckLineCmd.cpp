/*
 * Flags a stored list of nodes as removed in the check line list, on construction and on redo, and
 * clears the flag on undo.
 */
#include "roads/RemoveCheckLineCmd.h"

#include "roads/CheckLineList.h"

using namespace irr;

RemoveCheckLineCmd::RemoveCheckLineCmd(CheckLineList* list, const core::list<scene::ISceneNode*>& nodes)
	: list(list), nodes(nodes)
{
	mark(true);
}

void RemoveCheckLineCmd::mark(bool removed)
{
	for (auto it = nodes.begin(); it != nodes.end(); ++it)
		list->setRemoved(*it, removed);
}

void RemoveCheckLineCmd::redo()
{
	mark(true);
}

void RemoveCheckLineCmd::undo()
{
	mark(false);
}
