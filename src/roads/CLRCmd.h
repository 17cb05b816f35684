#ifndef VTE_ROADS_CLRCMD_H
#define VTE_ROADS_CLRCMD_H

#include "commands/ICmd.h"

#include <irrlicht.h>

class CheckLineList;

//! Removes the checklines of some end spheres; applied when made.
class CLRCmd : public ICmd
{
public:
	CLRCmd(CheckLineList* list, const irr::core::list<irr::scene::ISceneNode*>& nodes);
	void redo() override;
	void undo() override;

private:
	void mark(bool removed);

	CheckLineList* list;
	irr::core::list<irr::scene::ISceneNode*> nodes;
};

#endif
