// Paints the texture selector's loading screen: a summer landscape under the same
// sky as the sky box, with the editor's name set in DejaVu Sans by FreeType.
#include "Noise.h"
#include "Parallel.h"
#include "Picture.h"
#include "Sky.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{

float smooth(float a, float b, float x)
{
	const float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
	return t * t * (3 - 2 * t);
}

//! Draws a line of text with its baseline starting at (x, y); returns its width.
int text(Picture& p, FT_Face face, int pixels, int x, int y, const std::string& line, const Rgba& colour,
	bool measureOnly = false)
{
	FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels));
	int pen = x;
	for (unsigned char ch : line)
	{
		if (FT_Load_Char(face, ch, FT_LOAD_RENDER))
			continue;
		const FT_GlyphSlot g = face->glyph;
		if (!measureOnly)
			for (unsigned r = 0; r < g->bitmap.rows; ++r)
				for (unsigned c = 0; c < g->bitmap.width; ++c)
					p.blend(pen + g->bitmap_left + int(c), y - g->bitmap_top + int(r), colour,
						g->bitmap.buffer[r * unsigned(g->bitmap.pitch) + c] / 255.f);
		pen += int(g->advance.x >> 6);
	}
	return pen - x;
}

void centred(Picture& p, FT_Face face, int pixels, int y, const std::string& line, const Rgba& colour)
{
	const int w = text(p, face, pixels, 0, 0, line, colour, true);
	const int x = (p.width() - w) / 2;
	text(p, face, pixels, x + 3, y + 3, line, Rgba(0, 0, 0, 0.45f));
	text(p, face, pixels, x, y, line, colour);
}

Picture landscape(int width, int height)
{
	Picture p(width, height);
	const float horizon = height * 0.55f;
	parallelFor(height, [&](int y) {
		for (int x = 0; x < width; ++x)
		{
			// a camera looking north, a little up, with a 70 degree field of view
			const float sx = (x - width / 2.f) / (width / 2.f) * 0.7f;
			const float sy = (horizon - y) / (width / 2.f) * 0.7f;
			Rgba c = summerSky(-sx, sy + 0.02f, -1);
			const float u = float(x) / width;
			// three ranges of hills, the far ones hazier
			const Rgba hills[] = {Rgba::hex(0x7f9c86), Rgba::hex(0x5d8a4a), Rgba::hex(0x447a34)};
			for (int k = 0; k < 3; ++k)
			{
				const float ridge = horizon - height * (0.09f - 0.025f * k)
					* (0.6f + 0.8f * (0.5f + 0.5f * noise::fbm(u * (1 + k), 0.3f * k, 4, 4, 40 + k)))
					+ height * 0.06f * k;
				if (y > ridge)
				{
					const float shade = 0.9f + 0.15f * noise::fbm(u * 3, y / float(height) * 3, 8, 3, 50 + k);
					c = hills[k] * shade;
				}
			}
			// a road sweeping in from the bottom towards the hills
			const float depth = (y - horizon - height * 0.12f) / (height * 0.33f);
			if (depth > 0)
			{
				const float centre = 0.5f + 0.18f * std::sin(depth * 3.2f) - 0.1f * depth;
				const float half = 0.02f + 0.2f * depth * depth;
				const float d = std::fabs(u - centre);
				const float edge = 1.5f / width;
				const float road = 1 - smooth(half - edge, half + edge, d);
				const float dash = (std::fmod(1 / (depth + 0.15f) * 6, 2.f) < 1 ? 1.f : 0.f)
					* (1 - smooth(0.06f * half - edge, 0.06f * half + edge, d));
				c = mix(c, mix(Rgba::hex(0x45484c), Rgba::hex(0xf2efe4), dash), road);
				const float kerb = (1 - smooth(0.08f * half, 0.08f * half + edge, std::fabs(d - half))) * (1 - road * 0.5f);
				c = mix(c, (std::fmod(1 / (depth + 0.15f) * 10, 2.f) < 1) ? Rgba::hex(0xd8312a) : Rgba::hex(0xf4f4f0), kerb);
			}
			p.at(x, y) = c.withAlpha(1);
		}
	});
	return p;
}

} // namespace

int main(int argc, char** argv)
{
	if (argc != 3)
	{
		std::fprintf(stderr, "usage: %s <bold font.ttf> <loading_screen.jpg>\n", argv[0]);
		return 2;
	}
	FT_Library library;
	FT_Face face;
	if (FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face))
	{
		std::fprintf(stderr, "could not open the font %s\n", argv[1]);
		return 1;
	}
	Picture p = landscape(1280, 720);
	centred(p, face, 72, 200, "Vandrel Track Editor", Rgba::hex(0xffffff));
	centred(p, face, 28, 250, "Loading textures...", Rgba::hex(0xfff2c8));
	FT_Done_Face(face);
	FT_Done_FreeType(library);
	return p.save(argv[2]) ? 0 : 1;
}
