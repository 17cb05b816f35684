#ifndef VTE_IMAGES_IMAGECHECK_H
#define VTE_IMAGES_IMAGECHECK_H

#include <irrlicht.h>

#include <cstddef>
#include <string>

//! What the first bytes of a texture file say it is, and what the engine's image
//! loaders may safely be given. A texture folder is outside input: a file's name
//! proves nothing about its content.
class ImageCheck
{
public:
	enum Kind
	{
		Unknown,
		Png,
		Jpeg,
		Bmp
	};

	//! No side may be longer: beyond it a texture costs more than a designer's
	//! machine can spare, and a header claiming it is more likely damage or a bomb.
	static constexpr irr::u32 MaxSide = 8192;
	//! The first bytes `kindOf` and `bmpLayout` look at.
	static constexpr std::size_t HeadSize = 54;

	static Kind kindOf(const irr::u8* head, std::size_t size);

	//! An uncompressed BMP as the engine's loader reads it: every field that loader
	//! trusts is checked against the file's size before it may see the file.
	struct BmpLayout
	{
		irr::u32 width = 0, height = 0, bitsPerPixel = 0;
		irr::u32 dataOffset = 0;
		//! one row in the file, padded to four bytes
		irr::u32 rowBytes = 0;
		//! where the palette starts and how many 4-byte entries it has
		irr::u32 paletteOffset = 0, paletteEntries = 0;
	};
	//! False, with the reason, when the engine's loader must not see the file.
	static bool bmpLayout(const irr::u8* head, std::size_t headSize, irr::u64 fileSize, BmpLayout& layout,
		std::string& error);

	//! False, with the reason, for sides of 0 or beyond `MaxSide`.
	static bool sidesFit(irr::u64 width, irr::u64 height, std::string& error);
};

#endif
