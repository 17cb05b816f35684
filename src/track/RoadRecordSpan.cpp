#include "track/RoadRecordSpan.h"

using namespace irr;

namespace
{
//! Walks the record's fields without keeping them, in 64-bit arithmetic so that no
//! count can wrap a position.
class Walk
{
public:
	Walk(long start, long size) : Pos(start), Size(size) {}

	bool skip(u64 bytes)
	{
		if (!Ok || bytes > static_cast<u64>(Size - Pos))
			return Ok = false;
		Pos += static_cast<long>(bytes);
		return true;
	}
	//! A little-endian count of `bytes` bytes.
	u64 count(io::IReadFile* file, u32 bytes)
	{
		u8 b[4] = {};
		if (!Ok || !file->seek(Pos) || file->read(b, static_cast<s32>(bytes)) != static_cast<s32>(bytes))
		{
			Ok = false;
			return 0;
		}
		Pos += bytes;
		return u64(b[0]) | u64(b[1]) << 8 | u64(b[2]) << 16 | u64(b[3]) << 24;
	}

	long Pos;
	long Size;
	bool Ok = true;
};

const u64 ControlPointBytes = 112;
} // namespace

long RoadRecordSpan::end(io::IReadFile* file, bool driveLine, u64* points)
{
	const long start = file->getPos();
	Walk w(start, file->getSize());
	w.skip(w.count(file, 1)); // node name
	w.skip(1 + 4 + 4); // closed, detail, width
	w.skip(2 * w.count(file, 1)); // spline type
	const u64 pointCount = w.count(file, 4);
	if (points)
		*points = pointCount;
	w.skip(ControlPointBytes * pointCount);
	if (!driveLine)
	{
		w.skip(16); // texture repeat and offset
		if (w.count(file, 1) == 1)
			w.skip(w.count(file, 1)); // texture name
		w.skip(8 * w.count(file, 4)); // cross-section points
	}
	file->seek(start);
	return w.Ok ? w.Pos : -1;
}
