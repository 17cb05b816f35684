/*
 * Reads and writes the spline part of a record in one fixed order: type name, count, then nine
 * vectors and t for each point. write takes the count from points, not from the count member.
 */
#include "roads/SplineRecord.h"

#include "base/RecordReader.h"
#include "base/RecordWriter.h"
#include "roads/Spline.h"

using namespace irr;

bool SplineRecord::read(RecordReader& in)
{
	type = in.readWString();
	return in.ok() && readPoints(in);
}

bool SplineRecord::readPoints(RecordReader& in)
{
	count = in.readU32();
	points.clear();
	if (!in.ok())
		return false;
	// A count of 3001 skips 3001 * 112 = 336112 bytes and stays in count, by which Spline::load
	// refuses it.
	if (count > Spline::MaxStoredPoints)
		return in.skip(static_cast<u64>(count) * PointBytes);
	// a count the file cannot hold is refused before anything is made for it
	if (static_cast<u64>(count) * PointBytes > in.remaining())
	{
		in.fail();
		return false;
	}
	points.resize(count);
	for (Point& point : points)
	{
		for (auto& marker : point.markers)
			for (core::vector3df& v : marker)
				v = in.readVec3();
		point.t = in.readF32();
	}
	return in.ok();
}

void SplineRecord::write(RecordWriter& out) const
{
	out.writeWString(type);
	out.writeU32(static_cast<u32>(points.size()));
	for (const Point& point : points)
	{
		for (const auto& marker : point.markers)
			for (const core::vector3df& v : marker)
				out.writeVec3(v);
		out.writeF32(point.t);
	}
}
