#ifndef VTE_IMAGES_THUMBNAILGRID_H
#define VTE_IMAGES_THUMBNAILGRID_H

#include <irrlicht.h>

#include <vector>

//! Shrinks (or, for a small image, enlarges) an image to a square of `side` pixels
//! while its pixels arrive row by row, in any order, so no whole image is ever held:
//! each cell is the mean of the source pixels it covers. Pixels are 4 bytes, B G R A
//! in memory (the engine's A8R8G8B8).
class ThumbnailGrid
{
public:
	ThumbnailGrid(irr::u32 sourceWidth, irr::u32 sourceHeight, irr::u32 side);

	//! Adds `count` pixels of source row `y`, the first at column `x0` and the next
	//! ones `step` columns apart (an interlaced pass delivers every n-th pixel).
	void addRow(irr::u32 y, const irr::u8* bgra, irr::u32 count, irr::u32 x0 = 0, irr::u32 step = 1);

	//! The square, side x side pixels, B G R A.
	std::vector<irr::u8> pixels() const;
	irr::u32 getSide() const { return side; }
	irr::u32 getSourceWidth() const { return width; }
	irr::u32 getSourceHeight() const { return height; }

private:
	//! The cells a source column or row covers: one when shrinking, several when enlarging.
	static void cover(irr::u32 index, irr::u32 sourceSize, irr::u32 side, irr::u32& first, irr::u32& last);

	irr::u32 width, height, side;
	std::vector<irr::u32> firstColumn, lastColumn;
	//! sums of B, G, R, A and the count, per cell
	std::vector<irr::u32> sums;
	std::vector<irr::u32> rowSums;
};

#endif
