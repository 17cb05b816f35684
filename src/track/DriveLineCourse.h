#ifndef VTE_TRACK_DRIVELINECOURSE_H
#define VTE_TRACK_DRIVELINECOURSE_H

#include <irrlicht.h>

#include <vector>

class Road;

//! The course the karts' quads take over a road: points along the road's middle,
//! on its top, and the width they get there. "Attach to DriveLine" lays the drive
//! line along it; quads of a branch follow the same rule.
class DriveLineCourse
{
public:
	//! Kept clear of each edge, so that the karts' path stays on the road.
	static constexpr irr::f32 EdgeMargin = 1.f;
	//! Narrower than this, the start grid's karts stand off the quads.
	static constexpr irr::f32 MinWidth = 2.f;
	static constexpr irr::f32 MaxWidth = 200.f;
	//! Points never stand further apart than this, nor closer than `ShortestStep`.
	static constexpr irr::f32 LongestStep = 8.f;
	static constexpr irr::f32 ShortestStep = 1.f;

	struct Point
	{
		irr::core::vector3df position;
		irr::core::vector3df normal;
		//! the drive line's width here, in metres
		irr::f32 width = MinWidth;
	};

	//! The drive line's width over a road this wide across.
	static irr::f32 widthFor(irr::f32 roadWidth);

	//! The points from the road's start to its end (a closed road's through its
	//! closing stretch back to its start), evenly spaced, close enough that a
	//! spline through them stays within a few centimetres of the middle. Empty for a
	//! road of fewer than two points.
	static std::vector<Point> alongRoad(const Road& road);
	//! The drive line's width for the whole road: that of its first place.
	static irr::f32 widthOf(const Road& road);
};

#endif
