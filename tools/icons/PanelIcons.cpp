/*
 * Paints the editor's panel pictures, such as landscape objects, brushes, drive line and road
 * tools and paging arrows, with calls on a 40 x 40 canvas. Each painter works from back to front:
 * ink lays a shape with a dark border, and fill adds borderless details on top. Variants share a
 * painter that takes a parameter (profile, pageArrow, textureArrow, tank), wrapped in functions
 * that match the IconRecipe pointer. panelIcons() only lists name and function pairs, so painting
 * happens when a recipe's pointer is called.
 */
#include "Icons.h"

#include <cmath>

using namespace draw;
using namespace part;

namespace
{

const Rgba asphalt = Rgba::hex(0x5a6168);

void terrain(Canvas& c)
{
	c.ink(circle(30, 10, 5), yellow);
	c.ink(polygon({{2, 34}, {14, 12}, {21, 23}, {27, 16}, {38, 34}}), Rgba::hex(0x8d6a44));
	c.fill(polygon({{14, 12}, {10.2f, 19}, {13, 17.5f}, {15, 20}, {17.6f, 17.8f}}), white);
	// Painted after the mountain so that the meadow hides its foot.
	c.ink(polygon({{2, 34}, {2, 28}, {12, 25}, {22, 29}, {30, 26}, {38, 28}, {38, 34}}), green);
}

void env(Canvas& c)
{
	c.ink(box(17.5f, 24, 22.5f, 37, 1), brown);
	c.ink(unite({circle(20, 13, 9), circle(12, 20, 7), circle(28, 20, 7), circle(20, 23, 6)}),
		green);
	c.fill(circle(17, 10, 2.5f), white.withAlpha(0.35f));
}

void road(Canvas& c)
{
	c.ink(polygon({{14, 3}, {26, 3}, {38, 37}, {2, 37}}), asphalt);
	for (int i = 0; i < 3; ++i)
	{
		// Dashes grow towards the viewer: they span y 5 to 11, 16 to 23.5 and 27 to 36, and each
		// widens slightly downwards to match the road's perspective.
		const float y0 = 5 + 11.f * i, y1 = y0 + 6 + 1.5f * i;
		const float w0 = 0.6f + 0.25f * i, w1 = w0 + 0.35f;
		c.fill(polygon({{20 - w0, y0}, {20 + w0, y0}, {20 + w1, y1}, {20 - w1, y1}}), white);
	}
	c.fill(polyline({{14, 3}, {2.2f, 37}}, 0.9f), yellow);
	c.fill(polyline({{26, 3}, {37.8f, 37}}, 0.9f), yellow);
}

Shape star(float cx, float cy, float outer, float inner)
{
	std::vector<Point> p;
	for (int i = 0; i < 10; ++i)
	{
		// Starts at minus 90 degrees, which is straight up because y grows downwards, then steps
		// 36 degrees, alternating outer tip and inner notch.
		const float a = -3.14159265f / 2 + i * 3.14159265f / 5;
		const float r = (i & 1) ? inner : outer;
		p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
	}
	return polygon(p);
}

void extra(Canvas& c)
{
	c.ink(star(20, 21, 17, 7.5f), yellow);
	c.fill(star(20, 21, 7, 3), white.withAlpha(0.5f));
}

//! The brush's height profile over its radius, as a filled hill on a base line.
void profile(Canvas& c, float (*height)(float t))
{
	std::vector<Point> p{{3, 33}};
	for (int i = 0; i <= 40; ++i)
	{
		const float x = 3 + 34 * i / 40.f;
		// t is the distance from the brush centre: 1 at i = 0, 0 at i = 20 and 1 again at i = 40.
		// A height of 1 reaches y = 9 and a height of 0 stays on the base at y = 33.
		const float t = std::fabs(i / 20.f - 1);
		p.push_back({x, 33 - 24 * height(t)});
	}
	p.push_back({37, 33});
	c.ink(polygon(p), orange);
	c.fill(box(2, 33, 38, 36, 1), dark);
}

// Lambdas without captures convert to the plain function pointer profile takes; one that captured
// a variable would not compile here. The step keeps samples 6 to 34 at full height, because t is
// exactly 0.75 at samples 5 and 35.
void edge1(Canvas& c) { profile(c, [](float t) { return t < 0.75f ? 1.f : 0.f; }); }
void edge2(Canvas& c) { profile(c, [](float t) { return 1 - t; }); }
void edge3(Canvas& c) { profile(c, [](float t) { return std::sqrt(std::max(0.f, 1 - t)); }); }

void frame(Canvas& c)
{
	// drawn around a 30 x 30 button that sits 5 pixels inside it
	c.fill(outline(box(2.5f, 2.5f, 37.5f, 37.5f, 4), 2.2f), dark);
	// Narrower than the dark stroke on the same path, so 0.9 pixels of dark remain on either side.
	// The dark stroke ends 4.7 pixels in, just short of the button.
	c.fill(outline(box(2.5f, 2.5f, 37.5f, 37.5f, 4), 1.3f), yellow);
}

void spade(Canvas& c)
{
	// Handle and blade turn by the same angle about the same pivot, which keeps them in one line;
	// change both together.
	c.ink(rotate(unite({box(18.5f, 2, 21.5f, 21), box(14, 2, 26, 6, 2)}), 35, 20, 20),
		Rgba::hex(0xa87b4f));
	c.ink(rotate(polygon({{12, 20}, {28, 20}, {28, 30}, {20, 38}, {12, 30}}), 35, 20, 20), grey);
	c.ink(polygon({{3, 37}, {9, 31}, {15, 37}}), Rgba::hex(0x8d6a44), 0.8f);
}

void softBrush(Canvas& c)
{
	// The discs shrink from radius 18 to 1.5 and overlap, so the rim gets one faint layer and the
	// centre all twelve, which makes the soft falloff.
	for (int i = 12; i > 0; --i)
		c.fill(circle(20, 20, 1.5f * i), Rgba(0.25f, 0.55f, 0.95f, 0.16f));
	c.fill(circle(20, 20, 4), Rgba(0.35f, 0.65f, 1, 0.9f));
}

void hardBrush(Canvas& c)
{
	c.ink(circle(20, 20, 15), blue, 1.6f);
	c.fill(circle(15, 15, 4), white.withAlpha(0.4f));
}

void brightness(Canvas& c)
{
	for (int i = 0; i < 8; ++i)
	{
		const float a = i * 3.14159265f / 4;
		c.ink(segment({20 + 12.5f * std::cos(a), 20 + 12.5f * std::sin(a)},
			{20 + 17 * std::cos(a), 20 + 17 * std::sin(a)}, 1.6f), yellow, 1);
	}
	c.ink(circle(20, 20, 9), yellow);
	c.fill(intersect(circle(20, 20, 9), box(20, 0, 40, 40)), Rgba::hex(0x6b5a2a));
}

void driveLine(Canvas& c)
{
	curve(c, {{4, 30}, {14, 14}, {26, 24}, {34, 8}}, yellow);
}

void dlAdd(Canvas& c)
{
	driveLine(c);
	plusBadge(c, 30, 30, green);
}

void dlInsert(Canvas& c)
{
	curve(c, {{4, 32}, {20, 26}, {36, 32}}, yellow);
	c.ink(unite(box(18, 3, 22, 13), arrowHead({20, 12}, {20, 22}, 12)), green);
}

void dlReady(Canvas& c)
{
	driveLine(c);
	checkMark(c, 19, 19, 19, green);
}

void crossSection(Canvas& c)
{
	// This local name hides draw::outline inside the function, so that shape function cannot be
	// called here unqualified.
	const std::vector<Point> outline{{4, 18}, {12, 14}, {28, 14}, {36, 18}, {32, 28}, {8, 28}};
	c.ink(polygon(outline), asphalt);
	for (const Point& p : outline)
		c.ink(circle(p.x, p.y, 2.2f), red, 1);
	// The pencil's tip at y = 42 lies below the canvas until the 40 degree turn brings it to about
	// (20.8, 39.2).
	c.ink(rotate(unite(box(26, 22, 31, 38), polygon({{26, 38}, {31, 38}, {28.5f, 42}})), 40, 28.5f, 30),
		yellow);
}

void createQuads(Canvas& c)
{
	// the road attached to the drive line: a strip of quads along the line
	const float xs[] = {4, 13, 22, 31, 38};
	for (int i = 0; i < 4; ++i)
	{
		// Both edges of a quad use the wave at their own index, so the right edge of one quad
		// equals the left edge of the next and no gap opens.
		const float wave0 = 4 * std::sin(i * 0.9f), wave1 = 4 * std::sin((i + 1) * 0.9f);
		c.ink(polygon({{xs[i], 12 + wave0}, {xs[i + 1], 12 + wave1}, {xs[i + 1], 28 + wave1},
			{xs[i], 28 + wave0}}), (i & 1) ? teal : Rgba::hex(0x5fd3c8), 1);
	}
	// Repeats the quads' wave by hand at 0.9 per step, around y = 20, halfway between their 12 and
	// 28; a change to the wave or to xs must be made here too.
	c.fill(polyline({{4, 20}, {13, 20 + 4 * std::sin(0.9f)}, {22, 20 + 4 * std::sin(1.8f)},
		{31, 20 + 4 * std::sin(2.7f)}, {38, 20 + 4 * std::sin(3.6f)}}, 1.2f), yellow);
}

void roadCreate(Canvas& c)
{
	c.ink(polygon({{12, 3}, {22, 3}, {32, 37}, {2, 37}}), asphalt);
	c.fill(box(16.2f, 6, 17.8f, 12, 0.5f), white);
	c.fill(box(16, 16, 18, 23, 0.5f), white);
	c.fill(box(15.8f, 27, 18.2f, 35, 0.5f), white);
	plusBadge(c, 31, 12, green);
}

void pageArrow(Canvas& c, bool next)
{
	c.ink(circle(20, 20, 16), blue);
	// Mirrors the arrow about x = 20: next runs from x 13 to a tip at 29, previous from 27 to 11.
	const float d = next ? 1.f : -1.f;
	c.fill(arrowHead({20 - 7 * d, 20}, {20 + 9 * d, 20}, 18), white);
}

void objNext(Canvas& c) { pageArrow(c, true); }
void objPrevious(Canvas& c) { pageArrow(c, false); }

//! The texture selector's paging buttons are 50 x 20: the arrow stays in the middle band.
void textureArrow(Canvas& c, bool next)
{
	const float d = next ? 1.f : -1.f;
	// The conditionals put the smaller x first, giving 9 to 20 for next and 20 to 31 for previous.
	// With its corners swapped, box would get a negative half width and contain no point, so the
	// shaft would vanish.
	c.ink(unite(box(20 - 11 * d > 20 ? 20 : 20 - 11 * d, 17.5f, 20 - 11 * d > 20 ? 20 - 11 * d : 20, 22.5f),
		arrowHead({20 - 1 * d, 20}, {20 + 13 * d, 20}, 14)), blue);
}

void textureNext(Canvas& c) { textureArrow(c, true); }
void texturePrevious(Canvas& c) { textureArrow(c, false); }

void banana(Canvas& c)
{
	// The second circle is shifted up and to the left, so what remains of the first is a crescent
	// along its lower right side.
	const Shape body = subtract(circle(16, 14, 20), circle(13, 7, 19));
	c.ink(intersect(body, box(2, 0, 40, 40)), yellow);
	c.ink(box(32, 4, 36, 10, 1.5f), Rgba::hex(0x6b4a1f), 1);
	c.fill(circle(5.5f, 26, 1.6f), Rgba::hex(0x6b4a1f));
}

void gift(Canvas& c)
{
	c.ink(box(5, 16, 35, 37, 2), red);
	c.ink(box(3, 11, 37, 17, 2), Rgba::hex(0xf0605a));
	c.fill(box(17.5f, 11, 22.5f, 37), yellow);
	// The two loops are mirror images turned about the knot at (20, 11), so their outer ends rise.
	c.ink(unite(rotate(box(8, 4, 20, 11, 3.5f), 25, 20, 11), rotate(box(20, 4, 32, 11, 3.5f), -25, 20, 11)),
		yellow, 1.1f);
	c.fill(circle(20, 11, 2.5f), Rgba::hex(0xd9a514));
}

void tank(Canvas& c, float x0, float y0, float x1, float y1, float neck)
{
	const float cx = (x0 + x1) / 2;
	c.ink(box(cx - neck, y0 - 5, cx + neck, y0 + 2, 1), grey);
	// Covers the lower end of the neck. The corner radius is a third of the width and so stays
	// below half of it; a tank much flatter than it is wide would break the corners.
	c.ink(box(x0, y0, x1, y1, (x1 - x0) / 3), blue);
	c.fill(box(x0 + 2.5f, y0 + 4, x0 + 5, y1 - 4, 1.2f), white.withAlpha(0.45f));
	const float ly = (y0 + y1) / 2;
	// The bolt is centred on the body but has a fixed size, so it does not scale with the tank.
	c.fill(polygon({{cx + 1.5f, ly - 7}, {cx - 3.5f, ly + 1}, {cx, ly + 1}, {cx - 1.5f, ly + 7},
		{cx + 3.5f, ly - 1}, {cx, ly - 1}}), yellow);
}

void smallNitro(Canvas& c) { tank(c, 13, 17, 27, 37, 3); }
void bigNitro(Canvas& c) { tank(c, 6, 9, 34, 38, 5); }

void quib(Canvas& c)
{
	c.fill(circle(20, 20, 18), Rgba(1, 0.55f, 0.1f, 0.25f));
	c.ink(circle(20, 20, 14), orange, 1.5f);
	c.fill(circle(15, 14, 5), Rgba(1, 1, 1, 0.55f));
}

//! A rough ground on the left running into a smooth one on the right.
void smoothBrush(Canvas& c)
{
	std::vector<Point> p{{3, 34}};
	for (int i = 0; i <= 34; ++i)
	{
		const float x = 3 + i;
		// Two samples up by 7, then two down by 3, fading to nothing at i = 17; beyond that only
		// the sine wave is left. At i = 0 the ground is at y = 13.
		const float rough = (i % 4 < 2 ? 7.f : -3.f) * std::max(0.f, 1 - i / 17.f);
		const float smooth = 5 * std::sin(i * 0.2f);
		p.push_back({x, 20 - rough - smooth});
	}
	p.push_back({37, 34});
	c.ink(polygon(p), green);
	c.fill(box(2, 34, 38, 37, 1), dark);
}

//! A hill with its top cut off level, and the level drawn across.
void flattenBrush(Canvas& c)
{
	c.ink(polygon({{3, 34}, {12, 17}, {28, 17}, {37, 34}}), Rgba::hex(0x8d6a44));
	c.fill(polyline({{2, 17}, {38, 17}}, 1.4f), blue);
	c.fill(polygon({{14, 6}, {26, 6}, {20, 13}}), blue);
	c.fill(box(2, 34, 38, 37, 1), dark);
}

} // namespace

std::vector<IconRecipe> panelIcons()
{
	return {{"terrain", terrain}, {"env", env}, {"road", road}, {"extra", extra},
		{"edge1", edge1}, {"edge2", edge2}, {"edge3", edge3}, {"frame", frame}, {"hm", spade},
		{"sb", softBrush}, {"hb", hardBrush}, {"bb", brightness}, {"dl_add", dlAdd},
		{"dl_insert", dlInsert}, {"dl_ready", dlReady},
		{"edit_crossroads_section", crossSection}, {"create-quads", createQuads},
		{"road_create", roadCreate}, {"obj_next", objNext}, {"obj_previous", objPrevious},
		{"texture_next", textureNext}, {"texture_previous", texturePrevious},
		{"banana", banana}, {"gift", gift}, {"snitro", smallNitro}, {"bnitro", bigNitro},
		{"quib", quib}, {"smooth", smoothBrush}, {"flatten", flattenBrush}};
}
