#ifndef VTE_TERRAIN_REPLACESPLATCMD_H
#define VTE_TERRAIN_REPLACESPLATCMD_H

#include "terrain/TerrainCmd.h"

#include <irrlicht.h>

#include <vector>

//! The whole splat map replaced at once (an imported picture). The command holds
//! the map that is not shown; undo and redo swap it with the terrain's, so each
//! leaves the other's bytes behind, exactly.
class ReplaceSplatCmd : public TerrainCmd
{
public:
	//! `bytes`: a whole splat map in the terrain's layout (Terrain::SplatBytes).
	//! Nothing changes until the first `swap`.
	ReplaceSplatCmd(Terrain* terrain, std::vector<irr::u8> bytes);

	void addModification(TerrainChange&) override {}
	void finish() override { finished = true; }
	void redo() override { swap(); }
	void undo() override { swap(); }

	//! False, with nothing changed, when the splat map can't be locked.
	bool swap();

private:
	std::vector<irr::u8> other;
};

#endif
