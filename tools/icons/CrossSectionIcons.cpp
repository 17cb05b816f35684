/*
 * Paints the grid, alignment, point-count and symmetry pictures plus a tick and a cross button, in
 * 40 x 40 canvas coordinates. Shared painters such as grid, points and symmetry take a parameter,
 * and thin functions fix it, because the bare function pointer in IconRecipe cannot carry an
 * argument. Calls run back to front, so a later shape covers an earlier one. The closing table
 * pairs names with functions and paints nothing itself.
 */
#include "Icons.h"

#include <cmath>

using namespace draw;
using namespace part;

namespace
{

const Rgba panel = Rgba::hex(0x34424f);
const Rgba gridLine = Rgba::hex(0x7fa8c4);

void board(Canvas& c)
{
	c.ink(box(3, 3, 37, 37, 3), panel);
}

void grid(Canvas& c, int lines)
{
	board(c);
	// The lines split the 34 pixels from 3 to 37 into lines + 1 gaps: 4 lines give a step of 6.8
	// and positions 9.8, 16.6, 23.4 and 30.2.
	const float step = 34.f / (lines + 1);
	for (int i = 1; i <= lines; ++i)
	{
		const float v = 3 + step * i;
		c.fill(box(v - 0.5f, 5, v + 0.5f, 35), gridLine);
		c.fill(box(5, v - 0.5f, 35, v + 0.5f), gridLine);
	}
}

void gridOnAlignOff(Canvas& c)
{
	grid(c, 4);
	c.ink(circle(17, 23, 3), red, 1);
}

void gridOnAlignOn(Canvas& c)
{
	grid(c, 4);
	// Sits exactly on a crossing of the four-line grid (second line across, third down), so it has
	// to follow any change of that count.
	c.ink(circle(16.6f, 23.4f, 3), red, 1);
	// a magnet pulls the point onto the grid
	const Shape magnet = subtract(unite(box(21, 5, 37, 19, 7), box(21, 5, 29, 19)), box(21, 9.5f, 32.5f, 14.5f, 2.5f));
	const Shape horseshoe = intersect(magnet, box(21, 0, 40, 40));
	c.ink(horseshoe, red, 1);
	c.fill(box(21, 5, 25, 9.5f), white);
	c.fill(box(21, 14.5f, 25, 19), white);
}

void gridOffAlignOff(Canvas& c)
{
	board(c);
	c.ink(circle(17, 23, 3), red, 1);
	c.fill(outline(box(8, 8, 32, 32, 1), 0.5f), gridLine.withAlpha(0.35f));
}

void gridPlus(Canvas& c)
{
	grid(c, 6);
	plusBadge(c, 30, 30, green);
}

void gridMinus(Canvas& c)
{
	grid(c, 2);
	minusBadge(c, 30, 30, red);
}

void points(Canvas& c, int count)
{
	std::vector<Point> p;
	for (int i = 0; i < count; ++i)
	{
		// Spreads the points evenly round an ellipse; a count of 4 gives (31, 18), (18, 27), (5,
		// 18) and (18, 9).
		const float a = 6.2831853f * i / count;
		p.push_back({18 + 13 * std::cos(a), 18 + 9 * std::sin(a)});
	}
	c.fill(outline(polygon(p), 0.8f), red);
	for (const Point& q : p)
		c.ink(circle(q.x, q.y, 2.4f), red, 1);
}

void pointsPlus(Canvas& c)
{
	points(c, 12);
	plusBadge(c, 31, 31, green);
}

void pointsMinus(Canvas& c)
{
	points(c, 4);
	minusBadge(c, 31, 31, red);
}

void symmetry(Canvas& c, bool on)
{
	const Rgba left = on ? blue : grey;
	const std::vector<Point> right{{22, 9}, {33, 14}, {33, 26}, {22, 31}};
	c.fill(polyline(right, 0.8f), red);
	for (const Point& p : right)
		c.ink(circle(p.x, p.y, 2.4f), red, 1);
	// Reflects about x = 20, the dashed axis: x 33 becomes 7 and 22 becomes 18.
	std::vector<Point> mirrored;
	for (const Point& p : right)
		mirrored.push_back({40 - p.x, p.y});
	c.fill(polyline(mirrored, 0.8f), left);
	for (const Point& p : mirrored)
		c.ink(circle(p.x, p.y, 2.4f), left, 1);
	for (int i = 0; i < 6; ++i)
		c.fill(box(19.2f, 3 + 6.f * i, 20.8f, 6.5f + 6.f * i, 0.5f), dark);
	if (on)
		c.ink(unite({box(12, 19, 28, 21), arrowHead({13, 20}, {7, 20}, 8), arrowHead({27, 20}, {33, 20}, 8)}),
			yellow, 1);
}

void symmetryOff(Canvas& c) { symmetry(c, false); }
void symmetryOn(Canvas& c) { symmetry(c, true); }

void quickSave(Canvas& c)
{
	c.ink(circle(20, 20, 16), green);
	c.fill(polyline({{11, 20}, {17.5f, 26.5f}, {29, 14}}, 2.8f), white);
}

void quickCancel(Canvas& c)
{
	c.ink(circle(20, 20, 16), red);
	c.fill(unite(segment({13, 13}, {27, 27}, 2.6f), segment({13, 27}, {27, 13}, 2.6f)), white);
}

} // namespace

std::vector<IconRecipe> crossSectionIcons()
{
	return {{"grid-on_align-off", gridOnAlignOff}, {"grid-on_align-on", gridOnAlignOn},
		{"grid-off_align-off", gridOffAlignOff}, {"grid-plus", gridPlus},
		{"grid-minus", gridMinus}, {"points-plus", pointsPlus}, {"points-minus", pointsMinus},
		{"symm_off", symmetryOff}, {"symm_on", symmetryOn}, {"qsave", quickSave},
		{"qcancel", quickCancel}};
}
