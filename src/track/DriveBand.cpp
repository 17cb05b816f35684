/*
 * Cuts cross edges from a road's centre line, each centred on the road's middle.
 */
#include "track/DriveBand.h"

#include "track/DriveLineCourse.h"

using namespace irr;

DriveBand::Edge DriveBand::edgeAt(f32 distance) const
{
	const RoadCentreLine::Place place = line.at(distance);
	const f32 half = DriveLineCourse::widthFor(place.leftReach + place.rightReach) / 2.f;
	return Edge{place.middle + place.side * half, place.middle - place.side * half};
}

std::vector<DriveBand::Edge> DriveBand::edges(f32 from, f32 to, u32 count) const
{
	std::vector<Edge> out;
	// At least one interval, so the division below holds: 10 to 20 with `count` 4 gives 10, 12.5,
	// 15, 17.5, 20.
	count = core::max_(count, 1u);
	out.reserve(count + 1);
	for (u32 k = 0; k <= count; ++k)
		out.push_back(edgeAt(from + (to - from) * static_cast<f32>(k) / static_cast<f32>(count)));
	return out;
}
