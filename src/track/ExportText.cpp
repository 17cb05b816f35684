/*
 * Builds the two XML texts by joining strings, and converts between wide text and UTF-8 and from
 * numbers to text. Names held as wide text pass through `TrackNames::displayName`, then `utf8`,
 * then the escaping; names already in bytes are only escaped. Nothing is kept between calls, so
 * they can come in any order.
 */
#include "track/ExportText.h"

#include "base/XmlText.h"
#include "track/TrackNames.h"

#include <physfs.h>

#include <locale>
#include <sstream>

using namespace irr;

std::string ExportText::materials(const core::stringc (&groundTextures)[4], bool gravityRoads,
	const std::vector<core::stringc>& roadTextures)
{
	std::string out = "<materials>\n  <material name=\"splatt.png\" shader=\"splatting\"";
	// The attributes count from 1: groundTextures[0] becomes splatting-texture-1.
	for (int k = 0; k < 4; ++k)
		out += " splatting-texture-" + std::to_string(k + 1) + "=\""
			+ XmlText::escape(groundTextures[k].c_str()) + "\"";
	out += "/>\n";
	// An empty name gets no line; a repeated one gets a line each time it occurs.
	if (gravityRoads)
		for (const core::stringc& name : roadTextures)
			if (!name.empty())
				out += "  <material name=\"" + XmlText::escape(name.c_str()) + "\" has-gravity=\"yes\" />\n";
	return out + "</materials>\n";
}

std::string ExportText::trackProperties(const core::stringw& name, const core::stringw& designer,
	const core::stringc& music)
{
	return "<track  name           = \"" + XmlText::escape(utf8(TrackNames::displayName(name))) + "\"\n"
		"        version        = \"6\"\n"
		"        groups         = \"made-by-VDL-TE\"\n"
		"        designer       = \"" + XmlText::escape(utf8(TrackNames::displayName(designer))) + "\"\n"
		"        music          = \"" + XmlText::escape(music.c_str()) + "\"\n"
		"        screenshot     = \"screenshot.jpg\"\n"
		"        smooth-normals = \"true\"\n"
		"        default-number-of-laps = \"3\"\n"
		"        reverse        = \"Y\"\n"
		"        bloom          = \"Y\"\n"
		"        bloom-threshold = \"0.75\"\n"
		"        clouds         = \"N\"\n"
		"        shadows        = \"Y\"\n>\n"
		"</track>\n";
}

std::string ExportText::utf8(const core::stringw& text)
{
	// code points for PhysicsFS, whose UTF-16 conversion breaks surrogate pairs:
	// pairs as read from a track file are joined, lone halves become "?"
	std::vector<PHYSFS_uint32> points;
	points.reserve(text.size() + 1);
	for (u32 i = 0; i < text.size(); ++i)
	{
		const u32 c = static_cast<u32>(text[i]);
		// 0 after the last unit, so a high half at the very end counts as lone.
		const u32 next = i + 1 < text.size() ? static_cast<u32>(text[i + 1]) : 0;
		if (c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF)
		{
			// The pair 0xD83D, 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
			points.push_back(0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00));
			++i;
		}
		else if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
			points.push_back('?');
		else
			points.push_back(c);
	}
	// The conversion stops at this zero.
	points.push_back(0);
	// A code point takes at most four bytes in UTF-8, so nothing is cut off.
	std::vector<char> out(points.size() * 4 + 1);
	PHYSFS_utf8FromUcs4(points.data(), out.data(), out.size());
	return out.data();
}

core::stringw ExportText::wide(const std::string& utf8)
{
	// Each code point takes at least one byte, so the byte count plus the ending zero is room
	// enough.
	std::vector<PHYSFS_uint32> points(utf8.size() + 1);
	PHYSFS_utf8ToUcs4(utf8.c_str(), points.data(), points.size() * sizeof(PHYSFS_uint32));
	core::stringw out;
	for (size_t i = 0; i < points.size() && points[i]; ++i)
		out.append(static_cast<wchar_t>(points[i]));
	return out;
}

std::string ExportText::number(f32 value)
{
	std::ostringstream out;
	// Keeps a global locale's decimal comma or digit grouping out of the text.
	out.imbue(std::locale::classic());
	// 0.1 gives "0.1", 1234567 gives "1.23457e+06".
	out << value;
	return out.str();
}

std::string ExportText::numbers(const core::vector3df& v)
{
	return number(v.X) + " " + number(v.Y) + " " + number(v.Z);
}
