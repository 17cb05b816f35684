/*
 * Turns numbers, vectors and texts into little-endian bytes for the open file. Each write ends in
 * writeBytes, which clears the shared Ok flag on a short write; nothing sets it again, so one
 * check after the last field covers the whole record.
 */
#include "base/RecordWriter.h"

#include <cstring>

#if __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the track file is little-endian and its float arrays are written in memory order"
#endif

using namespace irr;

void RecordWriter::writeBytes(const void* data, u32 size)
{
	// A null file counts as a failed write.
	if (!File || File->write(data, size) != static_cast<s32>(size))
		Ok = false;
}

void RecordWriter::writeF32s(const f32* values, u32 count)
{
	writeBytes(values, count * 4);
}

void RecordWriter::writeU8(u8 v)
{
	writeBytes(&v, 1);
}

void RecordWriter::writeU32(u32 v)
{
	const u8 b[4] = {u8(v), u8(v >> 8), u8(v >> 16), u8(v >> 24)};
	writeBytes(b, 4);
}

void RecordWriter::writeF32(f32 v)
{
	u32 bits;
	std::memcpy(&bits, &v, 4);
	writeU32(bits);
}

void RecordWriter::writeVec3(const core::vector3df& v)
{
	writeF32(v.X);
	writeF32(v.Y);
	writeF32(v.Z);
}

void RecordWriter::writeCString(const core::stringc& text)
{
	// The count byte includes the terminator: 254 + 1 = 255 still fits, while 256 would wrap to 0.
	const u32 length = core::min_(text.size(), 254u);
	writeU8(static_cast<u8>(length + 1));
	writeBytes(text.c_str(), length);
	writeU8(0);
}

std::vector<u16> RecordWriter::utf16(const core::stringw& text)
{
	std::vector<u16> units;
	for (u32 i = 0; i < text.size(); ++i)
	{
		const u32 c = static_cast<u32>(text[i]);
		if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
			units.push_back(0xFFFD); // not a character: the replacement sign stands in
		else if (c > 0xFFFF)
		{
			// U+1F600 leaves 0xF600 after the subtraction, giving 0xD800 + 0x3D = 0xD83D and then
			// 0xDC00 + 0x200 = 0xDE00.
			units.push_back(static_cast<u16>(0xD800 + ((c - 0x10000) >> 10)));
			units.push_back(static_cast<u16>(0xDC00 + ((c - 0x10000) & 0x3FF)));
		}
		else
			units.push_back(static_cast<u16>(c));
	}
	return units;
}

void RecordWriter::writeWString(const core::stringw& text)
{
	std::vector<u16> units = utf16(text);
	// the count is one byte: cut the text, but never between the halves of a pair
	if (units.size() > 254)
	{
		units.resize(254);
		// A high half at the end has lost its partner to the cut, so it goes too.
		if (units.back() >= 0xD800 && units.back() <= 0xDBFF)
			units.pop_back();
	}
	units.push_back(0);
	writeU8(static_cast<u8>(units.size()));
	for (u16 unit : units)
	{
		const u8 b[2] = {u8(unit), u8(unit >> 8)};
		writeBytes(b, 2);
	}
}
