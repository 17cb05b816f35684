/*
 * Builds PNG files in memory with libpng, and rewrites the size in a finished file's header
 * without touching its pixel data, so the two can disagree while the checksum still fits.
 */
#include "PngFiles.h"

#include <zlib.h>

#include <gtest/gtest.h>

using namespace irr;

namespace png_files
{
std::string pngBytes(u32 width, u32 height, int depth, int colour, const std::vector<u8>& samples, bool interlaced,
	const std::vector<png_color>& palette)
{
	std::string bytes;
	std::vector<png_bytep> rows(height);
	// The row length comes from the data alone: 48 bytes in 4 rows give 12 each. It must match
	// what width, depth and colour need, as libpng reads by those.
	const std::size_t rowBytes = height ? samples.size() / height : 0;
	for (u32 y = 0; y < height; ++y)
		rows[y] = const_cast<png_bytep>(samples.data() + y * rowBytes);
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png_create_info_struct(png);
	// libpng reports errors by jumping back here; `bytes` and `rows` are constructed above, so the
	// jump doesn't cross their construction.
	if (setjmp(png_jmpbuf(png)))
	{
		png_destroy_write_struct(&png, &info);
		ADD_FAILURE() << "libpng could not write the test picture";
		return "";
	}
	png_set_write_fn(
		png, &bytes,
		[](png_structp p, png_bytep data, png_size_t n) {
			static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), n);
		},
		nullptr);
	png_set_IHDR(png, info, width, height, depth, colour, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
		PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	if (!palette.empty())
		png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
	png_write_info(png, info);
	png_write_image(png, rows.data());
	png_write_end(png, nullptr);
	png_destroy_write_struct(&png, &info);
	return bytes;
}

std::string withSides(std::string file, u32 width, u32 height)
{
	// The signature (8) and the whole IHDR chunk (25) must be there; anything shorter comes back
	// unchanged.
	if (file.size() < 33)
		return file;
	// signature (8), IHDR length (4), "IHDR" (4), then width and height
	for (int i = 0; i < 4; ++i)
	{
		// Big-endian: a width of 300 becomes 0, 0, 1, 44.
		file[16 + i] = static_cast<char>(width >> (24 - 8 * i));
		file[20 + i] = static_cast<char>(height >> (24 - 8 * i));
	}
	// The checksum covers the chunk's type (4) and data (13), not its length field.
	const u32 crc = static_cast<u32>(crc32(0, reinterpret_cast<const Bytef*>(file.data() + 12), 17));
	for (int i = 0; i < 4; ++i)
		file[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
	return file;
}
} // namespace png_files
