// BMP files for thumbnails, read as the engine's loader reads them: rows bottom-up,
// palettes of B G R entries, one-bit images in black and white.
#include "images/ThumbnailDecoder.h"
#include "images/ThumbnailGrid.h"

using namespace irr;

namespace
{
// Converts one file row to B G R A. The 4- and 8-bit cases leave the switch with an index for the
// palette lookup at the bottom; the others write the pixel themselves and go on to the next.
void toBgra(const ImageCheck::BmpLayout& layout, const u8* palette, const u8* in, u8* out)
{
	for (u32 x = 0; x < layout.width; ++x, out += 4)
	{
		u32 index = 0;
		switch (layout.bitsPerPixel)
		{
		case 1:
		{
			// The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted by 5.
			const u8 v = ((in[x / 8] >> (7 - x % 8)) & 1) ? 255 : 0;
			out[0] = out[1] = out[2] = v;
			out[3] = 255;
			continue;
		}
		// The left pixel is the high half: 0x3A gives 3, then 10.
		case 4: index = (in[x / 2] >> (x % 2 ? 0 : 4)) & 15; break;
		case 8: index = in[x]; break;
		case 16:
		{
			// Low byte first, five bits a colour with blue lowest. The shift leaves the low bits
			// 0, so full 31 becomes 248.
			const u32 v = in[2 * x] | (in[2 * x + 1] << 8);
			out[0] = static_cast<u8>((v & 31) << 3);
			out[1] = static_cast<u8>(((v >> 5) & 31) << 3);
			out[2] = static_cast<u8>(((v >> 10) & 31) << 3);
			out[3] = 255;
			continue;
		}
		case 24:
			out[0] = in[3 * x];
			out[1] = in[3 * x + 1];
			out[2] = in[3 * x + 2];
			out[3] = 255;
			continue;
		default:
			// Here alpha comes from the file too, instead of being set to 255.
			for (int c = 0; c < 4; ++c)
				out[c] = in[4 * x + c];
			continue;
		}
		out[0] = palette[4 * index];
		out[1] = palette[4 * index + 1];
		out[2] = palette[4 * index + 2];
		out[3] = 255;
	}
}
} // namespace

void ThumbnailDecoder::bmp(std::FILE* file, u32 side, Thumbnail& out)
{
	u8 head[ImageCheck::HeadSize];
	const std::size_t got = std::fread(head, 1, sizeof(head), file);
	if (std::fseek(file, 0, SEEK_END) != 0)
	{
		out.error = "it can't be read";
		return;
	}
	const long size = std::ftell(file);
	ImageCheck::BmpLayout layout;
	if (size < 0 || !ImageCheck::bmpLayout(head, got, static_cast<u64>(size), layout, out.error))
		return;
	// Always room for 256 entries, so any 8-bit index stays inside; those the file doesn't have
	// come out black.
	std::vector<u8> palette(256 * 4, 0);
	const u32 entries = layout.paletteEntries < 256 ? layout.paletteEntries : 256;
	if (std::fseek(file, static_cast<long>(layout.paletteOffset), SEEK_SET) != 0
		|| std::fread(palette.data(), 4, entries, file) != entries
		|| std::fseek(file, static_cast<long>(layout.dataOffset), SEEK_SET) != 0)
	{
		out.error = "it can't be read";
		return;
	}
	ThumbnailGrid grid(layout.width, layout.height, side);
	std::vector<u8> row(layout.rowBytes), bgra(static_cast<std::size_t>(layout.width) * 4);
	for (u32 i = 0; i < layout.height; ++i)
	{
		// `ok` is still false here, so a file that ends early gives no thumbnail, even if most
		// rows were read.
		if (std::fread(row.data(), 1, row.size(), file) != row.size())
		{
			out.error = "its BMP pixels are cut short";
			return;
		}
		toBgra(layout, palette.data(), row.data(), bgra.data());
		// The file's first row is the bottom one: with a height of 100 it goes to row 99.
		grid.addRow(layout.height - 1 - i, bgra.data(), layout.width);
	}
	out.width = layout.width;
	out.height = layout.height;
	out.pixels = grid.pixels();
	out.ok = true;
}
