#ifndef VTE_BASE_ATOMICWRITEFILE_H
#define VTE_BASE_ATOMICWRITEFILE_H

#include "base/AtomicFile.h"

#include <irrlicht.h>

//! The engine's writable-file interface over an `AtomicFile`, so that the records
//! which write themselves to an engine file can be saved without risking the old
//! file: nothing replaces it until `commit` succeeds. Writes are sequential; seeking
//! anywhere but the current end fails.
class AtomicWriteFile : public irr::io::IWriteFile
{
public:
	explicit AtomicWriteFile(const irr::io::path& path) : File(path.c_str()), Name(path) {}

	irr::s32 write(const void* buffer, irr::u32 sizeToWrite) override;
	bool seek(long finalPos, bool relativeMovement = false) override;
	long getPos() const override { return Position; }
	const irr::io::path& getFileName() const override { return Name; }

	//! False, with the old file intact, when any write failed or the file can't be replaced.
	bool commit() { return File.commit(); }
	bool ok() const { return File.ok(); }
	const std::string& error() const { return File.error(); }
	const std::string& reason() const { return File.reason(); }

private:
	AtomicFile File;
	irr::io::path Name;
	long Position = 0;
};

#endif
