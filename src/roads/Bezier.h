#ifndef VTE_ROADS_BEZIER_H
#define VTE_ROADS_BEZIER_H

#include "roads/Spline.h"

//! One Bezier curve of degree n-1 through all n control points: it passes through
//! the first and the last point only.
class Bezier : public Spline
{
public:
	Bezier(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id);
	//! Reads the points of a spline record whose type name the caller has read.
	Bezier(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
		irr::io::IReadFile* file);

	irr::core::vector3df getPoint(irr::f32 t) const override;
	irr::core::vector3df getNormal(irr::f32 t) const override;
	irr::f32 getWidth(irr::f32 t) const override;

private:
	template <typename T, typename Get>
	T blend(irr::f32 t, Get value) const;
};

#endif
