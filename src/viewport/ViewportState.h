#ifndef VTE_VIEWPORT_VIEWPORTSTATE_H
#define VTE_VIEWPORT_VIEWPORTSTATE_H

#include <irrlicht.h>

//! What a click in the 3D view does.
enum class ViewportState : irr::s32
{
	Select = 0,
	Transform = 1,
	PlaceObject = 2,
	PlaceRoadPoint = 3,
	PlaceCheckline = 4,
	TerrainEdit = 5,
	Camera = 6
};

//! The tool the next right-button drag starts.
enum class TransformKind : irr::s32
{
	Move = 0,
	Rotate = 1,
	Scale = 2
};

#endif
