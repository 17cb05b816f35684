#ifndef VTE_VIEWPORT_ISELECTIONHOST_H
#define VTE_VIEWPORT_ISELECTIONHOST_H

#include <irrlicht.h>

#include <vector>

class RoadBase;

//! What a click needs from the 3D view that owns the selection: the open track's
//! roads and placed objects, and the road-editing switch.
class ISelectionHost
{
public:
	virtual ~ISelectionHost() = default;

	//! The track's road number i (0 is the drive line); null past the last road.
	virtual RoadBase* getRoad(irr::u32 i) const = 0;
	//! The track's placed objects and items, whose squares a click may hit where the
	//! objects are drawn too small; none without a track.
	virtual const std::vector<irr::scene::ISceneNode*>& getObjects() const = 0;
	//! Makes the road the one edited (its spline shown) and switches road editing on.
	virtual void selectRoad(RoadBase* road) = 0;
	//! Switching road editing on or off clears the selection.
	virtual void setRoadEditing(bool on) = 0;
};

#endif
