#ifndef VTE_TRACK_ROADFOOTPRINTS_H
#define VTE_TRACK_ROADFOOTPRINTS_H

#include <irrlicht.h>

#include <array>
#include <unordered_map>
#include <vector>

class DriveLine;
class Road;

//! The ground the roads and the drive line cover, seen from above: their triangles
//! flattened onto the ground plane (x, z) and filed in square cells, so that a
//! question about a small area looks at the few triangles near it only.
class RoadFootprints
{
public:
	//! The side of a cell in world units.
	static constexpr irr::f32 CellSize = 8.f;
	//! A convex outline on the ground: its corners in order, as (x, z).
	using Outline = std::array<irr::core::vector2df, 4>;

	void addRoad(const Road& road);
	//! The drive line's quads.
	void addDriveLine(const DriveLine& line);
	void addTriangle(const irr::core::vector3df& a, const irr::core::vector3df& b, const irr::core::vector3df& c);

	//! Whether the outline overlaps any triangle by more than touching it.
	bool overlaps(const Outline& outline) const;

private:
	using Triangle = std::array<irr::core::vector2df, 3>;
	static irr::s64 cellKey(irr::s32 cx, irr::s32 cz);
	static irr::s32 cellOf(irr::f32 v);

	std::vector<Triangle> triangles;
	std::unordered_map<irr::s64, std::vector<irr::u32>> cells;
};

#endif
