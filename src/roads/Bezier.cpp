#include "roads/Bezier.h"

using namespace irr;

namespace
{
//! base^exponent by repeated squaring; 0^0 is 1
f32 power(f32 base, u32 exponent)
{
	f32 result = 1.f;
	while (exponent)
	{
		if (exponent & 1)
			result *= base;
		base *= base;
		exponent >>= 1;
	}
	return result;
}
} // namespace

Bezier::Bezier(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id)
	: ISpline(parent, manager, id, L"Bezier")
{
}

Bezier::Bezier(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id,
	io::IReadFile* file)
	: ISpline(parent, manager, id, L"Bezier")
{
	load(file);
}

template <typename T, typename Get>
T Bezier::blend(f32 t, Get value) const
{
	const u32 n = controlPoints.size();
	T sum = T();
	f32 binomial = 1.f;
	for (u32 i = 0; i < n; ++i)
	{
		if (i > 0)
			binomial *= static_cast<f32>(n - i) / static_cast<f32>(i);
		sum += value(controlPoints[i]) * (binomial * power(t, i) * power(1.f - t, n - 1 - i));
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
