#ifndef VTE_BASE_RECORDREADER_H
#define VTE_BASE_RECORDREADER_H

#include <irrlicht.h>

//! Reads the little-endian fields of a track file record. A short read makes the
//! reader fail for good: every later read returns zeros, so a caller checks `ok`
//! once after a group of fields instead of after each one.
class RecordReader
{
public:
	//! The longest counted string a record may hold, terminator included.
	static constexpr irr::u32 MaxStringCount = 200;

	explicit RecordReader(irr::io::IReadFile* file) : File(file) {}

	irr::u8 readU8();
	irr::u32 readU32();
	irr::f32 readF32();
	irr::core::vector3df readVec3();
	//! A counted 8-bit string; the count byte is `*count` when asked for. The text
	//! ends at the first zero.
	irr::core::stringc readCString(irr::u8* count = nullptr);
	//! A texture reference: a counted name of which only the part after the last
	//! "/" or "\\" is kept, so a file can't lead the lookup out of the data folders.
	//! A count outside 1 to `MaxStringCount` is reported on the error stream and gives
	//! no name; only a short read fails. `asWritten`, when given, receives the name
	//! as the file holds it, so that a caller can tell what it did not use.
	irr::core::stringc readTextureName(irr::core::stringc* asWritten = nullptr);
	//! A counted UTF-16 string, ending at the first zero unit.
	irr::core::stringw readWString(irr::u8* count = nullptr);
	//! Fills the buffer or fails.
	bool readBytes(void* buffer, irr::u32 size);
	//! `count` floats in one read.
	bool readF32s(irr::f32* values, irr::u32 count);
	//! Steps over bytes that are not kept; fails when the file holds fewer.
	bool skip(irr::u64 size);

	//! Bytes left in the file; lets a reader refuse a count the file cannot hold
	//! before allocating for it.
	irr::u32 remaining() const;

	bool ok() const { return Ok; }
	void fail() { Ok = false; }

private:
	irr::io::IReadFile* File;
	bool Ok = true;
};

#endif
