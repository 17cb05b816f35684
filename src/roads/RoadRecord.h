#ifndef VTE_ROADS_ROADRECORD_H
#define VTE_ROADS_ROADRECORD_H

#include "roads/SplineRecord.h"

#include <irrlicht.h>

#include <vector>

class RecordReader;
class RecordWriter;

//! One road record of the track file, field by field in file order: the one place
//! that knows the record's layout. The roads and the drive line fill one to save
//! themselves and are built from one when loaded; the track reads every record of a
//! file first, to know what the roads would cost before building any.
//!
//! Reading checks only that the record fits in the file: its counts alone decide
//! where it ends, so a road whose values fail the road's checks is still read to its
//! end and the records after it are read from their own start.
class RoadRecord
{
public:
	//! Reads the record at the reader's position; `roadPart` is false for the drive
	//! line, whose record ends after its spline. False when the record runs past the
	//! end of the file.
	bool read(RecordReader& in, bool roadPart);
	//! A record read from the file's position; `complete` says whether it fitted.
	static RoadRecord from(irr::io::IReadFile* file, bool roadPart);
	void write(RecordWriter& out) const;

	//! the node name and its count byte (length plus terminator)
	irr::core::stringc name;
	irr::u8 nameCount = 0;
	bool closed = false;
	irr::f32 detail = 0.25f;
	irr::f32 width = 16.f;
	SplineRecord spline;

	//! What follows the spline in a road's record, and not in the drive line's.
	bool roadPart = false;
	irr::u32 texRepeatU = 1;
	irr::u32 texRepeatV = 10;
	irr::f32 texOffsetU = 0.f;
	irr::f32 texOffsetV = 0.f;
	bool hasTexture = false;
	irr::core::stringc texture;
	//! As stored; `crossSection` holds the points unless the count is past the road's limit.
	irr::u32 crossSectionCount = 0;
	std::vector<irr::core::vector2df> crossSection;

	//! False when the record ran past the end of the file.
	bool complete = true;
};

#endif
