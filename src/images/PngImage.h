#ifndef VTE_IMAGES_PNGIMAGE_H
#define VTE_IMAGES_PNGIMAGE_H

#include <irrlicht.h>

#include <cstddef>
#include <string>
#include <vector>

//! A PNG picture in memory, in one of two forms: 16-bit grey (a height map) or
//! 8-bit RGBA (a splat map). Reading converts any PNG to the form asked for: a
//! colour file becomes its luminance, 8 bits become 16 (white stays 65535),
//! grey gets three equal channels and an opaque alpha where it has none.
//!
//! A file to read is outside input: its size is decided from its header, checked
//! against the file's length, before anything is allocated for its pixels.
class PngImage
{
public:
	enum class Form
	{
		Grey16,
		Rgba8
	};

	//! No side may be longer, and none shorter: an image of one row or column
	//! gives no span to sample between.
	static constexpr irr::u32 MaxSide = 8192;
	static constexpr irr::u32 MinSide = 2;

	Form form = Form::Grey16;
	irr::u32 width = 0, height = 0;
	//! Grey16: one sample per pixel, row by row, top row first
	std::vector<irr::u16> grey;
	//! Rgba8: red, green, blue, alpha per pixel, row by row, top row first
	std::vector<irr::u8> rgba;

	static PngImage makeGrey16(irr::u32 width, irr::u32 height);
	static PngImage makeRgba8(irr::u32 width, irr::u32 height);

	//! Reads the file; false, with the reason for the designer in `error` ("it is
	//! empty", "it is not a PNG file"...), when it can't be used.
	static bool readFile(const std::string& path, Form form, PngImage& out, std::string& error);
	static bool readMemory(const irr::u8* data, std::size_t size, Form form, PngImage& out, std::string& error);

	//! The file's bytes in the image's own form.
	bool encode(std::vector<irr::u8>& bytes, std::string& error) const;
	//! Writes the file so that an old one is replaced only by a complete new one.
	bool writeFile(const std::string& path, std::string& error) const;
};

#endif
