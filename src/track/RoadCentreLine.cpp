#include "track/RoadCentreLine.h"

#include "roads/Spline.h"
#include "roads/Road.h"

#include <algorithm>

using namespace irr;

namespace
{
//! The highest point of the closed outline straight over x; its highest point of
//! all when no edge spans x (a degenerate outline).
f32 topOver(const core::array<core::vector2df>& outline, f32 x)
{
	bool found = false;
	f32 top = 0.f;
	for (u32 i = 0; i < outline.size(); ++i)
	{
		const core::vector2df& a = outline[i];
		const core::vector2df& b = outline[(i + 1) % outline.size()];
		if ((a.X - x) * (b.X - x) > 0.f || a.X == b.X)
			continue;
		const f32 y = a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X);
		top = found ? std::max(top, y) : y;
		found = true;
	}
	if (found)
		return top;
	top = outline[0].Y;
	for (u32 i = 1; i < outline.size(); ++i)
		top = std::max(top, outline[i].Y);
	return top;
}
} // namespace

u32 RoadCentreLine::samplesOver(f32 length)
{
	u32 taken = 1;
	while (taken < SamplesPerInterval && length / static_cast<f32>(taken) > ShortestGap)
		taken *= 2;
	return taken;
}

RoadCentreLine::RoadCentreLine(const Road& road)
{
	const core::array<core::vector2df>& outline = road.getCrossSection();
	if (outline.empty())
		return;
	f32 lo = outline[0].X, hi = outline[0].X;
	for (u32 i = 1; i < outline.size(); ++i)
	{
		lo = std::min(lo, outline[i].X);
		hi = std::max(hi, outline[i].X);
	}
	// the sweep scales the outline's x by the width over the point count
	const f32 scale = road.getWidth() / static_cast<f32>(outline.size());
	leftScale = scale * hi;
	rightScale = -scale * lo;
	topAtMiddle = topOver(outline, (lo + hi) / 2.f);

	const Spline* spline = road.getSpline();
	const u32 n = spline ? spline->getPointCount() : 0;
	if (n < 2)
		return;
	// the samples lie evenly in t, SamplesPerInterval an interval between control
	// points; where an interval is short, only every second, fourth... of them is
	// taken, so that a road of thousands of points close together is not measured
	// at millimetres
	const u32 count = SamplesPerInterval * (n - 1);
	auto tOf = [count](u32 k) { return static_cast<f32>(k) / static_cast<f32>(count); };
	const u32 half = SamplesPerInterval / 2;
	samples.reserve(count + 2);
	core::vector3df start = spline->getPoint(tOf(0));
	for (u32 k0 = 0; k0 < count; k0 += SamplesPerInterval)
	{
		const core::vector3df middle = spline->getPoint(tOf(k0 + half));
		const core::vector3df end = spline->getPoint(tOf(k0 + SamplesPerInterval));
		const u32 step = SamplesPerInterval / samplesOver(start.getDistanceFrom(middle) + middle.getDistanceFrom(end));
		for (u32 j = 0; j < SamplesPerInterval; j += step)
		{
			const f32 t = tOf(k0 + j);
			addSample(j == 0 ? start : j == half ? middle : spline->getPoint(t), spline->getNormal(t), spline->getWidth(t));
		}
		start = end;
	}
	addSample(start, spline->getNormal(tOf(count)), spline->getWidth(tOf(count)));
	// the mesh of a closed road joins its last section to its first
	if (road.closed && n > 3)
	{
		const Sample first = samples.front();
		addSample(first.centre, first.normal, first.widthFactor);
	}
}

void RoadCentreLine::addSample(const core::vector3df& centre, const core::vector3df& normal, f32 widthFactor)
{
	Sample s;
	s.centre = centre;
	s.normal = normal;
	s.widthFactor = widthFactor;
	s.distance = samples.empty() ? 0.f : samples.back().distance + centre.getDistanceFrom(samples.back().centre);
	samples.push_back(s);
}

RoadCentreLine::Place RoadCentreLine::at(f32 distance) const
{
	Place place;
	if (samples.size() < 2)
		return place;
	distance = core::clamp(distance, 0.f, length());
	// the first sample past the distance ends the stretch that holds it
	auto after = std::upper_bound(samples.begin() + 1, samples.end() - 1, distance,
		[](f32 d, const Sample& s) { return d < s.distance; });
	const Sample& b = *after;
	const Sample& a = *(after - 1);
	const f32 stretch = b.distance - a.distance;
	const f32 f = stretch > 0.f ? (distance - a.distance) / stretch : 0.f;
	place.centre = a.centre + (b.centre - a.centre) * f;
	place.direction = b.centre - a.centre;
	place.direction.normalize();
	core::vector3df normal = a.normal + (b.normal - a.normal) * f;
	// the road's own side vector: direction x normal (a zero vector stays zero)
	place.side = place.direction.crossProduct(normal);
	place.side.normalize();
	const f32 w = a.widthFactor + (b.widthFactor - a.widthFactor) * f;
	place.leftReach = leftScale * w;
	place.rightReach = rightScale * w;
	place.up = normal;
	place.up.normalize();
	place.middle = place.centre + place.side * ((place.leftReach - place.rightReach) / 2.f) + place.up * topAtMiddle;
	return place;
}
