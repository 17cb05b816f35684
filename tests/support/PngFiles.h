#ifndef VTE_TESTS_PNGFILES_H
#define VTE_TESTS_PNGFILES_H

#include <irrlicht.h>
#include <png.h>

#include <string>
#include <vector>

//! PNG files of every kind libpng writes, made by libpng itself, for the tests of
//! what reads them; and a way to damage one.
namespace png_files
{
//! A whole file; `samples` as the file stores them, row after row (16-bit samples
//! big-endian, palette pictures one index a byte).
std::string pngBytes(irr::u32 width, irr::u32 height, int depth, int colour, const std::vector<irr::u8>& samples,
	bool interlaced = false, const std::vector<png_color>& palette = {});

//! The file with its header's width and height replaced and the header's checksum made good again.
std::string withSides(std::string file, irr::u32 width, irr::u32 height);
} // namespace png_files

#endif
