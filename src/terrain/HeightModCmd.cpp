/*
 * Records a height stroke as one summed change per vertex and replays it by adding or subtracting
 * the sums. Changes gather in grid-sized arrays until finish packs the nonzero ones into a list of
 * height addresses and sums. Undo and redo work from that list alone, so before finish they move
 * no vertex.
 */
#include "terrain/HeightModCmd.h"

#include "terrain/Terrain.h"
#include "terrain/TerrainChange.h"

using namespace irr;

HeightModCmd::HeightModCmd(Terrain* terrain, u32 nx, u32 nz)
	: TerrainCmd(terrain), nx(nx), nz(nz), deltas(nx * nz, 0.f), heightPtrs(nx * nz, nullptr)
{
}

void HeightModCmd::addModification(TerrainChange& change)
{
	if (finished || change.x < 0 || change.z < 0 || static_cast<u32>(change.x) >= nx
		|| static_cast<u32>(change.z) >= nz)
		return;
	const u32 i = static_cast<u32>(change.x) + nx * static_cast<u32>(change.z);
	deltas[i] += change.delta;
	heightPtrs[i] = &change.vertex->Pos.Y;
}

void HeightModCmd::finish()
{
	if (finished)
		return;
	// Changes that cancel out, such as +0.5 and -0.5 on one vertex, sum to zero and are left out.
	for (u32 i = 0; i < deltas.size(); ++i)
		if (deltas[i] != 0.f && heightPtrs[i])
			changes.emplace_back(heightPtrs[i], deltas[i]);
	std::vector<f32>().swap(deltas);
	std::vector<f32*>().swap(heightPtrs);
	finished = true;
}

void HeightModCmd::apply(f32 sign)
{
	for (const auto& change : changes)
		*change.first += sign * change.second;
	terrain->recalculateNormals();
	terrain->recalculateBoundingBox();
}

void HeightModCmd::redo()
{
	apply(1.f);
}

void HeightModCmd::undo()
{
	apply(-1.f);
}
