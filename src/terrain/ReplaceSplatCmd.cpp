/*
 * Exchanges its stored splat map with the terrain's under a lock; a second swap restores the first
 * state, so undo and redo share it.
 */
#include "terrain/ReplaceSplatCmd.h"

#include "terrain/Terrain.h"

#include <algorithm>

using namespace irr;

ReplaceSplatCmd::ReplaceSplatCmd(Terrain* terrain, std::vector<u8> bytes) : TerrainCmd(terrain), other(std::move(bytes))
{
	finished = true;
}

bool ReplaceSplatCmd::swap()
{
	if (other.size() != Terrain::SplatBytes)
		return false;
	u8* pixels = terrain->lockSplat(false);
	if (!pixels)
		return false;
	std::swap_ranges(other.begin(), other.end(), pixels);
	terrain->unlockSplat();
	return true;
}
