#ifndef VTE_TERRAIN_HEIGHTMODIFICATIONCMD_H
#define VTE_TERRAIN_HEIGHTMODIFICATIONCMD_H

#include "terrain/TerrainCmd.h"

#include <irrlicht.h>

#include <utility>
#include <vector>

//! A height stroke. While it runs, one summed change per vertex of the grid; after
//! `finish`, only the vertices whose height really changed, with their total change.
class HeightModificationCmd : public TerrainCmd
{
public:
	HeightModificationCmd(Terrain* terrain, irr::u32 nx, irr::u32 nz);

	void addModification(TerrainChange& change) override;
	void finish() override;
	void redo() override;
	void undo() override;

	//! the recorded (vertex index, total change) pairs, in row order
	const std::vector<std::pair<irr::u32, irr::f32>>& getChanges() const { return changes; }

private:
	void apply(irr::f32 sign);

	irr::u32 nx, nz;
	std::vector<irr::f32> deltas;
	std::vector<std::pair<irr::u32, irr::f32>> changes;
};

#endif
