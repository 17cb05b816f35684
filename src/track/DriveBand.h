#ifndef VTE_TRACK_DRIVEBAND_H
#define VTE_TRACK_DRIVEBAND_H

#include "track/RoadCentreLine.h"

#include <irrlicht.h>

#include <utility>
#include <vector>

class Road;

//! The karts' band over a stretch of a road, as the drive line lies on a road it
//! follows (`DriveLineCourse`): along the road's middle, on its top, as wide as
//! that course's rule makes it. A shortcut's quads are cut from it.
class DriveBand
{
public:
	//! One edge across the band: `left` on the road's left side, seen from above
	//! facing along it.
	struct Edge
	{
		irr::core::vector3df left, right;
	};

	explicit DriveBand(const Road& road) : line(road) {}
	//! Over a centre line measured already: measuring one is most of the cost.
	explicit DriveBand(RoadCentreLine line) : line(std::move(line)) {}

	irr::f32 length() const { return line.length(); }
	//! The edge at `distance` along the road's centre line.
	Edge edgeAt(irr::f32 distance) const;
	//! Edges from `from` to `to`, `count` + 1 of them (at least two), evenly apart.
	std::vector<Edge> edges(irr::f32 from, irr::f32 to, irr::u32 count) const;
	//! The centre line's point at `distance`.
	irr::core::vector3df centreAt(irr::f32 distance) const { return line.at(distance).centre; }

private:
	RoadCentreLine line;
};

#endif
