/*
 * Produces image files for tests: a grained picture through the engine, PNGs through libpng, and
 * existing files cut short or partly overwritten. The two PNG methods differ only in format and in
 * the row filler they pass to writePng(), which holds a single row in memory whatever the height.
 * The pictures and the damage depend only on the arguments, so a run can be repeated exactly.
 */
#include "TextureFiles.h"

#include "Engine.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace irr;

namespace
{
u32 hash(u32 x)
{
	x ^= x >> 16;
	x *= 0x7feb352dU;
	x ^= x >> 15;
	x *= 0x846ca68bU;
	x ^= x >> 16;
	return x;
}

u8 channel(s32 v) { return static_cast<u8>(v < 0 ? 0 : v > 255 ? 255 : v); }
} // namespace

bool TextureFiles::write(const std::string& path, u32 width, u32 height, u32 seed, video::SColor tint,
	IrrlichtDevice* engine)
{
	video::IVideoDriver* driver = (engine ? engine : assetEngine())->getVideoDriver();
	video::IImage* image = driver->createImage(video::ECF_R8G8B8, core::dimension2du(width, height));
	if (!image)
		return false;
	u8* data = static_cast<u8*>(image->lock());
	const u32 pitch = image->getPitch();
	for (u32 y = 0; y < height; ++y)
		for (u32 x = 0; x < width; ++x)
		{
			// a soft gradient around the tint with fine grain, like a ground texture
			const s32 grain = static_cast<s32>(hash(seed * 2654435761U + y * width + x) % 41) - 20;
			// Runs from 0 to 63 across, less 0 to 31 down. Red gains it and green loses it, while
			// blue gets the grain alone.
			const s32 wave = static_cast<s32>((x * 64) / width) - static_cast<s32>((y * 32) / height);
			// Rows are stepped by the pitch, since they may be padded beyond 3 bytes a pixel.
			u8* p = data + y * pitch + 3 * x;
			p[0] = channel(static_cast<s32>(tint.getRed()) + grain + wave);
			p[1] = channel(static_cast<s32>(tint.getGreen()) + grain - wave);
			p[2] = channel(static_cast<s32>(tint.getBlue()) + grain);
		}
	image->unlock();
	std::filesystem::create_directories(std::filesystem::path(path).parent_path());
	const bool written = driver->writeImageToFile(image, path.c_str(), 85);
	image->drop();
	return written;
}

namespace
{
//! Writes a PNG with libpng, row by row; `fill` makes row y.
template <class Fill>
bool writePng(const std::string& path, u32 width, u32 height, int depth, int colour, bool interlaced, Fill fill,
	std::size_t rowBytes)
{
	std::filesystem::create_directories(std::filesystem::path(path).parent_path());
	std::FILE* file = std::fopen(path.c_str(), "wb");
	if (!file)
		return false;
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png ? png_create_info_struct(png) : nullptr;
	// Built before setjmp, so an error jump from libpng passes over no constructor or destructor.
	std::vector<png_byte> row(rowBytes, 0);
	// libpng reports later errors by jumping back here. When either struct could not be made, the
	// first test succeeds and the jump buffer is not touched.
	if (!info || setjmp(png_jmpbuf(png)))
	{
		png_destroy_write_struct(&png, &info);
		std::fclose(file);
		return false;
	}
	png_init_io(png, file);
	png_set_IHDR(png, info, width, height, depth, colour, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
		PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_set_compression_level(png, 1);
	png_write_info(png, info);
	// Interlacing sends the whole picture once per pass and libpng picks the pixels it needs, so
	// `fill` must give the same row for the same y each time.
	const int passes = interlaced ? png_set_interlace_handling(png) : 1;
	for (int pass = 0; pass < passes; ++pass)
		for (u32 y = 0; y < height; ++y)
		{
			fill(y, row.data());
			png_write_row(png, row.data());
		}
	png_write_end(png, nullptr);
	png_destroy_write_struct(&png, &info);
	// Closing flushes the last bytes, so a disk that fills up only now still counts as a failure.
	return std::fclose(file) == 0;
}
} // namespace

bool TextureFiles::writeHalvesPng(const std::string& path, u32 width, u32 height, bool interlaced)
{
	auto fill = [width](u32, png_byte* row) {
		for (u32 x = 0; x < width; ++x)
		{
			// An odd width gives blue the extra column: of 5 columns, 2 are red and 3 blue.
			row[3 * x] = x < width / 2 ? 255 : 0;
			row[3 * x + 1] = 0;
			row[3 * x + 2] = x < width / 2 ? 0 : 255;
		}
	};
	return writePng(path, width, height, 8, PNG_COLOR_TYPE_RGB, interlaced, fill, 3 * std::size_t(width));
}

bool TextureFiles::writeBlackPng(const std::string& path, u32 width, u32 height)
{
	// The row starts zeroed, and 0 is black in grey, so there is nothing to fill in.
	auto fill = [](u32, png_byte*) {};
	// Eight pixels to a byte, rounded up: 9 pixels take 2 bytes.
	return writePng(path, width, height, 1, PNG_COLOR_TYPE_GRAY, false, fill, (width + 7) / 8);
}

bool TextureFiles::truncate(const std::string& path, std::size_t keep)
{
	std::error_code error;
	// A `keep` beyond the current size lengthens the file with zeros instead.
	std::filesystem::resize_file(path, keep, error);
	return !error;
}

bool TextureFiles::damage(const std::string& path, std::size_t offset, std::size_t count)
{
	// Opening for both reading and writing keeps the contents and fails when the file does not
	// exist.
	std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
	if (!file)
		return false;
	file.seekp(static_cast<std::streamoff>(offset));
	for (std::size_t i = 0; i < count; ++i)
		file.put(static_cast<char>(hash(static_cast<u32>(i)) & 0xFF));
	return static_cast<bool>(file);
}

std::size_t TextureFiles::fileSize(const std::string& path)
{
	std::error_code error;
	const auto size = std::filesystem::file_size(path, error);
	// 0 stands for an empty file as well as an unreadable one.
	return error ? 0 : static_cast<std::size_t>(size);
}
