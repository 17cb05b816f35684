#ifndef VTE_ROADS_CONTROLPOINT_H
#define VTE_ROADS_CONTROLPOINT_H

#include "roads/MarkerNode.h"

#include <irrlicht.h>

//! One control point of a spline, kept by value in the spline's list. The three
//! marker spheres are what the user drags; the spline re-reads them on a rebuild.
struct ControlPoint
{
	//! tangent at the point (Catmull-Rom); recomputed by `updateParameters`
	irr::core::vector3df vel;
	irr::core::vector3df pos;
	//! up direction of the road here
	irr::core::vector3df normal;
	//! width factor here
	irr::f32 width = 1.f;
	//! curve parameter, i/(n-1)
	irr::f32 t = 0.f;
	//! position marker; the other two markers are its children
	MarkerNode* node = nullptr;
	MarkerNode* normalNode = nullptr;
	MarkerNode* widthNode = nullptr;
};

#endif
