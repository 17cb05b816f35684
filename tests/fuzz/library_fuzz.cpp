// Reading an object file of the library from whatever bytes a damaged disk holds.
#include "gui/LibraryObject.h"

#include "FuzzDevice.h"

#include <cstdint>
#include <string>

using namespace irr;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
	io::IFileSystem* fs = fuzzDevice()->getFileSystem();
	io::IReadFile* file = fs->createMemoryReadFile(const_cast<std::uint8_t*>(data), static_cast<s32>(size), "object.xml", false);
	std::string why;
	const LibraryObject object = LibraryObject::read(file, &why);
	file->drop();
	if (!object.valid)
		return 0;
	// what the panel does with a read object: search it and show its pictures' paths
	object.matches(object.name);
	for (const core::stringw& tag : object.tags)
		object.matches(tag + L"x");
	if (!LibraryObject::isContained(object.img))
		__builtin_trap();
	return 0;
}
