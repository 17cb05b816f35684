#ifndef VTE_ROADS_CATMULLROM_H
#define VTE_ROADS_CATMULLROM_H

#include "roads/Spline.h"

//! A piecewise cubic Hermite curve through every control point, with
//! Catmull-Rom-like tangents (tension 0.75). Offered as "Catmull-Rom".
class CatmullRom : public Spline
{
public:
	CatmullRom(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id);
	//! Reads the points of a spline record whose type name the caller has read.
	CatmullRom(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
		irr::io::IReadFile* file);

	irr::core::vector3df getPoint(irr::f32 t) const override;
	irr::core::vector3df getNormal(irr::f32 t) const override;
	irr::f32 getWidth(irr::f32 t) const override;

private:
	//! The cubic of segment i for any per-point value, its end tangents made from
	//! the same value the way `updateParameters` makes them from the positions.
	template <typename T, typename Get>
	T interpolate(irr::f32 t, Get value) const;
};

#endif
