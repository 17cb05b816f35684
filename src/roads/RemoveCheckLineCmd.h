#ifndef VTE_ROADS_REMOVECHECKLINECMD_H
#define VTE_ROADS_REMOVECHECKLINECMD_H

#include "commands/ICmd.h"

#include <irrlicht.h>

class CheckLineList;

//! Removes the checklines of some end spheres; applied when made.
class RemoveCheckLineCmd : public ICmd
{
public:
	RemoveCheckLineCmd(CheckLineList* list, const irr::core::list<irr::scene::ISceneNode*>& nodes);
	void redo() override;
	void undo() override;

private:
	void mark(bool removed);

	CheckLineList* list;
	irr::core::list<irr::scene::ISceneNode*> nodes;
};

#endif
