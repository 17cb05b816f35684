#include "roads/Bezier.h"

#include <cmath>

using namespace irr;

namespace
{
//! Past this many points the Bernstein weights leave even double precision (the
//! binomials overflow, the powers underflow): they are taken as logarithms instead.
constexpr u32 MaxDirectPoints = 1000;

//! base^exponent by repeated squaring; 0^0 is 1
f64 power(f64 base, u32 exponent)
{
	f64 result = 1.0;
	while (exponent)
	{
		if (exponent & 1)
			result *= base;
		base *= base;
		exponent >>= 1;
	}
	return result;
}

//! C(n-1, i) t^i (1-t)^(n-1-i) from logarithms, for t in [0, 1].
f64 logWeight(u32 n, u32 i, f64 t)
{
	if (t <= 0.0 || t >= 1.0)
		return (t <= 0.0 ? i == 0 : i == n - 1) ? 1.0 : 0.0;
	const f64 logBinomial = std::lgamma(f64(n)) - std::lgamma(f64(i) + 1.0) - std::lgamma(f64(n - i));
	return std::exp(logBinomial + i * std::log(t) + (n - 1 - i) * std::log(1.0 - t));
}
} // namespace

Bezier::Bezier(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id)
	: Spline(parent, manager, id, SplineKind::Bezier)
{
}

Bezier::Bezier(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id,
	io::IReadFile* file)
	: Spline(parent, manager, id, SplineKind::Bezier)
{
	load(file);
}

template <typename T, typename Get>
T Bezier::blend(f32 t, Get value) const
{
	const u32 n = controlPoints.size();
	T sum = T();
	// in single precision the binomials overflow from about 130 points on, and the
	// road would be all NaN
	f64 binomial = 1.0;
	for (u32 i = 0; i < n; ++i)
	{
		f64 weight;
		if (n <= MaxDirectPoints)
		{
			if (i > 0)
				binomial *= f64(n - i) / f64(i);
			weight = binomial * power(t, i) * power(1.0 - t, n - 1 - i);
		}
		else
			weight = logWeight(n, i, core::clamp<f64>(t, 0.0, 1.0));
		sum += value(controlPoints[i]) * static_cast<f32>(weight);
	}
	return sum;
}

core::vector3df Bezier::getPoint(f32 t) const
{
	return blend<core::vector3df>(t, [](const ControlPoint& p) { return p.pos; });
}

core::vector3df Bezier::getNormal(f32 t) const
{
	return blend<core::vector3df>(t, [](const ControlPoint& p) { return p.normal; });
}

f32 Bezier::getWidth(f32 t) const
{
	return blend<f32>(t, [](const ControlPoint& p) { return p.width; });
}
