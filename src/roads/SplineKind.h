#ifndef VTE_ROADS_SPLINEKIND_H
#define VTE_ROADS_SPLINEKIND_H

#include <irrlicht.h>

//! The curve a road's control points make.
enum class SplineKind
{
	Bezier,
	CatmullRom
};

//! The kind's token in the track file ("Bezier", "TCR"): the one place both are spelt.
const wchar_t* splineToken(SplineKind kind);
//! The kind a track file's token names: "TCR" is Catmull-Rom, anything else Bezier,
//! as files have always been read.
SplineKind splineKindOf(const irr::core::stringw& token);

#endif
