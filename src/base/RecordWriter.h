#ifndef VTE_BASE_RECORDWRITER_H
#define VTE_BASE_RECORDWRITER_H

#include <irrlicht.h>

#include <vector>

//! Writes the little-endian fields of a track file record. Write errors are
//! remembered, so the caller can check `ok` once at the end.
class RecordWriter
{
public:
	explicit RecordWriter(irr::io::IWriteFile* file) : File(file) {}

	void writeU8(irr::u8 v);
	void writeU32(irr::u32 v);
	void writeF32(irr::f32 v);
	void writeVec3(const irr::core::vector3df& v);
	//! The count byte (length plus the terminator), then the text and its zero.
	//! Longer texts are cut to fit the count byte.
	void writeCString(const irr::core::stringc& text);
	//! The text as UTF-16 code units: characters beyond 16 bits take two.
	void writeWString(const irr::core::stringw& text);
	void writeBytes(const void* data, irr::u32 size);
	//! `count` floats in one write.
	void writeF32s(const irr::f32* values, irr::u32 count);

	bool ok() const { return Ok; }

	//! The UTF-16 code units of a wide text, without a terminator.
	static std::vector<irr::u16> utf16(const irr::core::stringw& text);

private:
	irr::io::IWriteFile* File;
	bool Ok = true;
};

#endif
