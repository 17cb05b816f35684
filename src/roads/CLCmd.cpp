/*
 * Redoes and undoes a checkline placement through the list.
 */
#include "roads/CLCmd.h"

#include "roads/CheckLineList.h"

void CLCmd::redo()
{
	list->redoAdd();
}

void CLCmd::undo()
{
	list->undoAdd();
}
