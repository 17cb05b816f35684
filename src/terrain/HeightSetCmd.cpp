/*
 * Keeps heights from before and after an edit and writes either set back. The editing code calls
 * beforeChange ahead of each write and finish after the last one; finish reads the new heights
 * from the terrain, so undo and redo depend on it having run.
 */
#include "terrain/HeightSetCmd.h"

#include "terrain/Terrain.h"

using namespace irr;

HeightSetCmd::HeightSetCmd(Terrain* terrain)
	: TerrainCmd(terrain), nx(terrain->getNX()), nz(terrain->getNZ()), touched(nx * nz, false)
{
}

void HeightSetCmd::beforeChange(s32 x, s32 z)
{
	if (finished || x < 0 || z < 0 || static_cast<u32>(x) >= nx || static_cast<u32>(z) >= nz)
		return;
	const u32 i = static_cast<u32>(x) + nx * static_cast<u32>(z);
	// A stroke can pass a vertex many times; only the first call sees the height from before the
	// stroke.
	if (touched[i])
		return;
	touched[i] = true;
	changes.push_back({i, terrain->vertex(static_cast<u32>(x), static_cast<u32>(z)).Pos.Y, 0.f});
}

void HeightSetCmd::finish()
{
	if (finished)
		return;
	std::vector<Change> kept;
	for (Change c : changes)
	{
		c.after = terrain->vertex(c.index % nx, c.index / nx).Pos.Y;
		if (c.after != c.before)
			kept.push_back(c);
	}
	changes.swap(kept);
	std::vector<bool>().swap(touched);
	finished = true;
}

void HeightSetCmd::apply(bool after)
{
	// the box needs only the changed vertices measured again; an empty list leaves it be
	core::recti changed(static_cast<s32>(nx), static_cast<s32>(nz), -1, -1);
	for (const Change& c : changes)
	{
		const u32 x = c.index % nx, z = c.index / nx;
		terrain->vertex(x, z).Pos.Y = after ? c.after : c.before;
		// The rectangle starts inside out, so the first point sets both corners.
		changed.addInternalPoint(static_cast<s32>(x), static_cast<s32>(z));
	}
	terrain->recalculateNormals();
	terrain->recalculateBoundingBox(changed.UpperLeftCorner.X, changed.UpperLeftCorner.Y, changed.LowerRightCorner.X,
		changed.LowerRightCorner.Y);
}

void HeightSetCmd::redo()
{
	apply(true);
}

void HeightSetCmd::undo()
{
	apply(false);
}
