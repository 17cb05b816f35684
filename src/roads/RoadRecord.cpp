/*
 * Moves one road record between the track file and plain members. Reading and writing go through
 * the same fields in the same order, so a field added on one side must be added on the other.
 * SplineRecord handles the middle part, and the road's own fields follow it only when roadPart is
 * set.
 */
#include "roads/RoadRecord.h"

#include "base/RecordReader.h"
#include "base/RecordWriter.h"
#include "roads/Road.h"

using namespace irr;

bool RoadRecord::read(RecordReader& in, bool withRoadPart)
{
	roadPart = withRoadPart;
	name = in.readCString(&nameCount);
	closed = in.readU8() != 0;
	detail = in.readF32();
	width = in.readF32();
	complete = in.ok() && spline.read(in);
	if (!complete || !roadPart)
		return complete;
	texRepeatU = in.readU32();
	texRepeatV = in.readU32();
	texOffsetU = in.readF32();
	texOffsetV = in.readF32();
	// Only the byte 1 announces a texture name, while closed takes every nonzero byte as true.
	hasTexture = in.readU8() == 1;
	if (hasTexture)
		texture = in.readCString();
	crossSectionCount = in.readU32();
	crossSection.clear();
	if (!in.ok())
		return complete = false;
	// Each point is two floats, 8 bytes. The product needs 64 bits: a count of 0x20000000 would
	// wrap to 0 in 32.
	if (crossSectionCount > Road::MaxCrossSectionPoints)
		return complete = in.skip(static_cast<u64>(crossSectionCount) * 8);
	if (static_cast<u64>(crossSectionCount) * 8 > in.remaining())
		return complete = false;
	crossSection.resize(crossSectionCount);
	for (core::vector2df& point : crossSection)
	{
		point.X = in.readF32();
		point.Y = in.readF32();
	}
	return complete = in.ok();
}

RoadRecord RoadRecord::from(io::IReadFile* file, bool withRoadPart)
{
	RoadRecord record;
	RecordReader in(file);
	record.read(in, withRoadPart);
	return record;
}

void RoadRecord::write(RecordWriter& out) const
{
	out.writeCString(name);
	out.writeU8(closed ? 1 : 0);
	out.writeF32(detail);
	out.writeF32(width);
	spline.write(out);
	if (!roadPart)
		return;
	out.writeU32(texRepeatU);
	out.writeU32(texRepeatV);
	out.writeF32(texOffsetU);
	out.writeF32(texOffsetV);
	out.writeU8(hasTexture ? 1 : 0);
	if (hasTexture)
		out.writeCString(texture);
	out.writeU32(static_cast<u32>(crossSection.size()));
	for (const core::vector2df& point : crossSection)
	{
		out.writeF32(point.X);
		out.writeF32(point.Y);
	}
}
