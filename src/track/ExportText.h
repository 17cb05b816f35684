#ifndef VTE_TRACK_EXPORTTEXT_H
#define VTE_TRACK_EXPORTTEXT_H

#include <irrlicht.h>

#include <string>
#include <vector>

//! The texts of materials.xml and track.xml as the game reads them. Every name
//! from the track is escaped, so a quote or an ampersand still parses.
class ExportText
{
public:
	//! The splatting material over the four ground textures (base names, ground
	//! types 1 to 4), then, with gravity roads on, one line per road texture.
	static std::string materials(const irr::core::stringc (&groundTextures)[4], bool gravityRoads,
		const std::vector<irr::core::stringc>& roadTextures);

	//! track.xml in UTF-8, without a byte-order mark; the name and the designer as
	//! `TrackNames::displayName` makes them.
	static std::string trackProperties(const irr::core::stringw& name,
		const irr::core::stringw& designer, const irr::core::stringc& music);

	//! Wide text (UTF-32 here, or UTF-16 units read from a track file) as UTF-8;
	//! what can't be encoded becomes "?".
	static std::string utf8(const irr::core::stringw& text);

	//! UTF-8 as wide text, for the message window.
	static irr::core::stringw wide(const std::string& utf8);

	//! A number as a text stream writes a float: six significant digits.
	static std::string number(irr::f32 value);
	//! Three numbers separated by spaces.
	static std::string numbers(const irr::core::vector3df& v);
};

#endif
