/*
 * Takes fixed-size fields and counted strings off a file in the order the caller asks for them.
 * The single-value and string readers all end up in readBytes, where a shared success flag goes
 * false on a short read and stays so. Counts are checked against the bytes left before bulk reads
 * and skips.
 */
#include "base/RecordReader.h"

#include "base/TextureName.h"

#include <cstring>
#include <iostream>

#if __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the track file is little-endian and its float arrays are read in memory order"
#endif

using namespace irr;

bool RecordReader::readBytes(void* buffer, u32 size)
{
	// The size test comes after the flag, so a failed reader no longer touches the file; a partial
	// read is zeroed whole.
	if (Ok && (!File || File->read(buffer, size) != static_cast<s32>(size)))
		Ok = false;
	if (!Ok)
		std::memset(buffer, 0, size);
	return Ok;
}

bool RecordReader::readF32s(f32* values, u32 count)
{
	// Multiplied in 64 bits: 0x40000001 floats would wrap to 4 bytes in 32.
	if (static_cast<u64>(count) * 4 > remaining())
	{
		Ok = false;
		std::memset(values, 0, static_cast<std::size_t>(count) * 4);
		return false;
	}
	return readBytes(values, count * 4);
}

bool RecordReader::skip(u64 size)
{
	if (Ok && (size > remaining() || !File->seek(static_cast<long>(size), true)))
		Ok = false;
	return Ok;
}

u8 RecordReader::readU8()
{
	u8 v = 0;
	readBytes(&v, 1);
	return v;
}

u32 RecordReader::readU32()
{
	u8 b[4];
	readBytes(b, 4);
	return u32(b[0]) | u32(b[1]) << 8 | u32(b[2]) << 16 | u32(b[3]) << 24;
}

f32 RecordReader::readF32()
{
	const u32 bits = readU32();
	f32 v;
	std::memcpy(&v, &bits, 4);
	return v;
}

core::vector3df RecordReader::readVec3()
{
	// Separate statements fix the order x, y, z; constructor arguments may be evaluated in any
	// order.
	const f32 x = readF32();
	const f32 y = readF32();
	const f32 z = readF32();
	return core::vector3df(x, y, z);
}

core::stringc RecordReader::readCString(u8* count)
{
	const u8 n = readU8();
	if (count)
		*count = n;
	char text[256];
	readBytes(text, n);
	text[n] = 0;
	return core::stringc(text);
}

core::stringc RecordReader::readTextureName(core::stringc* asWritten)
{
	u8 n = 0;
	const core::stringc name = readCString(&n);
	if (asWritten)
		*asWritten = Ok ? name : core::stringc();
	if (!Ok)
		return "";
	// The counted bytes are already consumed, so the next field still starts in the right place.
	if (n < 1 || n > MaxStringCount)
	{
		std::cerr << "File loading failed:" << " File contains invalid string size.\n";
		return "";
	}
	return fileTextureName(name);
}

core::stringw RecordReader::readWString(u8* count)
{
	const u8 n = readU8();
	if (count)
		*count = n;
	u16 units[256];
	// Reads all n units, even those after a zero, to stay aligned with the record.
	for (u32 i = 0; i < n; ++i)
	{
		u8 b[2] = {0, 0};
		readBytes(b, 2);
		units[i] = static_cast<u16>(b[0] | b[1] << 8);
	}
	// UTF-16 to wide characters, up to the first zero; a lone half of a pair is no character
	wchar_t text[256];
	u32 length = 0;
	for (u32 i = 0; i < n && units[i] != 0; ++i)
	{
		const u32 u = units[i];
		const bool high = u >= 0xD800 && u <= 0xDBFF, low = u >= 0xDC00 && u <= 0xDFFF;
		if (high && i + 1 < n && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
		{
			// For example, 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
			text[length++] = static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
			++i;
		}
		else
			text[length++] = static_cast<wchar_t>(high || low ? 0xFFFD : u);
	}
	text[length] = 0;
	return core::stringw(text);
}

u32 RecordReader::remaining() const
{
	if (!Ok || !File)
		return 0;
	const long left = File->getSize() - File->getPos();
	return left > 0 ? static_cast<u32>(left) : 0;
}
