#ifndef VTE_TERRAIN_TEXTUREMODIFICATIONCMD_H
#define VTE_TERRAIN_TEXTUREMODIFICATIONCMD_H

#include "terrain/TerrainCmd.h"

#include <irrlicht.h>

#include <memory>
#include <vector>

//! A painting stroke. While it runs, the value each splat byte had before the
//! stroke first changed it; after `finish`, one entry per changed byte. Undo and
//! redo swap the entries with the splat map, so each leaves the other's values behind.
class TextureModificationCmd : public TerrainCmd
{
public:
	explicit TextureModificationCmd(Terrain* terrain);

	void addModification(TerrainChange& change) override;
	void finish() override;
	void redo() override;
	void undo() override;

	irr::s32 getChangeCount() const { return changeCount; }

private:
	void swap();

	irr::s32 changeCount = 0;
	//! per splat byte: its value before the stroke, valid where `recorded` is set
	std::unique_ptr<irr::u8[]> savedBytes;
	std::unique_ptr<bool[]> recorded;
	//! the pixels the stroke changed lie within these rows and columns, so `finish` walks no further
	irr::u32 firstRow, lastRow = 0, firstColumn, lastColumn = 0;
	//! after `finish`: byte offset and the value to swap in, one per recorded byte
	std::vector<irr::u32> entryOffsets;
	std::vector<irr::u8> entryValues;
};

#endif
