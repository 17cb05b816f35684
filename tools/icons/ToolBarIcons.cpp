/*
 * Paints the main tool bar's pictures, from file and undo commands to transform tools, cameras and
 * the exit button. Each function builds its picture from back to front on a 40 x 40 canvas,
 * borrowing badges, the cross and the curve from namespace part. Pieces joined with unite before
 * inking share one dark border, while pieces inked separately show a border where they overlap.
 * toolBarIcons() ties each function to a name.
 */
#include "Icons.h"

#include <cmath>

using namespace draw;
using namespace part;

namespace
{

Shape page()
{
	return polygon({{9, 4}, {25, 4}, {32, 11}, {32, 36}, {9, 36}});
}

void newTrack(Canvas& c)
{
	c.ink(page(), white);
	// The fold fills the corner that page() cuts off between (25, 4) and (32, 11), so the two sets
	// of points must agree.
	c.fill(polygon({{25, 4}, {25, 11}, {32, 11}}), grey);
	c.fill(outline(polygon({{25, 4}, {25, 11}, {32, 11}}), 0.6f), dark);
	for (int i = 0; i < 3; ++i)
		c.fill(box(13, 16.f + 5 * i, 24, 17.5f + 5 * i, 0.7f), grey);
	plusBadge(c, 29, 30, green);
}

void open(Canvas& c)
{
	c.ink(polygon({{4, 9}, {14, 9}, {17, 12}, {32, 12}, {32, 33}, {4, 33}}), Rgba::hex(0xc9921f));
	c.fill(box(8, 15, 29, 20, 0.5f), white);
	// The front flap comes last so that it hides the lower part of the sheet and the folder's
	// back.
	c.ink(polygon({{4, 33}, {10, 18}, {37, 18}, {32, 33}}), yellow);
}

void floppy(Canvas& c, float s, float ox, float oy)
{
	// Maps design coordinates to the canvas by scale and offset. The boxes below repeat the same
	// sum by hand, and their corner radii stay unscaled.
	auto P = [&](float x, float y) { return Point{ox + x * s, oy + y * s}; };
	c.ink(polygon({P(4, 4), P(30, 4), P(36, 10), P(36, 36), P(4, 36)}), blue);
	c.fill(box(ox + 10 * s, oy + 4 * s, ox + 27 * s, oy + 15 * s, 0.8f), grey);
	c.fill(box(ox + 21 * s, oy + 6 * s, ox + 25 * s, oy + 13 * s), Rgba::hex(0x3b4650));
	c.fill(box(ox + 9 * s, oy + 21 * s, ox + 31 * s, oy + 36 * s, 1), white);
	for (int i = 0; i < 3; ++i)
		c.fill(box(ox + 12 * s, oy + (25 + 3.5f * i) * s, ox + 28 * s, oy + (26.2f + 3.5f * i) * s),
			grey);
}

void save(Canvas& c) { floppy(c, 1, 0, 0); }

void exportTrack(Canvas& c)
{
	// a track map handed on to the game: a card with a circuit and a big arrow leaving it
	c.ink(box(2, 7, 25, 35, 3), white);
	c.fill(outline(box(6.5f, 12, 18.5f, 30, 4.5f), 1.8f), Rgba::hex(0x5a6168));
	c.fill(box(11.5f, 10, 13, 14, 0.4f), red);
	c.ink(unite(box(19, 17.5f, 29, 23.5f), arrowHead({28, 20.5f}, {39, 20.5f}, 16)), orange);
}

void turnArrow(Canvas& c, bool clockwise)
{
	// over the top and down at the far end: back for undo, forward for redo
	const float cx = 21, cy = 23, r = 11;
	// Angles grow clockwise on screen because y points down, so 270 is the top. Redo sweeps from
	// 120 over the top to the right side at 360; undo covers 180 to 420, and its arrow sits at the
	// 180 end on the left.
	const Shape body = clockwise ? arc(cx - 2, cy, r, 120, 360, 3) : arc(cx, cy, r, 180, 420, 3);
	const float endX = clockwise ? cx - 2 + r : cx - r;
	// The head starts 4 pixels above the arc's end at y = 23 and so covers it, leaving no gap in
	// the union.
	const Shape head = arrowHead({endX, 19}, {endX, 33}, 15);
	c.ink(unite(body, head), clockwise ? purple : blue);
}

void undo(Canvas& c) { turnArrow(c, false); }
void redo(Canvas& c) { turnArrow(c, true); }

void select(Canvas& c)
{
	c.ink(polygon({{11, 4}, {30, 23}, {21.5f, 23.5f}, {26.5f, 34}, {22, 36}, {17, 25.5f}, {11, 31}}),
		white, 1.6f);
}

void moveTool(Canvas& c)
{
	const Shape cross = unite({box(17.8f, 9, 22.2f, 31), box(9, 17.8f, 31, 22.2f),
		arrowHead({20, 10}, {20, 2}, 13), arrowHead({20, 30}, {20, 38}, 13),
		arrowHead({10, 20}, {2, 20}, 13), arrowHead({30, 20}, {38, 20}, 13)});
	c.ink(cross, green);
}

void rotateTool(Canvas& c)
{
	c.ink(unite(arc(20, 20, 13, -60, 220, 2.8f), arrowHead({26.5f, 10.8f}, {36, 15}, 12)), orange);
	c.ink(circle(20, 20, 3.5f), white);
}

void scaleTool(Canvas& c)
{
	c.ink(box(4, 14, 26, 36, 1), Rgba::hex(0xdfe6ee));
	c.ink(box(4, 26, 14, 36, 1), teal);
	// Both squares share the corner (4, 36), and the arrow leaves the small one towards the large
	// one's free corner, which shows the growth.
	c.ink(unite(segment({12, 28}, {30, 10}, 2.2f), arrowHead({27, 13}, {37, 3}, 12)), teal);
}

void remove(Canvas& c)
{
	c.ink(polygon({{9, 12}, {31, 12}, {29, 37}, {11, 37}}), grey);
	c.ink(box(6, 7, 34, 12, 1.5f), Rgba::hex(0x8893a0));
	c.ink(box(15, 3, 25, 7.5f, 1.5f), Rgba::hex(0x8893a0));
	for (float x : {15.f, 20.f, 25.f})
		c.fill(box(x - 0.9f, 16, x + 0.9f, 33, 0.9f), Rgba::hex(0x5b6570));
	// Inked last, over the bin's lower right corner.
	crossMark(c, 29, 30, 9, red);
}

void camera(Canvas& c)
{
	c.ink(box(3, 11, 27, 31, 3), Rgba::hex(0x4a5663));
	c.ink(polygon({{27, 17}, {37, 11}, {37, 31}, {27, 25}}), Rgba::hex(0x4a5663));
	c.ink(circle(10, 8, 4.5f), grey);
	c.ink(circle(20, 7, 3.5f), grey);
	c.ink(circle(12, 21, 5), Rgba::hex(0x6fb7ff));
	c.fill(circle(10.5f, 19.5f, 1.5f), white.withAlpha(0.8f));
}

void cam1(Canvas& c)
{
	camera(c);
}

void cam2(Canvas& c)
{
	// a photo camera and the arrow that brings it back to the start view
	c.ink(box(3, 10, 30, 30, 3), Rgba::hex(0x4a5663));
	c.ink(box(9, 6, 18, 11, 1.5f), Rgba::hex(0x4a5663));
	c.ink(circle(16.5f, 20, 6.5f), Rgba::hex(0x6fb7ff));
	c.fill(ring(16.5f, 20, 6.5f, 1.2f), grey);
	// The arc and its head are one union, so no border line cuts between them.
	c.ink(unite(arc(29, 29, 8, 100, 340, 2.2f), arrowHead({33, 22}, {39, 28.5f}, 9)), yellow);
}

void spline(Canvas& c)
{
	curve(c, {{5, 33}, {12, 12}, {26, 28}, {35, 7}}, yellow);
}

void hideTerrain(Canvas& c)
{
	c.ink(polygon({{2, 33}, {13, 13}, {19, 22}, {25, 14}, {38, 33}}), green);
	c.fill(polygon({{13, 13}, {9.5f, 19.5f}, {16, 18}}), white);
	c.ink(ring(20, 20, 16, 2.2f), red);
	// The slash reaches about 15.6 from the centre, just under the ring's radius of 16, so its
	// ends disappear into the ring.
	c.ink(segment({9, 31}, {31, 9}, 2.2f), red);
}

void music(Canvas& c)
{
	// Stems and beam form one union to avoid border lines at the joints. The note heads are inked
	// afterwards and overlap the stem ends.
	c.ink(unite({box(13, 8, 16.5f, 30), box(29, 4, 32.5f, 26),
		polygon({{13, 8}, {32.5f, 4}, {32.5f, 10}, {13, 14}})}), purple);
	c.ink(rotate(box(5, 26, 16.5f, 34, 4), -20, 11, 30), purple);
	c.ink(rotate(box(21, 22, 32.5f, 30, 4), -20, 27, 26), purple);
}

void tryTrack(Canvas& c)
{
	// a chequered race flag on its pole
	c.ink(box(5, 3, 8.5f, 38, 1), Rgba::hex(0x8a6a45));
	const Shape flag = polygon({{8.5f, 5}, {36, 7}, {36, 24}, {8.5f, 22}});
	c.ink(flag, white);
	// The pattern returns only a sign, not a distance: -1 selects a dark square and 1 rejects it.
	// Edges between squares are therefore hard, while the flag's own rim keeps its smooth edge
	// through intersect.
	c.fill(intersect(flag, [](float x, float y) {
		// Columns are 5.5 wide, and the 0.07 slant makes the rows follow the flag's sloping top.
		// The point (15.5, 7.5) gives i = 1 and j = 0, an odd sum, so it is dark.
		const int i = int((x - 8.5f) / 5.5f), j = int((y - 5 - (x - 8.5f) * 0.07f) / 5.7f);
		return ((i + j) & 1) ? -1.f : 1.f;
	}), dark);
}

void exitEditor(Canvas& c)
{
	// Running from -50 to 230 leaves an 80 degree gap centred on the top, where the bar goes.
	c.ink(arc(20, 21.5f, 13, -50, 230, 3.2f), red);
	c.ink(box(17.8f, 3, 22.2f, 21, 2.2f), red);
}

} // namespace

std::vector<IconRecipe> toolBarIcons()
{
	return {{"new", newTrack}, {"open", open}, {"save", save}, {"save_as", exportTrack},
		{"undo", undo}, {"redo", redo}, {"select", select}, {"move", moveTool}, {"rotate", rotateTool},
		{"scale", scaleTool}, {"delete", remove}, {"cam1", cam1}, {"cam2", cam2}, {"spline", spline},
		{"ht", hideTerrain}, {"music", music}, {"try", tryTrack}, {"exit", exitEditor}};
}
