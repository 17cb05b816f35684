#ifndef VTE_TRACK_MEMORYWRITEFILE_H
#define VTE_TRACK_MEMORYWRITEFILE_H

#include <irrlicht.h>

#include <string>

//! The engine's writable-file interface over a growing byte string, seekable back
//! and forth: a mesh writer that patches sizes afterwards writes here first, so
//! that the file on disk can then be written (and checked) in one go.
class MemoryWriteFile : public irr::io::IWriteFile
{
public:
	explicit MemoryWriteFile(const irr::io::path& name) : Name(name) {}

	irr::s32 write(const void* buffer, irr::u32 sizeToWrite) override;
	bool seek(long finalPos, bool relativeMovement = false) override;
	long getPos() const override { return static_cast<long>(Position); }
	const irr::io::path& getFileName() const override { return Name; }

	const std::string& bytes() const { return Bytes; }

private:
	irr::io::path Name;
	std::string Bytes;
	size_t Position = 0;
};

#endif
