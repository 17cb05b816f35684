#ifndef VTE_ROADS_ADDCHECKLINECMD_H
#define VTE_ROADS_ADDCHECKLINECMD_H

#include "commands/ICmd.h"

class CheckLineList;

//! One placed checkline; it is already in the list when the command reaches the history.
class AddCheckLineCmd : public ICmd
{
public:
	explicit AddCheckLineCmd(CheckLineList* list) : list(list) {}
	void redo() override;
	void undo() override;

private:
	CheckLineList* list;
};

#endif
