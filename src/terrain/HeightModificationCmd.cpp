/*
 * Records a height stroke as summed changes keyed by vertex index, and replays them with a sign:
 * plus for redo, minus for undo. The grid-sized array serves only while the stroke runs; finish
 * packs it into the list that apply walks.
 */
#include "terrain/HeightModificationCmd.h"

#include "terrain/Terrain.h"
#include "terrain/TerrainChange.h"

using namespace irr;

HeightModificationCmd::HeightModificationCmd(Terrain* terrain, u32 nx, u32 nz)
	: TerrainCmd(terrain), nx(nx), nz(nz), deltas(nx * nz, 0.f)
{
}

void HeightModificationCmd::addModification(TerrainChange& change)
{
	// After finish the array is empty, so a late change has to be dropped before it is indexed.
	if (finished || change.x < 0 || change.z < 0 || static_cast<u32>(change.x) >= nx
		|| static_cast<u32>(change.z) >= nz)
		return;
	const u32 i = static_cast<u32>(change.x) + nx * static_cast<u32>(change.z);
	deltas[i] += change.delta;
}

void HeightModificationCmd::finish()
{
	if (finished)
		return;
	for (u32 i = 0; i < deltas.size(); ++i)
		if (deltas[i] != 0.f)
			changes.emplace_back(i, deltas[i]);
	// Swapping with an empty vector gives the memory back, which clear() need not do.
	std::vector<f32>().swap(deltas);
	finished = true;
}

void HeightModificationCmd::apply(f32 sign)
{
	// the box needs only the changed vertices measured again; an empty list leaves it be
	core::recti changed(static_cast<s32>(nx), static_cast<s32>(nz), -1, -1);
	for (const auto& change : changes)
	{
		// Reverses the packing x + nx * z: with nx = 10, index 23 is x = 3, z = 2.
		const u32 x = change.first % nx, z = change.first / nx;
		terrain->vertex(x, z).Pos.Y += sign * change.second;
		// The rectangle starts inside out, so the first point sets all four sides and later ones
		// only widen it.
		changed.addInternalPoint(static_cast<s32>(x), static_cast<s32>(z));
	}
	terrain->recalculateNormals();
	terrain->recalculateBoundingBox(changed.UpperLeftCorner.X, changed.UpperLeftCorner.Y, changed.LowerRightCorner.X,
		changed.LowerRightCorner.Y);
}

void HeightModificationCmd::redo()
{
	apply(1.f);
}

void HeightModificationCmd::undo()
{
	apply(-1.f);
}
