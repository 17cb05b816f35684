#ifndef VTE_VIEWPORT_ROADHIT_H
#define VTE_VIEWPORT_ROADHIT_H

#include <irrlicht.h>

class RoadBase;

//! Where a ray first meets a road's mesh: the surface a thing put down there is
//! seen to stand on. Read from the mesh itself, so that the road being edited (whose
//! picking data waits until it turns solid) is met as well.
class RoadHit
{
public:
	//! The hit nearest the ray's start over the textured roads of the list (the
	//! drive line is no surface); false when the ray meets none.
	static bool nearest(const irr::core::array<RoadBase*>& roads, const irr::core::line3df& ray,
		irr::core::vector3df& at);
};

#endif
