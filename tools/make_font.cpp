// Renders the editor's GUI font with FreeType into an XML bitmap font that the
// engine's GUI environment loads: font.xml and its texture page, white glyphs
// whose alpha is their coverage, ASCII and Latin-1.
#include "Picture.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

struct Glyph
{
	unsigned code;
	int x, y, width; //!< cell in the page; every cell is one line high
	int underhang, overhang;
};

//! The attribute text for a character, with the XML entities.
std::string escaped(unsigned code)
{
	switch (code)
	{
	case '&': return "&amp;";
	case '<': return "&lt;";
	case '>': return "&gt;";
	case '"': return "&quot;";
	case '\'': return "&apos;";
	default: return std::string(1, char(code));
	}
}

std::vector<unsigned> characters()
{
	std::vector<unsigned> codes;
	for (unsigned c = 32; c < 127; ++c)
		codes.push_back(c);
	for (unsigned c = 160; c < 256; ++c)
		codes.push_back(c);
	return codes;
}

} // namespace

int main(int argc, char** argv)
{
	if (argc != 4)
	{
		std::fprintf(stderr, "usage: %s <font.ttf> <pixel size> <output folder>\n", argv[0]);
		return 2;
	}
	const std::string folder = argv[3];
	const int pixels = std::atoi(argv[2]);
	FT_Library library;
	FT_Face face;
	if (FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face)
		|| FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels)))
	{
		std::fprintf(stderr, "could not open the font %s\n", argv[1]);
		return 1;
	}
	const int ascender = int((face->size->metrics.ascender + 63) >> 6);
	const int descender = int((-face->size->metrics.descender + 63) >> 6);
	const int lineHeight = ascender + descender;

	const int pageWidth = 256, pageHeight = 256;
	Picture page(pageWidth, pageHeight, Rgba(1, 1, 1, 0));
	std::vector<Glyph> glyphs;
	int penX = 1, penY = 1;
	for (unsigned code : characters())
	{
		// light hinting keeps the stems on whole pixels without distorting the shapes
		if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT))
			continue;
		const FT_GlyphSlot slot = face->glyph;
		const int advance = int((slot->advance.x + 32) >> 6);
		const int left = slot->bitmap_left;
		const int underhang = std::min(0, left);
		const int right = std::max(advance, left + int(slot->bitmap.width));
		const int width = std::max(1, right - underhang);
		if (penX + width + 1 > pageWidth)
		{
			penX = 1;
			penY += lineHeight + 1;
		}
		if (penY + lineHeight + 1 > pageHeight)
		{
			std::fprintf(stderr, "the font page is full at character %u\n", code);
			return 1;
		}
		const int top = ascender - slot->bitmap_top;
		for (unsigned row = 0; row < slot->bitmap.rows; ++row)
			for (unsigned col = 0; col < slot->bitmap.width; ++col)
			{
				const int x = penX + left - underhang + int(col), y = penY + top + int(row);
				if (y >= penY && y < penY + lineHeight)
					page.at(x, y).a = slot->bitmap.buffer[row * unsigned(slot->bitmap.pitch) + col] / 255.f;
			}
		glyphs.push_back({code, penX, penY, width, underhang, advance - underhang - width});
		penX += width + 1;
	}
	FT_Done_Face(face);
	FT_Done_FreeType(library);

	if (!page.save(folder + "/font0.png"))
		return 1;
	std::ostringstream xml;
	xml << "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<font type=\"bitmap\">\n";
	xml << "  <Texture index=\"0\" filename=\"font0.png\" hasAlpha=\"true\"/>\n";
	for (const Glyph& g : glyphs)
	{
		xml << "  <c c=\"" << escaped(g.code) << "\" r=\"" << g.x << ", " << g.y << ", "
			<< g.x + g.width << ", " << g.y + lineHeight << "\"";
		if (g.underhang)
			xml << " u=\"" << g.underhang << "\"";
		if (g.overhang)
			xml << " o=\"" << g.overhang << "\"";
		xml << "/>\n";
	}
	xml << "</font>\n";
	// UTF-16 with its byte-order mark is the one encoding of Latin-1 letters that both
	// the engine's reader (which takes other files byte by byte) and expat decode alike
	std::ofstream out(folder + "/font.xml", std::ios::binary);
	out.put(char(0xFF)).put(char(0xFE));
	for (char c : xml.str())
		out.put(c).put(0);
	return out.good() ? 0 : 1;
}
