/*
 * Holds the palette and the small marks that several icon painters share. The badges and marks
 * paint straight onto the caller's canvas, so they belong after the picture they sit on. curve
 * turns a few control points into a dense polyline, inks it and then puts a dot on each control
 * point.
 */
#include "Icons.h"

#include <cmath>

using namespace draw;

namespace part
{

// The extern declarations in the header give these constants external linkage; without them a
// const at namespace scope would be private to its file.
const Rgba blue = Rgba::hex(0x3d8ee6);
const Rgba green = Rgba::hex(0x47b04b);
const Rgba red = Rgba::hex(0xe24a45);
const Rgba yellow = Rgba::hex(0xf5c930);
const Rgba orange = Rgba::hex(0xf28a26);
const Rgba grey = Rgba::hex(0xa3adb7);
const Rgba white = Rgba::hex(0xf7f8fa);
const Rgba brown = Rgba::hex(0x9c6b3c);
const Rgba purple = Rgba::hex(0x9a67d8);
const Rgba teal = Rgba::hex(0x25b0a5);
const Rgba dark = Rgba::hex(0x1d2329);

void plusBadge(Canvas& c, float cx, float cy, const Rgba& colour)
{
	c.ink(circle(cx, cy, 7.5f), colour);
	c.fill(unite(box(cx - 4.5f, cy - 1.3f, cx + 4.5f, cy + 1.3f, 0.6f),
		box(cx - 1.3f, cy - 4.5f, cx + 1.3f, cy + 4.5f, 0.6f)), white);
}

void minusBadge(Canvas& c, float cx, float cy, const Rgba& colour)
{
	c.ink(circle(cx, cy, 7.5f), colour);
	c.fill(box(cx - 4.5f, cy - 1.3f, cx + 4.5f, cy + 1.3f, 0.6f), white);
}

void checkMark(Canvas& c, float x, float y, float size, const Rgba& colour)
{
	// x and y are the top left of a 20-unit design square scaled to size, whereas crossMark takes
	// a centre. The stroke scales as well, which crossMark's does not.
	const float k = size / 20;
	c.ink(polyline({{x, y + 10 * k}, {x + 7 * k, y + 17 * k}, {x + 20 * k, y + 2 * k}}, 2.6f * k),
		colour);
}

void crossMark(Canvas& c, float cx, float cy, float size, const Rgba& colour)
{
	const float h = size / 2;
	c.ink(unite(segment({cx - h, cy - h}, {cx + h, cy + h}, 2.8f),
		segment({cx - h, cy + h}, {cx + h, cy - h}, 2.8f)), colour);
}

void curve(Canvas& c, const std::vector<Point>& p, const Rgba& colour)
{
	// a Catmull-Rom curve through the points, flattened into a polyline
	std::vector<Point> line;
	for (std::size_t i = 0; i + 1 < p.size(); ++i)
	{
		// The end points stand in for their missing neighbours, so the line starts at the first
		// point and stops at the last. With fewer than two points the loop does not run.
		const Point p0 = p[i ? i - 1 : 0], p1 = p[i], p2 = p[i + 1];
		const Point p3 = p[i + 2 < p.size() ? i + 2 : i + 1];
		// Both ends are included: t = 0 gives p1 and t = 1 gives p2. Joints therefore appear
		// twice, and segmentDistance copes with the zero-length piece.
		for (int s = 0; s <= 12; ++s)
		{
			const float t = s / 12.f, t2 = t * t, t3 = t2 * t;
			auto f = [&](float a, float b, float cc, float d) {
				return 0.5f * (2 * b + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - d) * t2
					+ (-a + 3 * b - 3 * cc + d) * t3);
			};
			line.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
		}
	}
	c.ink(polyline(line, 1.8f), colour, 1.2f);
	for (const Point& q : p)
		c.ink(circle(q.x, q.y, 2.6f), white, 1.2f);
}

} // namespace part
