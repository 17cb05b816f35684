#include "images/ImageCheck.h"

#include <cstring>

using namespace irr;

namespace
{
u32 le32(const u8* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<u32>(p[3]) << 24); }
u32 le16(const u8* p) { return p[0] | (p[1] << 8); }
} // namespace

ImageCheck::Kind ImageCheck::kindOf(const u8* head, std::size_t size)
{
	static const u8 pngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
	if (size >= 8 && std::memcmp(head, pngSignature, 8) == 0)
		return Png;
	if (size >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
		return Jpeg;
	if (size >= 2 && head[0] == 'B' && head[1] == 'M')
		return Bmp;
	return Unknown;
}

bool ImageCheck::sidesFit(u64 width, u64 height, std::string& error)
{
	if (width == 0 || height == 0)
	{
		error = "it has no pixels";
		return false;
	}
	if (width > MaxSide || height > MaxSide)
	{
		error = "it is " + std::to_string(width) + " x " + std::to_string(height)
			+ " pixels, more than " + std::to_string(MaxSide) + " on a side";
		return false;
	}
	return true;
}

bool ImageCheck::bmpLayout(const u8* head, std::size_t headSize, u64 fileSize, BmpLayout& layout,
	std::string& error)
{
	if (headSize < HeadSize || fileSize < HeadSize || kindOf(head, headSize) != Bmp)
	{
		error = "its BMP header is cut short";
		return false;
	}
	const u32 dataOffset = le32(head + 10);
	const u32 infoSize = le32(head + 14);
	const s32 width = static_cast<s32>(le32(head + 18));
	const s32 height = static_cast<s32>(le32(head + 22));
	const u32 bits = le16(head + 28);
	const u32 compression = le32(head + 30);
	const u32 dataSizeField = le32(head + 34);
	// the engine's loader reads a 40-byte header and nothing else; top-down rows
	// (a negative height) and compressed data it gets wrong
	if (infoSize != 40)
	{
		error = "its BMP header is of an unsupported version";
		return false;
	}
	if (width <= 0 || height <= 0)
	{
		error = "its BMP size is not positive";
		return false;
	}
	if (!sidesFit(static_cast<u64>(width), static_cast<u64>(height), error))
		return false;
	if (compression != 0)
	{
		error = "its BMP data are compressed";
		return false;
	}
	if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
	{
		error = "its BMP pixel format is unsupported";
		return false;
	}
	// the loader steps its 16-bit rows by the padding counted in pixels, not bytes:
	// a row of odd width reads two bytes too far each row and runs off its buffer
	if (bits == 16 && width % 2 != 0)
	{
		error = "its 16-bit BMP rows are of odd width";
		return false;
	}
	layout.width = static_cast<u32>(width);
	layout.height = static_cast<u32>(height);
	layout.bitsPerPixel = bits;
	layout.dataOffset = dataOffset;
	const u64 rowBits = static_cast<u64>(layout.width) * bits;
	layout.rowBytes = static_cast<u32>(((rowBits + 31) / 32) * 4);
	layout.paletteOffset = static_cast<u32>(HeadSize);
	layout.paletteEntries = dataOffset >= HeadSize ? (dataOffset - static_cast<u32>(HeadSize)) / 4 : 0;
	// the loader looks palette entries up by the pixels' values without a bound
	const u32 needed = (bits == 4 || bits == 8) ? (1u << bits) : 0;
	if (layout.paletteEntries < needed)
	{
		error = "its BMP palette is too short";
		return false;
	}
	const u64 dataSize = static_cast<u64>(layout.rowBytes) * layout.height;
	if (dataOffset < HeadSize || static_cast<u64>(dataOffset) + dataSize > fileSize)
	{
		error = "its BMP pixels are cut short";
		return false;
	}
	// the loader allocates what the header's data size says and converts
	// width x height pixels out of it
	const u64 paddedField = dataSizeField + (4 - dataSizeField % 4) % 4;
	if (dataSizeField != 0 && (paddedField < dataSize || paddedField > fileSize - dataOffset + 3))
	{
		error = "its BMP data size doesn't match its pixels";
		return false;
	}
	return true;
}
