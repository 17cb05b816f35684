/*
 * Every write lands at one shared cursor in a growing byte string, and seeking moves that cursor
 * only within the bytes already held.
 */
#include "track/MemoryWriteFile.h"

#include <cstring>

using namespace irr;

s32 MemoryWriteFile::write(const void* buffer, u32 sizeToWrite)
{
	// The byte count is returned as an s32, which can't hold more than this.
	if (sizeToWrite > 0x7fffffffu)
		return -1;
	// most writes go on the end: appended, without filling the new bytes first
	if (Position == Bytes.size())
		Bytes.append(static_cast<const char*>(buffer), sizeToWrite);
	else
	{
		// Writing 4 bytes at position 8 of 10 grows the string to 12.
		if (Position + sizeToWrite > Bytes.size())
			Bytes.resize(Position + sizeToWrite);
		std::memcpy(&Bytes[Position], buffer, sizeToWrite);
	}
	Position += sizeToWrite;
	return static_cast<s32>(sizeToWrite);
}

bool MemoryWriteFile::seek(long finalPos, bool relativeMovement)
{
	const long target = relativeMovement ? static_cast<long>(Position) + finalPos : finalPos;
	// The end itself is a valid target, so the next write there appends.
	if (target < 0 || static_cast<size_t>(target) > Bytes.size())
		return false;
	Position = static_cast<size_t>(target);
	return true;
}
