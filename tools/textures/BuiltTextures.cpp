// Made surfaces: paving, walls, tiles, wood, roads, metal and track markings.
#include "Noise.h"
#include "Surface.h"

#include <algorithm>
#include <cmath>

using namespace noise;
using namespace shade;

namespace
{

// One full turn in radians: sin(Tau * x) repeats whenever x grows by 1, so whole multiples of u or
// v meet at the tile's border.
const float Tau = 6.2831853f;

Rgba hex(unsigned c) { return Rgba::hex(c); }

// Rounding down makes this work for negative input too: -0.25 gives 0.75. The butt joints in
// planks() depend on it.
float frac(float x) { return x - std::floor(x); }

//! Stones in mortar from the cells of a repeating grid.
Material stones(int cells, Rgba stone, Rgba mortar, unsigned seed, float jitter, float gap,
	float variation = 0.35f, Rgba moss = Rgba(0, 0, 0, 0))
{
	// The lambda copies its parameters, so the material stays valid after this function has
	// returned. The same holds for the other materials here.
	return [=](float u, float v) {
		// half a cell off, so that no joint runs along the tile's border
		const Cells w = worley(u + 0.5f / cells, v + 0.5f / cells, cells, seed, jitter);
		// The difference between the two nearest distances is 0 on the border between two cells
		// and grows towards a stone's middle.
		const float edge = w.second - w.nearest;
		const float in = smooth(gap, gap + 0.06f, edge);
		const float f = fbm(u, v, 16, 3, seed + 1);
		Rgba c = scaled(stone, 1 - variation / 2 + variation * hash(w.id) + 0.1f * f);
		Rgba m = scaled(mortar, 1 + 0.15f * f);
		// Moss is mixed into the mortar only, never the stone. The default colour has alpha 0,
		// which switches it off.
		if (moss.a > 0)
			m = mix(m, moss, smooth(0.4f, 0.6f, 0.5f + 0.5f * fbm(u, v, 6, 3, seed + 2)));
		// The root rises steeply at the rim and is full from an edge value of 0.4, which gives
		// rounded stones with flat tops.
		const float dome = std::sqrt(clamp01(edge * 2.5f));
		return Surface{mix(m, c, in), in * (0.5f + 0.5f * dome) + 0.08f * f};
	};
}

//! Rectangular blocks in rows, every other row shifted by half a block.
Material blocks(int rows, int cols, Rgba block, Rgba joint, unsigned seed, float jointWidth,
	float variation, bool shifted = true)
{
	return [=](float u0, float v0) {
		// the joints stay off the tile's border, as they do in the middle of a wall
		const float u = u0 + 0.25f / cols, v = v0 + 0.5f / rows;
		// The offset takes v past 1, so the modulo is needed: with 8 rows, v0 = 0.95 gives 8.1 and
		// wraps to row 0. Both halves of a block cut by the border then get the same tone.
		const int row = int(std::floor(v * rows)) % rows;
		// Shifted rows need an even row count to tile. With 8 rows, row 7 is shifted and row 0,
		// its neighbour across the border, is not.
		const float x = u * cols + (shifted && (row & 1) ? 0.5f : 0.f);
		const int col = int(std::floor(x)) % cols;
		const float fx = frac(x), fy = frac(v * rows);
		// Dividing by cols and rows turns both distances into tile units, so upright and level
		// joints are equally wide even when the blocks are not square.
		const float d = std::min(std::min(fx, 1 - fx) / cols, std::min(fy, 1 - fy) / rows);
		const float in = smooth(jointWidth, jointWidth + 0.004f, d);
		const float f = fbm(u, v, 16, 3, seed);
		// The hash takes the row and column, not the position, so a block has one tone throughout;
		// a variation of 0.2 spreads tones around 1 from 0.9 to 1.1.
		const float tone = 1 - variation / 2 + variation * hash(unsigned(row), unsigned(col), seed);
		const Rgba c = mix(scaled(joint, 1 + 0.1f * f), scaled(block, tone + 0.1f * f), in);
		return Surface{c, in * (0.8f + 0.2f * clamp01(d * 40)) + 0.1f * f};
	};
}

Material checker(int n, Rgba a, Rgba b, unsigned seed)
{
	return [=](float u, float v) {
		// The half square puts the tile's border in the middle of squares. n must be even, since u
		// = 1 gives column n, which has to match the colour of column 0.
		const bool odd = (int(u * n + 0.5f) + int(v * n + 0.5f)) & 1;
		const float f = fbm(u, v, 32, 2, seed);
		return Surface{scaled(odd ? a : b, 1 + 0.05f * f), 0};
	};
}

Material planks(int boards, Rgba light, Rgba dark, unsigned seed, bool crate = false)
{
	return [=](float u, float v0) {
		// Plain boards are moved by half a board to keep a joint off the border. A crate starts
		// with a whole board because its frame covers the border.
		const float v = v0 + (crate ? 0 : 0.5f / boards);
		const int row = int(v * boards) % boards;
		const float fy = frac(v * boards);
		// About 2.5 rings cross a board, bent by noise. The seed changes with the row, so the
		// grain does not run on from one board into the next.
		const float rings = frac(fy * 2.5f + 2.f * fbm(u, v, 2, 4, seed + unsigned(row) * 7)
			+ hash(unsigned(row), seed));
		Rgba c = mix(light, dark, smooth(0.55f, 0.95f, rings) * 0.7f);
		c = scaled(c, 0.85f + 0.3f * hash(unsigned(row), seed + 1));
		const float joint = std::min(fy, 1 - fy) * boards;
		float seam = smooth(0.f, 0.03f, joint / boards * 8);
		// one butt joint per board, somewhere along it
		if (!crate)
		{
			// The joint lies between 0.1 and 0.9 of the tile's width, away from the border, at a
			// place that differs by row. The distance is wrapped, so it counts from both sides.
			const float along = frac(u - 0.1f - 0.8f * hash(unsigned(row), seed + 2));
			seam = std::min(seam, smooth(0.f, 0.005f, std::min(along, 1 - along)));
		}
		if (crate)
		{
			// The frame is 0.09 wide along the border and one brace runs from corner to corner,
			// where u equals v.
			const float border = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
			const float diag = std::fabs(u - v);
			if (border < 0.09f || diag < 0.07f)
			{
				c = scaled(mix(light, dark, 0.3f), 0.8f);
				// This replaces the board seam, so joints do not show through the frame; dark
				// lines follow the frame's and brace's own edges instead.
				seam = smooth(0.f, 0.012f, std::min(std::fabs(border - 0.09f), std::fabs(diag - 0.07f)));
			}
		}
		return Surface{scaled(c, 0.45f + 0.55f * clamp01(seam)), clamp01(seam)};
	};
}

Material bark(unsigned seed)
{
	return [=](float u, float v) {
		const float ridges = ridged(u * 1, v * 1, 8, 3, seed);
		// Ten noise cells across u but three along v stretch the pattern along v. Each scale must
		// equal the period passed after it, or the noise will not meet at the border.
		const float stretched = 0.5f + 0.5f * perlin(u * 10, v * 3, 10, 3, seed + 1);
		const float h = 0.6f * ridges + 0.4f * stretched;
		return Surface{mix(hex(0x2e2218), hex(0x7a624b), h), h};
	};
}

Material asphalt(Rgba base, unsigned seed, float wear = 0)
{
	return [=](float u, float v) {
		const float grain = perlin(u * 256, v * 256, 256, seed);
		const float coarse = fbm(u, v, 8, 3, seed + 1);
		const Cells w = worley(u, v, 64, seed + 2);
		// Roughly three cells in ten hold a visible chip of stone, as the hash must exceed 0.7.
		const float chip = hash(w.id) > 0.7f ? 1 - smooth(0.15f, 0.3f, w.nearest) : 0;
		Rgba c = scaled(base, 1 + 0.12f * grain + 0.08f * coarse);
		c = mix(c, scaled(base, 1.6f), 0.5f * chip);
		if (wear > 0)
			c = mix(c, hex(0x6f6a60), wear * smooth(0.5f, 0.7f, 0.5f + 0.5f * fbm(u, v, 4, 4, seed + 3)));
		return Surface{c, 0.3f * grain + 0.3f * chip};
	};
}

//! Road markings run along v, the direction a road's texture repeats in.
Material markedRoad(Material base, bool dashed)
{
	return [=](float u, float v) {
		// The base material is evaluated first and only its colour is painted over, so the
		// asphalt's height carries on through the paint.
		Surface s = base(u, v);
		const Rgba paint = hex(0xf0efe6);
		const float edge = std::min(std::fabs(u - 0.06f), std::fabs(u - 0.94f));
		float line = 1 - smooth(0.012f, 0.018f, edge);
		const float centre = 1 - smooth(0.01f, 0.016f, std::fabs(u - 0.5f));
		// Dashes fill v from 0 to 0.25 and from 0.5 to 0.75. The tile ends in a gap and starts
		// with a dash, so the rhythm holds when it repeats.
		line = std::max(line, dashed ? centre * (frac(v * 2) < 0.5f ? 1.f : 0.f) : centre);
		s.colour = mix(s.colour, paint, 0.9f * line);
		return s;
	};
}

Material dirtRoad(unsigned seed, Rgba low = hex(0x8a6a48), Rgba high = hex(0xb08d63),
	Rgba rut = hex(0x5e4731))
{
	return [=](float u, float v) {
		const float f = 0.5f + 0.5f * fbm(u, v, 4, 5, seed);
		// The wheel tracks are centred on u = 0.28 and 0.72, full within 0.04 and gone at 0.1.
		// They darken the colour and lower the height.
		const float ruts = std::max(1 - smooth(0.04f, 0.1f, std::fabs(u - 0.28f)),
			1 - smooth(0.04f, 0.1f, std::fabs(u - 0.72f)));
		// The limits are in falling order, so the green is full within 0.02 of the road's sides
		// and gone at 0.08. It depends on smooth accepting them that way round.
		const float verge = smooth(0.08f, 0.02f, std::min(u, 1 - u));
		Rgba c = mix(low, high, f);
		c = mix(c, rut, 0.6f * ruts);
		c = mix(c, hex(0x55733a), verge);
		return Surface{c, 0.4f * f - 0.3f * ruts};
	};
}

Material concrete(Rgba base, unsigned seed, int slabs)
{
	return [=](float u, float v) {
		const float f = fbm(u, v, 8, 5, seed);
		const float pores = hash(unsigned(u * 1024), unsigned(v * 1024), seed) > 0.985f ? 0.75f : 1.f;
		Rgba c = scaled(base, (1 + 0.1f * f) * pores);
		float h = 0.1f * f;
		// Zero slabs means one unbroken surface; the test also keeps the divisions below away from
		// zero.
		if (slabs > 0)
		{
			// Joints lie where the fraction is 0.5: two slabs give joints at u = 0.25 and 0.75,
			// none on the border.
			const float jx = std::fabs(frac(u * slabs) - 0.5f) / slabs;
			const float jy = std::fabs(frac(v * slabs) - 0.5f) / slabs;
			const float joint = 1 - smooth(0.002f, 0.005f, std::min(jx, jy));
			c = mix(c, scaled(base, 0.55f), joint);
			h -= joint;
		}
		return Surface{c, h};
	};
}

Material brushedMetal(Rgba base, unsigned seed)
{
	return [=](float u, float v) {
		// Few cells along u and many along v draw the noise out into long, thin streaks.
		const float streak = perlin(u * 4, v * 256, 4, 256, seed) + 0.5f * perlin(u * 16, v * 512, 16, 512, seed + 1);
		return Surface{scaled(base, 1 + 0.08f * streak), 0};
	};
}

Material diamondPlate(unsigned seed)
{
	return [=](float u, float v) {
		const int n = 8;
		const int i = int(u * n), j = int(v * n);
		float x = frac(u * n) - 0.5f, y = frac(v * n) - 0.5f;
		// Neighbouring cells tilt their bar opposite ways. The even n keeps that alternation
		// across the border.
		const float s = ((i + j) & 1) ? 1.f : -1.f;
		const float rx = (x + s * y) * 0.7071f, ry = (-s * x + y) * 0.7071f;
		// Distance to a bar with round ends, measured in the turned axes: a straight half of 0.26
		// plus a radius of 0.07. It is negative inside the bar.
		const float d = std::hypot(std::max(std::fabs(rx) - 0.26f, 0.f), std::fabs(ry)) - 0.07f;
		const float raised = 1 - smooth(-0.02f, 0.02f, d);
		const float f = fbm(u, v, 8, 3, seed);
		return Surface{scaled(hex(0x9aa0a6), 1 + 0.08f * f + 0.1f * raised), raised};
	};
}

Material rust(unsigned seed)
{
	return [=](float u, float v) {
		const float f = 0.5f + 0.5f * fbm(u, v, 4, 6, seed);
		const float spots = smooth(0.45f, 0.6f, f);
		const float grain = perlin(u * 128, v * 128, 128, seed + 1);
		// One grain value shifts the rust's hue, its brightness and its height, so the three agree
		// at each point.
		Rgba c = mix(hex(0x6e7478), mix(hex(0x7a3a17), hex(0xc0692a), grain * 0.5f + 0.5f), spots);
		return Surface{scaled(c, 1 + 0.1f * grain), spots * 0.3f + 0.2f * grain};
	};
}

Material corrugated(Rgba base, unsigned seed)
{
	return [=](float u, float v) {
		// Twelve whole waves join at the border. The wave goes into the height only; the colour
		// does not follow it.
		const float wave = std::sin(Tau * u * 12);
		const float f = fbm(u, v, 8, 3, seed);
		return Surface{scaled(base, 1 + 0.06f * f), 0.7f * wave};
	};
}

Material marble(unsigned seed)
{
	return [=](float u, float v) {
		// The sine crosses zero twice per turn and the absolute value makes each crossing a vein.
		// Noise bends the veins, while the whole factors of u and v keep the tile closed.
		const float vein = std::fabs(std::sin(Tau * (u * 2 + v + 1.2f * fbm(u, v, 3, 5, seed))));
		const float line = 1 - smooth(0.f, 0.12f, vein);
		const Rgba c = mix(hex(0xf0ede6), hex(0x7d7a80), line * 0.8f);
		return Surface{scaled(c, 0.95f + 0.05f * fbm(u, v, 8, 3, seed + 1)), 0};
	};
}

Material stripes(int count, Rgba a, Rgba b, unsigned seed, bool diagonal)
{
	return [=](float u, float v) {
		// The half stripe keeps colour changes off the border. count must be even: with 4, t runs
		// from 0.5 to 4.5 and starts and ends in the same colour.
		const float t = (diagonal ? (u + v) * count : v * count) + 0.5f;
		const bool first = frac(t / 2) < 0.5f;
		const float f = fbm(u, v, 16, 3, seed);
		return Surface{scaled(first ? a : b, 1 + 0.06f * f), 0.1f * f};
	};
}

} // namespace

// Building the table only stores the materials with their settings; no surface is computed until
// one is called. Rows have different seeds, so gravel and dark gravel differ in layout as well as
// colour.
std::vector<TextureRecipe> builtTextures()
{
	const Rgba none(0, 0, 0, 0);
	return {
		{"cobblestone.jpg", 256, stones(8, hex(0x8a8580), hex(0x3c3935), 81, 0.6f, 0.05f), 1.8f},
		{"cobblestone_mossy.jpg", 256, stones(8, hex(0x7f7d76), hex(0x3a3a30), 82, 0.6f, 0.06f, 0.35f, hex(0x46702a)), 1.8f},
		{"paving_stones.jpg", 256, blocks(8, 4, hex(0xa59d90), hex(0x5b554d), 83, 0.006f, 0.2f), 1.2f},
		{"flagstone.jpg", 256, stones(4, hex(0x9c9484), hex(0x4a463e), 84, 1.0f, 0.04f, 0.45f), 1.4f},
		{"pebbles.jpg", 256, stones(16, hex(0x9a9088), hex(0x4e4238), 85, 1.0f, 0.09f, 0.6f), 1.6f},
		{"gravel.jpg", 256, stones(32, hex(0x8f8b85), hex(0x55504a), 86, 1.0f, 0.05f, 0.6f), 1.4f},
		{"gravel_dark.jpg", 256, stones(32, hex(0x55534f), hex(0x2c2a27), 87, 1.0f, 0.05f, 0.6f), 1.4f},

		{"bricks_red.jpg", 256, blocks(16, 6, hex(0x9c4330), hex(0xb5ab9c), 91, 0.006f, 0.3f), 1.2f},
		{"bricks_yellow.jpg", 256, blocks(16, 6, hex(0xcaa866), hex(0x8a8378), 92, 0.006f, 0.25f), 1.2f},
		{"bricks_old.jpg", 256, blocks(16, 6, hex(0x7e4a38), hex(0x6d6a60), 93, 0.008f, 0.5f), 1.5f},
		{"stone_wall.jpg", 256, stones(6, hex(0x8d877a), hex(0x2f2c28), 94, 0.9f, 0.06f, 0.5f), 2.0f},
		{"tiles_white.jpg", 256, blocks(8, 8, hex(0xeeeeea), hex(0x9a9a96), 95, 0.004f, 0.05f, false), 0.8f},
		{"tiles_checker.jpg", 256, checker(4, hex(0x8c2f2a), hex(0xe8e2d4), 96), 0.f},
		{"tiles_terracotta.jpg", 256, blocks(4, 4, hex(0xb8643f), hex(0x6e5a4a), 97, 0.008f, 0.2f, false), 1.0f},

		{"planks.jpg", 256, planks(8, hex(0xc49a66), hex(0x8a5f36), 101), 1.0f},
		{"planks_dark.jpg", 256, planks(8, hex(0x6e4a2e), hex(0x3c2818), 102), 1.0f},
		{"bark.jpg", 256, bark(103), 1.6f},
		{"crate.jpg", 256, planks(6, hex(0xc8a064), hex(0x936a3a), 104, true), 1.0f},

		{"asphalt.jpg", 256, asphalt(hex(0x3b3d40), 111), 0.6f},
		{"asphalt_old.jpg", 256, asphalt(hex(0x4a4a48), 112, 0.5f), 0.6f},
		{"road_asphalt.jpg", 256, markedRoad(asphalt(hex(0x3a3c3f), 113), false), 0.6f},
		{"road_asphalt_dashed.jpg", 256, markedRoad(asphalt(hex(0x3a3c3f), 114), true), 0.6f},
		{"road_dirt.jpg", 256, dirtRoad(115), 1.0f},
		{"road_cobble.jpg", 256, stones(10, hex(0x807a72), hex(0x3a3632), 116, 0.4f, 0.05f), 1.6f},
		{"road_sand.jpg", 256, dirtRoad(117, hex(0xc6a673), hex(0xdcc08c), hex(0xa88a5c)), 0.8f},
		{"concrete.jpg", 256, concrete(hex(0xa6a49e), 118, 0), 0.6f},
		{"concrete_slabs.jpg", 256, concrete(hex(0x9e9c96), 119, 2), 1.0f},

		{"metal_brushed.jpg", 256, brushedMetal(hex(0xa9aeb3), 121), 0.f},
		{"metal_plate.jpg", 256, diamondPlate(122), 1.4f},
		{"rust.jpg", 256, rust(123), 1.0f},
		{"corrugated.jpg", 256, corrugated(hex(0x7f98a8), 124), 1.2f},

		{"marble.jpg", 256, marble(131), 0.f},
		{"start_line.png", 256, checker(8, hex(0x141414), hex(0xf4f4f4), 132), 0.f},
		{"stripes_warning.png", 256, stripes(8, hex(0xf2c21b), hex(0x1c1c1c), 133, true), 0.f},
		{"kerb.jpg", 256, stripes(4, hex(0xd8312a), hex(0xf0f0ec), 134, false), 0.f},
	};
}
