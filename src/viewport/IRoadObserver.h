#ifndef VTE_VIEWPORT_IROADOBSERVER_H
#define VTE_VIEWPORT_IROADOBSERVER_H

#include <irrlicht.h>

class RoadBase;

//! Told by the 3D view which road is edited and when the track's roads change, so
//! that the road list above it can follow. Installed by whoever owns that list.
class IRoadObserver
{
public:
	virtual ~IRoadObserver() = default;
	//! `road`, at `index` in the track's roads, became (or stays) the edited road.
	virtual void roadSelected(irr::u32 index, RoadBase* road) = 0;
	//! A road joined or left the track.
	virtual void roadsChanged() = 0;
};

#endif
