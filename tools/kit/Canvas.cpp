/*
 * Turns shapes into antialiased pixels. A Shape is a function returning a signed distance in
 * pixels, negative inside, and combinators such as unite, subtract and rotate wrap shapes into new
 * ones without drawing. Work happens in Canvas::fill, which evaluates the finished shape at each
 * pixel centre and blends the paint by coverage. ink calls fill twice, for a dark border and then
 * the body. The lambdas capture by value, so a Shape keeps its own copy of point lists and
 * operands.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace draw
{

namespace
{

const float Pi = 3.14159265f;

float length(float x, float y) { return std::sqrt(x * x + y * y); }

float segmentDistance(float px, float py, Point a, Point b)
{
	const float ex = b.x - a.x, ey = b.y - a.y;
	const float wx = px - a.x, wy = py - a.y;
	const float ee = ex * ex + ey * ey;
	// Clamping keeps the nearest point on the segment, which rounds the ends. A zero-length
	// segment uses t = 0 and becomes a dot instead of dividing by zero.
	const float t = ee > 0 ? std::clamp((wx * ex + wy * ey) / ee, 0.f, 1.f) : 0.f;
	return length(wx - ex * t, wy - ey * t);
}

//! Lighter at the top, darker at the bottom, over the shape's own rows.
Paint lit(const Rgba& colour)
{
	return [colour](float, float y) {
		// Brightness follows the canvas row: 1.18 at y = 0, 1.0 at y = 20 and 0.82 from y = 40
		// down. The min calls stop bright channels from passing 1.
		const float k = 1.18f - 0.36f * std::clamp(y / 40.f, 0.f, 1.f);
		return Rgba(std::min(colour.r * k, 1.f), std::min(colour.g * k, 1.f),
			std::min(colour.b * k, 1.f), colour.a);
	};
}

} // namespace

Shape circle(float cx, float cy, float r)
{
	return [=](float x, float y) { return length(x - cx, y - cy) - r; };
}

Shape box(float x0, float y0, float x1, float y1, float radius)
{
	const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
	// The core shrinks by the radius, which the distance then adds back as rounding. This needs x0
	// <= x1, y0 <= y1 and a radius of at most half the shorter side.
	const float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
	return [=](float x, float y) {
		const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
		return length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f)
			- radius;
	};
}

Shape segment(Point a, Point b, float w)
{
	return [=](float x, float y) { return segmentDistance(x, y, a, b) - w; };
}

Shape polyline(const std::vector<Point>& points, float w)
{
	return [=](float x, float y) {
		// The width is a half width, so 2.8 gives a 5.6 pixel stroke. Fewer than two points leave
		// d at 1e9, and nothing is drawn.
		float d = 1e9f;
		for (std::size_t i = 1; i < points.size(); ++i)
			d = std::min(d, segmentDistance(x, y, points[i - 1], points[i]));
		return d - w;
	};
}

Shape polygon(const std::vector<Point>& v)
{
	return [=](float x, float y) {
		float d = 1e9f, s = 1;
		for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i)
		{
			d = std::min(d, segmentDistance(x, y, v[i], v[j]));
			const bool c1 = y >= v[i].y, c2 = y < v[j].y;
			const bool c3 = (v[j].x - v[i].x) * (y - v[i].y) > (v[j].y - v[i].y) * (x - v[i].x);
			// Each edge crossed by a ray from the point flips the sign, so an odd number of
			// crossings means inside. Winding direction does not matter.
			if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
				s = -s;
		}
		return s * d;
	};
}

Shape ring(float cx, float cy, float r, float w)
{
	return [=](float x, float y) { return std::fabs(length(x - cx, y - cy) - r) - w; };
}

Shape arc(float cx, float cy, float r, float a0, float a1, float w)
{
	const float from = a0 * Pi / 180, to = a1 * Pi / 180;
	const Point e0{cx + r * std::cos(from), cy + r * std::sin(from)};
	const Point e1{cx + r * std::cos(to), cy + r * std::sin(to)};
	return [=](float x, float y) {
		float a = std::atan2(y - cy, x - cx);
		// atan2 gives -180 to 180 degrees, and angles are only ever raised: for an arc from 180 to
		// 420, a point at 45 becomes 405 and counts as on it. Keep a0 at -180 or more and below
		// a1.
		while (a < from)
			a += 2 * Pi;
		if (a <= to)
			return std::fabs(length(x - cx, y - cy) - r) - w;
		// Beyond the sweep the nearer end point decides, which gives round caps.
		return std::min(length(x - e0.x, y - e0.y), length(x - e1.x, y - e1.y)) - w;
	};
}

Shape arrowHead(Point base, Point tip, float width)
{
	const float dx = tip.x - base.x, dy = tip.y - base.y;
	const float n = length(dx, dy);
	const float px = -dy / n * width / 2, py = dx / n * width / 2;
	return polygon({tip, {base.x + px, base.y + py}, {base.x - px, base.y - py}});
}

Shape unite(const Shape& a, const Shape& b)
{
	return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Shape unite(const std::vector<Shape>& shapes)
{
	return [=](float x, float y) {
		float d = 1e9f;
		for (const Shape& s : shapes)
			d = std::min(d, s(x, y));
		return d;
	};
}

Shape subtract(const Shape& a, const Shape& b)
{
	// Negating b swaps its inside and outside, so only the part of a outside b stays negative.
	return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Shape intersect(const Shape& a, const Shape& b)
{
	return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Shape grow(const Shape& a, float d)
{
	return [=](float x, float y) { return a(x, y) - d; };
}

Shape outline(const Shape& a, float w)
{
	// The stroke is centred on the edge and is 2 * w wide in total.
	return [=](float x, float y) { return std::fabs(a(x, y)) - w; };
}

Shape rotate(const Shape& a, float degrees, float cx, float cy)
{
	// Sampling turns the point backwards, which turns the shape forwards: positive degrees are
	// clockwise on screen.
	const float c = std::cos(-degrees * Pi / 180), s = std::sin(-degrees * Pi / 180);
	return [=](float x, float y) {
		const float dx = x - cx, dy = y - cy;
		return a(cx + c * dx - s * dy, cy + s * dx + c * dy);
	};
}

Shape move(const Shape& a, float dx, float dy)
{
	return [=](float x, float y) { return a(x - dx, y - dy); };
}

Paint gradient(Point p, Point q, const Rgba& a, const Rgba& b)
{
	// p and q must differ, since dd is the divisor below.
	const float dx = q.x - p.x, dy = q.y - p.y, dd = dx * dx + dy * dy;
	return [=](float x, float y) {
		return mix(a, b, std::clamp(((x - p.x) * dx + (y - p.y) * dy) / dd, 0.f, 1.f));
	};
}

void Canvas::fill(const Shape& shape, const Rgba& colour)
{
	fill(shape, [colour](float, float) { return colour; });
}

void Canvas::fill(const Shape& shape, const Paint& paint)
{
	for (int j = 0; j < Image.height(); ++j)
		for (int i = 0; i < Image.width(); ++i)
		{
			const float x = i + 0.5f, y = j + 0.5f;
			// A pixel centre on the edge gets half coverage; half a pixel further in it is full,
			// and half a pixel out it is zero.
			const float coverage = std::clamp(0.5f - shape(x, y), 0.f, 1.f);
			if (coverage > 0)
				Image.blend(i, j, paint(x, y), coverage);
		}
}

void Canvas::ink(const Shape& shape, const Rgba& colour, float outlineWidth)
{
	ink(shape, lit(colour), outlineWidth);
}

void Canvas::ink(const Shape& shape, const Paint& paint, float outlineWidth)
{
	// The border must come first: the grown shape contains the whole body and would cover it.
	fill(grow(shape, outlineWidth), outlineColour());
	fill(shape, paint);
}

Rgba outlineColour()
{
	// Has the same value as part::dark, so change both to keep borders and dark details alike.
	return Rgba::hex(0x1d2329);
}

} // namespace draw
