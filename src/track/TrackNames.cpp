/*
 * Filters the names a track takes in: free text goes through character by character, while a music
 * name is cut to its file name and then either accepted or replaced by an empty string.
 */
#include "track/TrackNames.h"

#include "base/DataFile.h"
#include "base/TextureName.h"
#include "base/XmlText.h"

#include <iostream>

using namespace irr;

core::stringw TrackNames::displayName(const core::stringw& text)
{
	core::stringw out;
	for (u32 i = 0; i < text.size(); ++i)
	{
		u32 c = static_cast<u32>(text[i]);
		const u32 next = i + 1 < text.size() ? static_cast<u32>(text[i + 1]) : 0;
		// a pair as read from a track file stays a pair
		if (c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF)
		{
			out.append(text[i]);
			out.append(text[i + 1]);
			++i;
			continue;
		}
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
	// The plain-path test comes first, so a name that fails it is never joined to the music folder
	// and looked up there.
	if (!DataFile::isPlainPath(base.c_str()) || DataFile::kind(files, io::path("music/") + base) == DataFile::Kind::Refused)
	{
		std::cerr << "Warning: couldn't use music < " << name.c_str() << " >!\n";
		return "";
	}
	return base;
}
