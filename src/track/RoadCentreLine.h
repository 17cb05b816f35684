#ifndef VTE_TRACK_ROADCENTRELINE_H
#define VTE_TRACK_ROADCENTRELINE_H

#include <irrlicht.h>

#include <vector>

class Road;

//! A road's centre line measured by its length: the spline sampled finely, with
//! the side vector and the outer edges the road's sweep gives each place. A closed
//! road's line runs on from its end straight back to its start, as its mesh does.
class RoadCentreLine
{
public:
	//! Samples per control-point interval: fine enough that the sampled length of a
	//! curve is within a fraction of a percent of the true one.
	static constexpr irr::u32 SamplesPerInterval = 16;
	//! Samples of a short interval stand no closer than this (in world units) where
	//! fewer of them do: an interval longer than half a metre keeps all its samples.
	static constexpr irr::f32 ShortestGap = 1.f / 16.f;

	//! One place on the line.
	struct Place
	{
		irr::core::vector3df centre;
		//! along the road, normalised
		irr::core::vector3df direction;
		//! towards the road's left side as seen from above (the side of the outline's
		//! positive x), normalised
		irr::core::vector3df side;
		//! the road's up direction here, normalised (zero where the road has none)
		irr::core::vector3df up;
		//! how far the outline reaches from the centre along `side` (left) and
		//! against it (right), in world units
		irr::f32 leftReach = 0.f, rightReach = 0.f;
		//! halfway between the road's edges, on its top: where the karts drive
		irr::core::vector3df middle;
	};

	explicit RoadCentreLine(const Road& road);

	//! The line's length in world units; 0 for a road of fewer than two points.
	irr::f32 length() const { return samples.empty() ? 0.f : samples.back().distance; }
	//! The place at `distance` from the start, clamped to the line.
	Place at(irr::f32 distance) const;

private:
	struct Sample
	{
		irr::core::vector3df centre, normal;
		irr::f32 widthFactor = 1.f;
		irr::f32 distance = 0.f;
	};

	//! How many of an interval's samples to take over a curve this long: a power
	//! of two that divides SamplesPerInterval.
	static irr::u32 samplesOver(irr::f32 length);
	void addSample(const irr::core::vector3df& centre, const irr::core::vector3df& normal, irr::f32 widthFactor);

	std::vector<Sample> samples;
	//! the outline's extent across the road per unit of width factor
	irr::f32 leftScale = 0.f, rightScale = 0.f;
	//! how high the outline's top stands over its middle, along the road's up
	irr::f32 topAtMiddle = 0.f;
};

#endif
