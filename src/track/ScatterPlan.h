#ifndef VTE_TRACK_SCATTERPLAN_H
#define VTE_TRACK_SCATTERPLAN_H

#include <irrlicht.h>

#include <vector>

class Road;
class Terrain;
class Track;

//! Where copies of an object go to line a road: one every `spacing` metres of its
//! length, beside its outer edges, standing on the ground and turned to face along
//! the road. A small variation of spacing, offset and turn, the same for the same
//! seed, keeps a row from looking ruled. Spots on a road (this one included), on
//! the drive line's quads or off the terrain are left out.
class ScatterPlan
{
public:
	static constexpr irr::f32 MinSpacing = 2.f;
	static constexpr irr::f32 MaxSpacing = 50.f;
	static constexpr irr::f32 DefaultSpacing = 10.f;
	//! free ground between the road's edge and the object's near side
	static constexpr irr::f32 Margin = 1.f;
	//! the variations: a spot moves along the road by up to this share of the
	//! spacing either way, away from the road by up to `MaxExtraOffset` metres, and
	//! turns by up to `MaxTurn` degrees either way
	static constexpr irr::f32 SpacingVariation = 0.2f;
	static constexpr irr::f32 MaxExtraOffset = 0.5f;
	static constexpr irr::f32 MaxTurn = 8.f;
	//! No side of a road asks for more spots than this: a road running far beyond the
	//! terrain (its points can lie anywhere) would otherwise ask without bound.
	static constexpr irr::u32 MaxSpotsPerSide = 100000;

	struct Settings
	{
		irr::f32 spacing = DefaultSpacing;
		bool bothSides = true;
		irr::u32 seed = 1;
	};

	struct Spot
	{
		irr::core::vector3df position;
		//! the turn about the vertical axis, in degrees, that points the object's
		//! +Z axis along the road
		irr::f32 yaw = 0.f;
		bool leftSide = true;
	};

	//! `objectBox` is the object's box in its own space, scaled as the copies will be;
	//! the copies' +Z axis runs along the road and their x extent faces it.
	ScatterPlan(const Track& track, const Road& road, const irr::core::aabbox3df& objectBox,
		const Settings& settings);

	const std::vector<Spot>& spots() const { return found; }
	//! The spots asked for before any was left out: one per spacing of the road's
	//! length on each side used.
	irr::u32 wanted() const { return asked; }
	irr::f32 roadLength() const { return length; }

	//! The ground's height under (x, z) on the terrain's own triangles; false off the terrain.
	static bool groundHeight(const Terrain& terrain, irr::f32 x, irr::f32 z, irr::f32& height);

private:
	std::vector<Spot> found;
	irr::u32 asked = 0;
	irr::f32 length = 0.f;
};

#endif
