#ifndef VTE_TRACK_TRACKNAMES_H
#define VTE_TRACK_TRACKNAMES_H

#include <irrlicht.h>

//! How the track's own names enter from a file or a text box, so that every XML file
//! of the export can hold them. The track's name and designer are free text for
//! people: what XML can't hold is converted. The music is a file of the game's music
//! folder: a name that can't be one is dropped.
class TrackNames
{
public:
	//! Line breaks and tabs become spaces, other control characters are dropped,
	//! noncharacters and lone halves of UTF-16 pairs become U+FFFD.
	static irr::core::stringw displayName(const irr::core::stringw& text);

	//! The name's part after its last "/" or "\\", or nothing (with a warning on the
	//! error stream) when that is no plain file name or leads to anything but a
	//! regular file of the music folder.
	static irr::core::stringc musicName(irr::io::IFileSystem* files, const irr::core::stringc& name);
};

#endif
