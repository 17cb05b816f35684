/*
 * Cleans free text and music names on their way in, and words the reason why a name can't be used.
 * Free text is converted character by character, while a music name is cut to its file name and
 * then kept or dropped. For a reason, the checks on the name's text run first, and the data
 * folders are asked only when those pass.
 */
#include "track/TrackNames.h"

#include "base/DataFile.h"
#include "base/TextureName.h"
#include "base/XmlText.h"


using namespace irr;

core::stringw TrackNames::displayName(const core::stringw& text)
{
	core::stringw out;
	for (u32 i = 0; i < text.size(); ++i)
	{
		u32 c = static_cast<u32>(text[i]);
		// Past the end this is 0, which is no low half, so a high half that ends the text fails
		// the pair test.
		const u32 next = i + 1 < text.size() ? static_cast<u32>(text[i + 1]) : 0;
		// a pair as read from a track file stays a pair
		if (c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF)
		{
			out.append(text[i]);
			out.append(text[i + 1]);
			++i;
			continue;
		}
		// Must come before the next test, which would drop these three as control characters:
		// "a\tb" gives "a b".
		if (c == '\t' || c == '\n' || c == '\r')
			c = ' ';
		else if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
			continue;
		else if (!XmlText::isAttributeCharacter(c))
			c = 0xFFFD;
		out.append(static_cast<wchar_t>(c));
	}
	return out;
}

core::stringc TrackNames::musicName(io::IFileSystem* files, const core::stringc& name)
{
	if (name.empty())
		return name;
	const core::stringc base = fileTextureName(name);
	// Only Refused drops the name here, so one whose file is missing is still returned.
	if (!DataFile::isPlainPath(base.c_str()) || DataFile::kind(files, io::path("music/") + base) == DataFile::Kind::Refused)
		return "";
	return base;
}

namespace
{
//! A part of the path (between "/" or "\\") is "..".
bool climbs(const std::string& name)
{
	// Whole parts are compared, so "a..b" passes; in "a/../b" the second round has start 2 and end
	// 4 and finds "..".
	std::size_t start = 0;
	while (true)
	{
		const std::size_t end = name.find_first_of("/\\", start);
		if (name.substr(start, end == std::string::npos ? std::string::npos : end - start) == "..")
			return true;
		if (end == std::string::npos)
			return false;
		start = end + 1;
	}
}

std::string textFault(const std::string& name, TrackNames::Use use)
{
	if (!XmlText::isAttributeText(name))
		return "holds bytes the export's XML can't carry";
	if (!name.empty() && (name[0] == '/' || name[0] == '\\'))
		return "is an absolute path";
	if (climbs(name))
		return "climbs out of the data folders with \"..\"";
	if (use != TrackNames::Use::Model && name.find_first_of("/\\") != std::string::npos)
		return "names a folder as well as a file";
	if (!DataFile::isPlainPath(name))
		return "is not a plain file name";
	return "";
}
} // namespace

std::string TrackNames::fault(io::IFileSystem* files, const std::string& name, Use use)
{
	const std::string wrong = textFault(name, use);
	if (!wrong.empty())
		return wrong;
	const io::path path = use == Use::Music ? io::path("music/") + name.c_str() : io::path(name.c_str());
	switch (DataFile::kind(files, path))
	{
	case DataFile::Kind::Refused:
		return "is not a file of the data folders";
	case DataFile::Kind::Missing:
		return use == Use::Music ? "is not in the music folder" : "is not in the data folders";
	case DataFile::Kind::File:
		break;
	}
	return use == Use::Model ? "is not a model the editor can load" : "is not a picture the editor can load";
}
