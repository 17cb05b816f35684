#include "track/DriveLineCourse.h"

#include "roads/Road.h"
#include "roads/Spline.h"
#include "track/RoadCentreLine.h"

#include <algorithm>
#include <cmath>

using namespace irr;

namespace
{
//! How much a spline through the places bends at each inner one, times the
//! spacing: the tangents the drive line's spline takes overshoot a bend by about
//! a sixteenth of that, so a sum well under 1 m keeps it within centimetres.
constexpr f32 MostBendTimesStep = 1.6f;

f32 acrossAt(const RoadCentreLine::Place& place)
{
	return place.leftReach + place.rightReach;
}

//! The largest turn between neighbouring chords of the places `step` apart.
f32 sharpestTurn(const RoadCentreLine& line, u32 intervals)
{
	const f32 step = line.length() / static_cast<f32>(intervals);
	f32 sharpest = 0.f;
	core::vector3df before = line.at(step).middle - line.at(0.f).middle;
	for (u32 i = 1; i < intervals; ++i)
	{
		const core::vector3df after = line.at(step * static_cast<f32>(i + 1)).middle - line.at(step * static_cast<f32>(i)).middle;
		const f32 lengths = before.getLength() * after.getLength();
		if (lengths > 0.f)
		{
			const f32 c = core::clamp(before.dotProduct(after) / lengths, -1.f, 1.f);
			sharpest = std::max(sharpest, std::acos(c));
		}
		before = after;
	}
	return sharpest;
}

//! The fewest even intervals whose bends the drive line's spline follows.
u32 intervalsFor(const RoadCentreLine& line)
{
	const f32 length = line.length();
	f32 step = DriveLineCourse::LongestStep;
	for (;;)
	{
		// a drive line holds no more points than a spline may store
		const f32 wanted = std::ceil(length / step);
		if (!(wanted < static_cast<f32>(Spline::MaxStoredPoints)))
			return Spline::MaxStoredPoints;
		const u32 intervals = std::max(1u, static_cast<u32>(wanted));
		const f32 even = length / static_cast<f32>(intervals);
		if (even <= DriveLineCourse::ShortestStep || sharpestTurn(line, intervals) * even <= MostBendTimesStep)
			return intervals;
		step /= 2.f;
	}
}
} // namespace

f32 DriveLineCourse::widthFor(f32 roadWidth)
{
	const f32 width = roadWidth - 2.f * EdgeMargin;
	// a NaN width falls to the least, like a narrow road; a track file reads no
	// wider drive line back
	return width > MinWidth ? std::min(width, MaxWidth) : MinWidth;
}

f32 DriveLineCourse::widthOf(const Road& road)
{
	return widthFor(acrossAt(RoadCentreLine(road).at(0.f)));
}

std::vector<DriveLineCourse::Point> DriveLineCourse::alongRoad(const Road& road)
{
	std::vector<Point> points;
	const RoadCentreLine line(road);
	const f32 length = line.length();
	if (!(length > 0.f) || !std::isfinite(length))
		return points;
	const u32 intervals = intervalsFor(line);
	points.reserve(intervals + 1);
	for (u32 i = 0; i <= intervals; ++i)
	{
		// the last place exactly at the end, whatever the rounding of the steps
		const f32 along = i == intervals ? length : length * static_cast<f32>(i) / static_cast<f32>(intervals);
		const RoadCentreLine::Place place = line.at(along);
		Point point;
		point.position = place.middle;
		point.normal = place.up;
		point.width = widthFor(acrossAt(place));
		points.push_back(point);
	}
	return points;
}
