#ifndef VTE_ROADS_IROADBUDGET_H
#define VTE_ROADS_IROADBUDGET_H

#include <irrlicht.h>

class RoadBase;

//! What the roads and the drive line of one track may cost together. A tiny detail
//! makes a road of a few hundred bytes in a file cost hundreds of megabytes, and a
//! file holds up to 255 roads: the bound is for the whole track, not for each road.
//! The track is one; a road asks it before it builds or takes a new detail.
class IRoadBudget
{
public:
	//! Mesh vertices of all roads and the drive line together. Some 350 bytes each
	//! with the road's picking data, so the roads of a track at the budget take
	//! about 370 MB, and load in about a second; a designer's track takes a tenth.
	static constexpr irr::u64 MaxTrackVertices = 1u << 20;

	virtual ~IRoadBudget() = default;
	//! Whether the track stays within `MaxTrackVertices` when `road` has `vertices`
	//! and every other road what its present detail gives.
	virtual bool allows(const RoadBase* road, irr::u64 vertices) const = 0;
};

#endif
