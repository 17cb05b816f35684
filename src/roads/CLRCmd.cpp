/*
 * Flags the checklines of its copied sphere list as removed, or clears the flag; the spheres stay
 * alive for undo.
 */
#include "roads/CLRCmd.h"

#include "roads/CheckLineList.h"

using namespace irr;

CLRCmd::CLRCmd(CheckLineList* list, const core::list<scene::ISceneNode*>& nodes)
	: list(list), nodes(nodes)
{
	mark(true);
}

void CLRCmd::mark(bool removed)
{
	for (auto it = nodes.begin(); it != nodes.end(); ++it)
		list->setRemoved(*it, removed);
}

void CLRCmd::redo()
{
	mark(true);
}

void CLRCmd::undo()
{
	mark(false);
}
