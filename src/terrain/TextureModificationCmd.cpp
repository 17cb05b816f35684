/*
 * Records the splat map bytes a paint stroke changes and swaps them back and forth for undo and
 * redo. While the stroke runs, old values go into full-size arrays; finish packs them into a short
 * list of offsets and values, and only then can swap do anything.
 */
#include "terrain/TextureModificationCmd.h"

#include "terrain/Terrain.h"
#include "terrain/TerrainChange.h"

using namespace irr;

TextureModificationCmd::TextureModificationCmd(Terrain* terrain)
	: TerrainCmd(terrain), savedBytes(new u8[Terrain::SplatBytes]()), recorded(new bool[Terrain::SplatBytes]()),
	  firstRow(Terrain::SplatHeight), firstColumn(Terrain::SplatWidth)
{
}

// Only the first change to a byte is kept, so painting it 10, 40, 90 still saves 10. changeCount
// counts bytes, not pixels.
void TextureModificationCmd::addModification(TerrainChange& change)
{
	if (finished || change.x < 0 || change.z < 0 || static_cast<u32>(change.x) >= Terrain::SplatWidth
		|| static_cast<u32>(change.z) >= Terrain::SplatHeight)
		return;
	const u32 pixel = static_cast<u32>(change.z) * Terrain::SplatWidth + static_cast<u32>(change.x);
	const u32 base = 4 * pixel;
	bool any = false;
	for (u32 k = 0; k < 4; ++k)
		if (!recorded[base + k] && change.changed[k])
		{
			savedBytes[base + k] = change.oldBytes[k];
			recorded[base + k] = true;
			++changeCount;
			any = true;
		}
	if (any)
	{
		// The bounds start at the map's full size, so the first recorded pixel replaces them.
		firstRow = core::min_(firstRow, static_cast<u32>(change.z));
		lastRow = core::max_(lastRow, static_cast<u32>(change.z));
		firstColumn = core::min_(firstColumn, static_cast<u32>(change.x));
		lastColumn = core::max_(lastColumn, static_cast<u32>(change.x));
	}
}

void TextureModificationCmd::finish()
{
	if (finished)
		return;
	entryOffsets.reserve(static_cast<std::size_t>(changeCount));
	entryValues.reserve(static_cast<std::size_t>(changeCount));
	for (u32 row = firstRow; row <= lastRow; ++row)
		for (u32 column = firstColumn; column <= lastColumn; ++column)
		{
			const u32 base = 4 * (row * Terrain::SplatWidth + column);
			for (u32 k = 0; k < 4; ++k)
				if (recorded[base + k])
				{
					entryOffsets.push_back(base + k);
					entryValues.push_back(savedBytes[base + k]);
				}
		}
	// The list now holds everything needed, so the full-size arrays can go.
	savedBytes.reset();
	recorded.reset();
	finished = true;
}

void TextureModificationCmd::swap()
{
	if (!finished || entryOffsets.empty())
		return;
	u8* pixels = terrain->lockSplat(false);
	if (!pixels)
		return;
	for (std::size_t i = 0; i < entryOffsets.size(); ++i)
	{
		// Keeping the replaced byte turns the list into its own reverse, so undo and redo must
		// alternate.
		const u8 current = pixels[entryOffsets[i]];
		pixels[entryOffsets[i]] = entryValues[i];
		entryValues[i] = current;
	}
	terrain->unlockSplat();
}

void TextureModificationCmd::redo()
{
	swap();
}

void TextureModificationCmd::undo()
{
	swap();
}
