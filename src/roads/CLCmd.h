#ifndef VTE_ROADS_CLCMD_H
#define VTE_ROADS_CLCMD_H

#include "commands/ICmd.h"

class CheckLineList;

//! One placed checkline; it is already in the list when the command reaches the history.
class CLCmd : public ICmd
{
public:
	explicit CLCmd(CheckLineList* list) : list(list) {}
	void redo() override;
	void undo() override;

private:
	CheckLineList* list;
};

#endif
