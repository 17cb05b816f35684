#ifndef VTE_ROADS_CHANGECROSSSECTIONCMD_H
#define VTE_ROADS_CHANGECROSSSECTIONCMD_H

#include "commands/ICmd.h"

#include <irrlicht.h>

class Road;

//! A change of a road's cross-section; the editor has already applied the new one.
class ChangeCrossSectionCmd : public ICmd
{
public:
	ChangeCrossSectionCmd(Road* road, const irr::core::array<irr::core::vector2df>& oldPoints,
		const irr::core::array<irr::core::vector2df>& newPoints);
	void redo() override;
	void undo() override;

private:
	Road* road;
	irr::core::array<irr::core::vector2df> oldPoints;
	irr::core::array<irr::core::vector2df> newPoints;
};

#endif
