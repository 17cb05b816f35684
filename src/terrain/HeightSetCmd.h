#ifndef VTE_TERRAIN_HEIGHTSETCMD_H
#define VTE_TERRAIN_HEIGHTSETCMD_H

#include "terrain/TerrainCmd.h"

#include <irrlicht.h>

#include <vector>

//! A change of terrain heights kept as the heights before and after, so that undo
//! and redo put back exactly the numbers that were there: the smoothing and
//! flattening strokes and the fitting of the ground to a road. While it gathers,
//! the first `beforeChange` of each vertex remembers its height; `finish` keeps the
//! vertices whose height really changed.
class HeightSetCmd : public TerrainCmd
{
public:
	explicit HeightSetCmd(Terrain* terrain);

	void addModification(TerrainChange&) override {}
	void beforeChange(irr::s32 x, irr::s32 z) override;
	void finish() override;
	void redo() override;
	void undo() override;

	std::size_t changedVertices() const { return changes.size(); }

private:
	struct Change
	{
		irr::u32 index;
		irr::f32 before, after;
	};
	void apply(bool after);

	irr::u32 nx, nz;
	std::vector<bool> touched;
	std::vector<Change> changes;
};

#endif
