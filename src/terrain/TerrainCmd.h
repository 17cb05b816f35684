#ifndef VTE_TERRAIN_TERRAINCMD_H
#define VTE_TERRAIN_TERRAINCMD_H

#include "commands/ICmd.h"

#include <irrlicht.h>

class Terrain;
struct TerrainChange;

//! One brush stroke, press to release. While it gathers, the terrain reports every
//! change through `addModification`; `finish` compacts what was gathered, after
//! which only `undo` and `redo` are valid.
class TerrainCmd : public ICmd
{
public:
	explicit TerrainCmd(Terrain* terrain) : terrain(terrain) {}
	virtual void addModification(TerrainChange& change) = 0;
	//! Called before the vertex at column x, row z changes, for commands that keep
	//! the heights themselves rather than the changes.
	virtual void beforeChange(irr::s32 x, irr::s32 z) { (void)x, (void)z; }
	virtual void finish() = 0;

protected:
	//! the terrain the stroke changes; not owned
	Terrain* terrain;
	bool finished = false;
};

#endif
