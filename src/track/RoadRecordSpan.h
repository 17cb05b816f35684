#ifndef VTE_TRACK_ROADRECORDSPAN_H
#define VTE_TRACK_ROADRECORDSPAN_H

#include <irrlicht.h>

//! Where a road record of the track file ends, found from its counts alone before
//! the road reads it. A road whose values fail the road's checks stops reading part
//! way; the loader then goes on from this end, so one bad road is skipped whole and
//! the records after it are read from their own start.
class RoadRecordSpan
{
public:
	//! The position just after the record that starts at the file's position (the
	//! drive line's record ends after its spline), or -1 when the record runs past
	//! the end of the file. The file is left where it was. `points`, when given, gets
	//! the record's control-point count.
	static long end(irr::io::IReadFile* file, bool driveLine, irr::u64* points = nullptr);
};

#endif
