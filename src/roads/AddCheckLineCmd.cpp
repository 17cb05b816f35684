/*
 * Passes redo and undo of a placement to the list.
 */
#include "roads/AddCheckLineCmd.h"

#include "roads/CheckLineList.h"

void AddCheckLineCmd::redo()
{
	list->redoAdd();
}

void AddCheckLineCmd::undo()
{
	list->undoAdd();
}
