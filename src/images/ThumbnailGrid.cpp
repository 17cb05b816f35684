/*
 * Averages source pixels into a square of cells. The constructor works out once which cells each
 * column covers, `addRow` adds pixels to running sums, and `pixels` divides them by their counts.
 * `addRow` uses the shared `rowSums` as scratch space, so calls on one grid must not overlap.
 */
#include "images/ThumbnailGrid.h"

#include <algorithm>

using namespace irr;

ThumbnailGrid::ThumbnailGrid(u32 sourceWidth, u32 sourceHeight, u32 side)
	: width(sourceWidth), height(sourceHeight), side(side), firstColumn(sourceWidth), lastColumn(sourceWidth),
	  sums(static_cast<std::size_t>(side) * side * 5, 0), rowSums(static_cast<std::size_t>(side) * 5, 0)
{
	for (u32 x = 0; x < width; ++x)
		cover(x, width, side, firstColumn[x], lastColumn[x]);
}

// From 10 to 4, index 5 covers only cell 2 (20 / 10). From 2 to 5, index 0 covers cells 0 to 1 and
// index 1 covers 2 to 4, without gaps.
void ThumbnailGrid::cover(u32 index, u32 sourceSize, u32 side, u32& first, u32& last)
{
	const u64 lo = static_cast<u64>(index) * side / sourceSize;
	const u64 next = static_cast<u64>(index + 1) * side / sourceSize;
	first = static_cast<u32>(lo);
	last = next > lo + 1 ? static_cast<u32>(next - 1) : first;
}

void ThumbnailGrid::addRow(u32 y, const u8* bgra, u32 count, u32 x0, u32 step)
{
	if (y >= height || step == 0)
		return;
	std::fill(rowSums.begin(), rowSums.end(), 0u);
	u32 x = x0;
	for (u32 i = 0; i < count && x < width; ++i, x += step)
	{
		const u8* p = bgra + 4 * static_cast<std::size_t>(i);
		for (u32 c = firstColumn[x]; c <= lastColumn[x]; ++c)
		{
			u32* cell = &rowSums[5 * static_cast<std::size_t>(c)];
			cell[0] += p[0];
			cell[1] += p[1];
			cell[2] += p[2];
			cell[3] += p[3];
			++cell[4];
		}
	}
	u32 firstRow, lastRow;
	cover(y, height, side, firstRow, lastRow);
	for (u32 r = firstRow; r <= lastRow; ++r)
	{
		u32* row = &sums[5 * static_cast<std::size_t>(r) * side];
		for (std::size_t k = 0; k < rowSums.size(); ++k)
			row[k] += rowSums[k];
	}
}

std::vector<u8> ThumbnailGrid::pixels() const
{
	std::vector<u8> out(static_cast<std::size_t>(side) * side * 4, 0);
	for (std::size_t cell = 0; cell < static_cast<std::size_t>(side) * side; ++cell)
	{
		const u32* s = &sums[5 * cell];
		if (s[4] == 0)
			continue;
		// Adding half the count rounds to nearest: sum 5 over 2 pixels gives 3.
		for (int c = 0; c < 4; ++c)
			out[4 * cell + c] = static_cast<u8>((s[c] + s[4] / 2) / s[4]);
	}
	return out;
}
