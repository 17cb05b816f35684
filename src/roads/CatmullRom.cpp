/*
 * Evaluates the curve one segment at a time: findSegment picks the segment for t, and one shared
 * cubic joins its two ends. Positions use the velocities stored in the points, while normals and
 * widths work out their tangents on each call.
 */
#include "roads/CatmullRom.h"

using namespace irr;

namespace
{
template <typename T>
T hermite(const T& p0, const T& p1, const T& v0, const T& v1, f32 s, f32 delta)
{
	// The cubic leaves p0 with slope v0 at s = 0 and reaches p1 with slope v1 at s = delta, which
	// must not be zero. From 0 to 1 with zero slopes and delta 2, c2 is 0.75 and c3 is -0.25, so s
	// = 1 gives 0.5.
	const T c2 = (p1 - p0) * 3.f / (delta * delta) - (v1 + v0 * 2.f) / delta;
	const T c3 = (p0 - p1) * 2.f / (delta * delta * delta) + (v1 + v0) / (delta * delta);
	return p0 + v0 * s + c2 * (s * s) + c3 * (s * s * s);
}
} // namespace

CatmullRom::CatmullRom(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id)
	: Spline(parent, manager, id, SplineKind::CatmullRom)
{
}

CatmullRom::CatmullRom(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id, io::IReadFile* file)
	: Spline(parent, manager, id, SplineKind::CatmullRom)
{
	load(file);
}

core::vector3df CatmullRom::getPoint(f32 t) const
{
	if (t > 1.f)
		return controlPoints.getLast().pos;
	f32 s;
	const u32 i = findSegment(t, &s);
	const ControlPoint& a = controlPoints[i];
	const ControlPoint& b = controlPoints[i + 1];
	return hermite(a.pos, b.pos, a.vel, b.vel, s, b.t - a.t);
}

template <typename T, typename Get>
T CatmullRom::interpolate(f32 t, Get value) const
{
	f32 s;
	// Only the upper end of t is limited here; point i + 1 must exist, so the curve needs two
	// points.
	const u32 i = findSegment(core::min_(t, 1.f), &s);
	const ControlPoint& a = controlPoints[i];
	const ControlPoint& b = controlPoints[i + 1];
	return hermite(value(a), value(b), tangent<T>(i, value), tangent<T>(i + 1, value), s,
		b.t - a.t);
}

core::vector3df CatmullRom::getNormal(f32 t) const
{
	return interpolate<core::vector3df>(t, [](const ControlPoint& p) { return p.normal; });
}

f32 CatmullRom::getWidth(f32 t) const
{
	return interpolate<f32>(t, [](const ControlPoint& p) { return p.width; });
}
