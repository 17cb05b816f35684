#ifndef VTE_TOOLS_CANVAS_H
#define VTE_TOOLS_CANVAS_H

#include "Picture.h"

#include <functional>
#include <vector>

//! Vector drawing for icons: shapes are signed distance functions in pixel units
//! (negative inside), so every edge is anti-aliased from its exact distance.
namespace draw
{

struct Point
{
	float x, y;
};

using Shape = std::function<float(float x, float y)>;
using Paint = std::function<Rgba(float x, float y)>;

Shape circle(float cx, float cy, float r);
Shape box(float x0, float y0, float x1, float y1, float radius = 0);
//! A stroke of half-width w from a to b with round ends.
Shape segment(Point a, Point b, float w);
Shape polyline(const std::vector<Point>& points, float w);
Shape polygon(const std::vector<Point>& points);
Shape ring(float cx, float cy, float r, float w);
//! Part of a ring from angle a0 to a1 (degrees, clockwise on screen from +x), round ends.
Shape arc(float cx, float cy, float r, float a0, float a1, float w);
//! A closed triangle pointing from `base` towards `tip`, `width` wide at the base.
Shape arrowHead(Point base, Point tip, float width);

Shape unite(const Shape& a, const Shape& b);
Shape unite(const std::vector<Shape>& shapes);
Shape subtract(const Shape& a, const Shape& b);
Shape intersect(const Shape& a, const Shape& b);
Shape grow(const Shape& a, float d);
//! The band of half-width w around the shape's edge.
Shape outline(const Shape& a, float w);
Shape rotate(const Shape& a, float degrees, float cx, float cy);
Shape move(const Shape& a, float dx, float dy);

//! A linear gradient from colour a at p to colour b at q.
Paint gradient(Point p, Point q, const Rgba& a, const Rgba& b);

class Canvas
{
public:
	Canvas(int width, int height) : Image(width, height) {}

	void fill(const Shape& shape, const Rgba& colour);
	void fill(const Shape& shape, const Paint& paint);

	//! The house style: a dark outline, then the shape lit from the top.
	void ink(const Shape& shape, const Rgba& colour, float outlineWidth = 1.3f);
	void ink(const Shape& shape, const Paint& paint, float outlineWidth = 1.3f);

	Picture& picture() { return Image; }

private:
	Picture Image;
};

//! The dark outline colour of every icon.
Rgba outlineColour();

} // namespace draw

#endif
