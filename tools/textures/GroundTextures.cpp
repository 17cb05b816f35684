// Natural ground: soils, grass, sand, rock, snow and ice, water and lava.
#include "Noise.h"
#include "Surface.h"

#include <cmath>

using namespace noise;
using namespace shade;

namespace
{

// The unnamed namespace gives this source its own Tau and hex, so they do not clash with the same
// names in the built textures.
const float Tau = 6.2831853f;

Rgba hex(unsigned c) { return Rgba::hex(c); }

//! Soil: two colours in patches, fine grain and, optionally, pebbles.
Material soil(Rgba low, Rgba high, unsigned seed, float pebbles = 0, Rgba stone = hex(0x8a8070))
{
	return [=](float u, float v) {
		const float patches = 0.5f + 0.5f * fbm(u, v, 4, 5, seed);
		const float grain = fbm(u, v, 64, 2, seed + 9);
		// The ramp from 0.2 to 0.8 pushes the noise towards its ends, which makes the two colours
		// read as patches rather than an even blend.
		Rgba c = scaled(mix(low, high, smooth(0.2f, 0.8f, patches)), 1 + 0.12f * grain);
		float h = 0.4f * patches + 0.15f * grain;
		if (pebbles > 0)
		{
			const Cells w = worley(u, v, 28, seed + 3, 0.9f);
			// The radius goes from 0.12 up to 0.12 + 0.22 * pebbles, so a higher setting gives
			// larger stones as well as more of them.
			const float r = 0.12f + 0.22f * hash(w.id) * pebbles;
			// pebbles is also the share of cells that hold a stone: 0.35 fills about a third of
			// them. The second hash argument differs per use, so presence, size and tone vary
			// separately.
			if (hash(w.id, 5) < pebbles)
			{
				const float inside = 1 - smooth(r - 0.08f, r + 0.04f, w.nearest);
				// Height is 1 at the middle and 0 at the radius. The clamp keeps the root from a
				// negative value outside the stone, and r is at least 0.12, so the division holds.
				const float dome = std::sqrt(clamp01(1 - w.nearest / r));
				c = mix(c, scaled(stone, 0.75f + 0.5f * hash(w.id, 1)), inside);
				h += inside * 0.6f * dome;
			}
		}
		return Surface{c, h};
	};
}

//! Grass: patches of two greens with blade streaks in two directions.
Material grass(Rgba dark, Rgba light, unsigned seed, float flowers = 0)
{
	return [=](float u, float v) {
		const float patches = 0.5f + 0.5f * fbm(u, v, 4, 4, seed);
		// With 192 cells across and 48 along v, the streaks are four times as long as wide. The
		// next line lays a second, weaker set along u.
		const float a = perlin(u * 192, v * 48, 192, 48, seed + 5);
		const float b = perlin(u * 48, v * 160, 48, 160, seed + 6);
		const float blades = 0.5f + 0.5f * (0.6f * a + 0.4f * b);
		const float grain = perlin(u * 256, v * 256, 256, seed + 7);
		// Blades weigh more than patches, so the streaks stay visible in both greens. The offset
		// of -0.1 can take the sum below zero, hence the clamp.
		Rgba c = mix(dark, light, clamp01(0.35f * patches + 0.75f * blades - 0.1f));
		c = scaled(c, 1 + 0.1f * grain);
		float h = blades + 0.3f * grain;
		if (flowers > 0)
		{
			const Cells w = worley(u, v, 22, seed + 8);
			// flowers is the share of cells with a blossom: 0.15 for the meadow, 0.45 for the
			// flower field.
			if (hash(w.id, 2) < flowers)
			{
				const Rgba petals[] = {hex(0xf4f1e8), hex(0xf6d23a), hex(0xd9503f), hex(0xb07ad8)};
				const float in = 1 - smooth(0.09f, 0.16f, w.nearest);
				// The cell's id picks the colour, so a blossom is one colour throughout. The 4
				// must match the number of petals listed.
				c = mix(c, petals[w.id % 4], in);
				h += in * 0.5f;
			}
		}
		return Surface{c, h};
	};
}

//! Sand: warm grain with wind ripples running across the tile.
Material sand(Rgba low, Rgba high, unsigned seed, float ripples, int waves = 9)
{
	return [=](float u, float v) {
		const float patches = 0.5f + 0.5f * fbm(u, v, 3, 4, seed);
		const float grain = perlin(u * 256, v * 256, 256, seed + 1);
		// Crests run along u and are bent by up to about 0.7 of a wave. waves is a whole number so
		// that the pattern joins at the border.
		const float ripple = std::sin(Tau * (v * waves + 0.7f * fbm(u, v, 2, 3, seed + 2)));
		const Rgba c = scaled(mix(low, high, smooth(0.2f, 0.8f, patches)), 1 + 0.09f * grain);
		// Ripples act on the height alone. The dunes, with 1.6, swing by 0.8 either way; the
		// beach, with 0.3, by 0.15.
		return Surface{c, ripples * 0.5f * ripple + 0.15f * grain};
	};
}

//! Rock: ridged masses, cracks along cell borders, optional strata and moss.
Material rock(Rgba a, Rgba b, unsigned seed, float cracks, float strata = 0, Rgba moss = Rgba(0, 0, 0, 0))
{
	return [=](float u, float v) {
		const float r = ridged(u, v, 3, 6, seed);
		const float f = 0.5f + 0.5f * fbm(u, v, 6, 5, seed + 1);
		// cracks follow warped cell borders, so they wander like real ones
		const float wu = u + 0.06f * fbm(u, v, 4, 3, seed + 8), wv = v + 0.06f * fbm(u, v, 4, 3, seed + 9);
		const Cells w = worley(wu, wv, 4, seed + 2);
		// A crack is strongest on the cell border and gone at 0.035. The factor from the cell's id
		// ranges from 0.4 to 1, so some cracks are fainter than others.
		const float crack = (1 - smooth(0.f, 0.035f, w.second - w.nearest)) * (0.4f + 0.6f * hash(w.id, 9));
		float layer = 0;
		// Layers are seven whole waves along v, slightly bent. Without strata, layer stays 0 and
		// its terms below vanish.
		if (strata > 0)
			layer = 0.5f + 0.5f * std::sin(Tau * (v * 7 + 0.35f * fbm(u, v, 2, 3, seed + 4)));
		// Subtracting 0.5 lets the layers lighten and darken about equally, so strata adds bands
		// without shifting the overall tone. At 1.4 the shift is up to 0.21 either way.
		Rgba c = mix(a, b, clamp01(0.55f * f + 0.45f * r + 0.3f * strata * (layer - 0.5f)));
		// With cracks at 1.0 the deepest crack keeps 0.45 of the colour.
		c = scaled(c, 1 - 0.55f * cracks * crack);
		if (moss.a > 0)
		{
			// Ridges add to the noise, so moss favours the raised parts. It is mixed in after the
			// cracks and covers their colour, but the height still shows them.
			const float m = smooth(0.55f, 0.7f, 0.5f + 0.5f * fbm(u, v, 4, 5, seed + 6) + 0.2f * r);
			c = mix(c, moss, m);
		}
		return Surface{c, 0.7f * r + 0.4f * f - 0.5f * cracks * crack + 0.2f * strata * layer};
	};
}

Material snow(Rgba shadow, unsigned seed, float dirt = 0)
{
	return [=](float u, float v) {
		const float drifts = 0.5f + 0.5f * fbm(u, v, 3, 5, seed);
		// A fine grid of points, of which about 3 in 1000 are brightened by 15 percent. The colour
		// changes, the height does not.
		const float sparkle = hash(unsigned(u * 4096), unsigned(v * 4096), seed) > 0.997f ? 0.15f : 0;
		// The same drift value sets colour and height, so hollows take the shadow colour and
		// crests turn white.
		Rgba c = mix(shadow, hex(0xfbfdff), smooth(0.2f, 0.75f, drifts));
		if (dirt > 0)
			c = mix(c, hex(0x7d6b58), dirt * smooth(0.55f, 0.8f, 0.5f + 0.5f * fbm(u, v, 6, 4, seed + 3)));
		return Surface{scaled(c, 1 + sparkle), drifts};
	};
}

Material ice(unsigned seed, float cracks)
{
	return [=](float u, float v) {
		const float f = 0.5f + 0.5f * fbm(u, v, 3, 5, seed);
		const Cells w = worley(u, v, 6, seed + 1);
		const float line = 1 - smooth(0.f, 0.035f, w.second - w.nearest);
		Rgba c = mix(hex(0x8fc3e0), hex(0xdaf0fb), f);
		// Cracks are drawn lighter than the ice and only in the colour, so the surface stays
		// almost flat. The setting is their strength: 0.3 is faint, 0.9 nearly opaque.
		c = mix(c, hex(0xf6fcff), cracks * line);
		return Surface{c, 0.2f * f};
	};
}

Material mudCracked(unsigned seed)
{
	return [=](float u, float v) {
		const Cells w = worley(u, v, 9, seed, 0.8f);
		const float edge = w.second - w.nearest;
		// 0 in the cracks, 1 on the plates. It selects the colour and multiplies the height, so
		// the cracks drop to 0 while the plates rise from 0.6 to 0.9 towards their middles.
		const float plate = smooth(0.04f, 0.12f, edge);
		const float f = fbm(u, v, 8, 3, seed + 1);
		Rgba c = mix(hex(0x4a3524), scaled(hex(0xa3825c), 0.9f + 0.2f * hash(w.id)), plate);
		return Surface{scaled(c, 1 + 0.1f * f), plate * (0.6f + 0.3f * std::sqrt(clamp01(edge * 3)))};
	};
}

Material tilled(unsigned seed)
{
	return [=](float u, float v) {
		// Twelve whole furrows per tile; the small noise factor keeps them nearly straight.
		const float furrow = 0.5f + 0.5f * std::sin(Tau * (v * 12 + 0.08f * fbm(u, v, 2, 3, seed)));
		const float f = fbm(u, v, 16, 3, seed + 1);
		const Rgba c = mix(hex(0x3f2c1d), hex(0x7a5736), clamp01(0.7f * furrow + 0.2f * f));
		return Surface{c, furrow + 0.2f * f};
	};
}

Material hay(unsigned seed)
{
	return [=](float u, float v) {
		const float a = perlin(u * 12, v * 160, 12, 160, seed);
		const float b = perlin(u * 140, v * 14, 140, 14, seed + 1);
		// Stalks in a lie along u and those in b along v. Taking the larger value puts one stalk
		// over the other, where a sum would blur the crossings.
		const float straw = 0.5f + 0.5f * std::max(a, b);
		const Rgba c = mix(hex(0x8f6f2a), hex(0xe8cf7a), straw);
		return Surface{c, straw};
	};
}

Material water(unsigned seed)
{
	return [=](float u, float v) {
		// Three whole waves along u and two along v give slanted swells that still join at the
		// border. Finer noise makes up the other half.
		const float waves = 0.5f * std::sin(Tau * (3 * u + 2 * v + 0.4f * fbm(u, v, 2, 3, seed)))
			+ 0.5f * fbm(u, v, 8, 4, seed + 1);
		const Rgba c = mix(hex(0x1d4f73), hex(0x4f95b8), 0.5f + 0.5f * waves);
		return Surface{c, 0.6f * waves};
	};
}

Material lava(unsigned seed)
{
	return [=](float u, float v) {
		const Cells w = worley(u, v, 7, seed, 0.9f);
		const float edge = w.second - w.nearest;
		// Glow is full where cells meet and fades out by 0.18. The noise shifts that distance, so
		// the melt's outline is uneven.
		const float glow = 1 - smooth(0.f, 0.18f, edge + 0.08f * fbm(u, v, 8, 3, seed + 1));
		const float crust = 0.5f + 0.5f * fbm(u, v, 8, 4, seed + 2);
		Rgba c = mix(hex(0x231a17), hex(0x4a3a33), crust);
		// Squaring keeps yellow for the hottest parts: a glow of 0.5 is only a quarter of the way
		// from red to yellow.
		c = mix(c, mix(hex(0xd8380f), hex(0xffd45a), glow * glow), glow);
		// The melt lies at height 0 and the crust rises as the glow fades.
		return Surface{c, (1 - glow) * (0.5f + 0.4f * crust)};
	};
}

Material leaves(Rgba dark, Rgba light, int cells, unsigned seed)
{
	return [=](float u, float v) {
		const Cells w = worley(u, v, cells, seed, 0.9f);
		// Half a turn is enough, because an ellipse has the same outline after 180 degrees.
		const float a = hash(w.id, 3) * 3.14159f;
		// The offset from the cell's point is taken in cell units, so leaves shrink as cells
		// grows: 12 for leaves, 28 for the hedge.
		const float dx = u * cells - w.cx, dy = v * cells - w.cy;
		const float x = dx * std::cos(a) + dy * std::sin(a), y = -dx * std::sin(a) + dy * std::cos(a);
		// An ellipse: 1 at the centre, 0 on the outline and negative outside, with half axes of
		// about 0.57 and 0.24.
		const float leaf = 1 - (x * x) / 0.33f - (y * y) / 0.06f;
		const float in = smooth(0.f, 0.15f, leaf);
		const Rgba tone = mix(dark, light, hash(w.id, 4));
		// Gaps between leaves take a dark shade of the darker green. Across a leaf the brightness
		// falls from about 1.07 to 0.93, so one side looks lit.
		const Rgba c = mix(scaled(dark, 0.45f), scaled(tone, 0.85f + 0.3f * clamp01(-y + 0.5f)), in);
		return Surface{c, in * (0.5f + 0.5f * clamp01(leaf))};
	};
}

} // namespace

// A row's name need not match its generator: granite is soil with pebbles in most cells, and moss
// is soil in two greens. Optional arguments go by position, so the mossy rocks pass 0 for strata
// to reach the moss colour.
std::vector<TextureRecipe> groundTextures()
{
	return {
		// the four ground textures a new terrain starts with
		{"dirt.jpg", 512, soil(hex(0x5e4430), hex(0x8b6a48), 11, 0.35f), 1.2f},
		{"grass2.jpg", 512, grass(hex(0x2f5a1e), hex(0x7fb04a), 12), 0.6f},
		{"rock_brown.jpg", 512, rock(hex(0x5c4432), hex(0xa88566), 13, 0.8f, 0.6f), 1.6f},
		{"sand2.jpg", 512, sand(hex(0xc2a06a), hex(0xe6cf9c), 14, 0.5f), 1.0f},

		{"dirt_dark.jpg", 256, soil(hex(0x3a2a1e), hex(0x5f4633), 21, 0.2f), 1.0f},
		{"dirt_red.jpg", 256, soil(hex(0x7a3b22), hex(0xb0643c), 22, 0.25f, hex(0x9a7b64)), 1.0f},
		{"dirt_dry.jpg", 256, soil(hex(0x8a7052), hex(0xb89c77), 23, 0.5f), 1.0f},
		{"mud.jpg", 256, soil(hex(0x33261b), hex(0x574331), 24), 1.8f},
		{"mud_cracked.jpg", 256, mudCracked(25), 1.5f},
		{"soil_tilled.jpg", 256, tilled(26), 1.4f},
		{"clay.jpg", 256, soil(hex(0xa35e3d), hex(0xc98a5f), 27), 0.8f},
		{"ash.jpg", 256, soil(hex(0x45444a), hex(0x77757b), 28, 0.3f, hex(0x2a292c)), 0.9f},
		{"peat.jpg", 256, soil(hex(0x24180f), hex(0x4b3320), 29), 1.2f},

		{"grass_lush.jpg", 256, grass(hex(0x1f5418), hex(0x5fae3a), 31), 0.6f},
		{"grass_dry.jpg", 256, grass(hex(0x7a6a35), hex(0xc8b46a), 32), 0.6f},
		{"grass_meadow.jpg", 256, grass(hex(0x3a6a24), hex(0x9cc25a), 33, 0.15f), 0.6f},
		{"grass_dark.jpg", 256, grass(hex(0x15300f), hex(0x3e6e2a), 34), 0.6f},
		{"grass_flowers.jpg", 256, grass(hex(0x2d5e1f), hex(0x78ad45), 35, 0.45f), 0.6f},
		{"moss.jpg", 256, soil(hex(0x2e4d17), hex(0x6f8f2c), 36, 0), 1.4f},
		{"moss_rock.jpg", 256, rock(hex(0x4d4e4a), hex(0x8f8f88), 37, 0.6f, 0, hex(0x4f7526)), 1.5f},
		{"hay.jpg", 256, hay(38), 0.8f},

		{"sand_beach.jpg", 256, sand(hex(0xd9c49a), hex(0xf2e6c6), 41, 0.3f), 1.0f},
		{"sand_desert.jpg", 256, sand(hex(0xc98b4f), hex(0xe7b475), 42, 0.5f), 1.0f},
		{"sand_dunes.jpg", 256, sand(hex(0xc99a5c), hex(0xe9c78e), 43, 1.6f, 6), 1.2f},
		{"sand_white.jpg", 256, sand(hex(0xdcd8cc), hex(0xf9f7f0), 44, 0.3f), 0.8f},
		{"sand_wet.jpg", 256, sand(hex(0x8c7552), hex(0xae9670), 45, 0.6f), 1.0f},
		{"gravel_sand.jpg", 256, soil(hex(0xb39a72), hex(0xd3bf98), 46, 0.8f, hex(0x8f877c)), 1.2f},

		{"rock_grey.jpg", 256, rock(hex(0x55575a), hex(0xa2a4a6), 51, 0.8f), 1.6f},
		{"rock_dark.jpg", 256, rock(hex(0x25262a), hex(0x5d5f64), 52, 0.8f), 1.6f},
		{"rock_red.jpg", 256, rock(hex(0x6e2f1f), hex(0xb4664a), 53, 0.7f, 0.8f), 1.6f},
		{"rock_mossy.jpg", 256, rock(hex(0x4a4a44), hex(0x8c8a80), 54, 0.7f, 0, hex(0x3f6a22)), 1.6f},
		{"granite.jpg", 256, soil(hex(0x8d8a88), hex(0xb8b2ae), 55, 0.9f, hex(0x3a3434)), 0.4f},
		{"slate.jpg", 256, rock(hex(0x2f3540), hex(0x5d6675), 56, 0.4f, 1.2f), 1.4f},
		{"sandstone.jpg", 256, rock(hex(0xa8774a), hex(0xdcb182), 57, 0.3f, 1.4f), 1.3f},
		{"basalt.jpg", 256, rock(hex(0x1c1c1f), hex(0x46464c), 58, 1.0f), 1.8f},
		{"limestone.jpg", 256, rock(hex(0xaaa38f), hex(0xe0dac6), 59, 0.5f, 0.5f), 1.4f},
		{"cliff.jpg", 256, rock(hex(0x4b4038), hex(0x9b8e80), 60, 0.9f, 1.0f), 2.0f},

		{"snow.jpg", 256, snow(hex(0xc4d4e6), 61), 0.8f},
		{"snow_dirty.jpg", 256, snow(hex(0xb2bcc6), 62, 0.7f), 0.9f},
		{"ice.jpg", 256, ice(63, 0.3f), 0.4f},
		{"ice_cracked.jpg", 256, ice(64, 0.9f), 0.4f},

		{"water.jpg", 256, water(71), 1.0f},
		{"lava.jpg", 256, lava(72), 1.4f},
		{"leaves.jpg", 256, leaves(hex(0x2c5a1a), hex(0x8fbf3c), 12, 73), 1.0f},
		{"leaves_autumn.jpg", 256, leaves(hex(0x8a3512), hex(0xe8a531), 12, 74), 1.0f},
		{"hedge.jpg", 256, leaves(hex(0x143512), hex(0x4f8a2a), 28, 75), 0.9f},
	};
}
