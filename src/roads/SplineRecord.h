#ifndef VTE_ROADS_SPLINERECORD_H
#define VTE_ROADS_SPLINERECORD_H

#include <irrlicht.h>

#include <vector>

class RecordReader;
class RecordWriter;

//! The spline part of a road record as the track file stores it: the type name, the
//! point count and, per control point, the position, rotation and scale of its three
//! markers (node, normal, width) and its parameter t.
class SplineRecord
{
public:
	//! One stored control point: `markers[m]` holds position, rotation and scale of
	//! marker m.
	struct Point
	{
		irr::core::vector3df markers[3][3];
		irr::f32 t = 0.f;
	};
	static constexpr irr::u32 PointBytes = 9 * 12 + 4;

	//! Reads the whole spline record.
	bool read(RecordReader& in);
	//! Reads what follows the type name. Points past the spline's limit are stepped
	//! over, not kept, so a record's end is found whatever its count; false only when
	//! the record runs past the end of the file.
	bool readPoints(RecordReader& in);
	void write(RecordWriter& out) const;

	irr::core::stringw type;
	//! As stored; `points` holds them all unless the count is past the spline's limit.
	irr::u32 count = 0;
	std::vector<Point> points;
};

#endif
