/*
 * Writes record values in little-endian order whatever the host's, through one function that turns
 * a short write or a null file into a cleared `Ok`, which later writes leave cleared.
 */
#include "roads/RecordWriter.h"

#include <cstring>

using namespace irr;

void RecordWriter::writeBytes(const void* data, u32 size)
{
	if (!File || File->write(data, size) != static_cast<s32>(size))
		Ok = false;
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
	// Capped at 254 so that the count with its terminator, at most 255, fits the length byte.
	const u32 length = core::min_(text.size(), 254u);
	writeU8(static_cast<u8>(length + 1));
	writeBytes(text.c_str(), length);
	writeU8(0);
}

void RecordWriter::writeWString(const core::stringw& text)
{
	const u32 length = core::min_(text.size(), 254u);
	writeU8(static_cast<u8>(length + 1));
	for (u32 i = 0; i <= length; ++i)
	{
		// Each character is cut to 16 bits; the last pass, at i == length, writes the zero
		// terminator.
		const u32 unit = i < length ? static_cast<u32>(text[i]) & 0xFFFF : 0;
		const u8 b[2] = {u8(unit), u8(unit >> 8)};
		writeBytes(b, 2);
	}
}
