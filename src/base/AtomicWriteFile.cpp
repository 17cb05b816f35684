/*
 * Passes the engine's sequential writes on to an `AtomicFile` and counts the position itself,
 * advancing it only for writes that succeeded.
 */
#include "base/AtomicWriteFile.h"

using namespace irr;

s32 AtomicWriteFile::write(const void* buffer, u32 sizeToWrite)
{
	if (!File.write(buffer, sizeToWrite))
		return 0;
	Position += static_cast<long>(sizeToWrite);
	return static_cast<s32>(sizeToWrite);
}

bool AtomicWriteFile::seek(long finalPos, bool relativeMovement)
{
	const long target = relativeMovement ? Position + finalPos : finalPos;
	return target == Position;
}
