#ifndef VTE_TRACK_TRACKNAMES_H
#define VTE_TRACK_TRACKNAMES_H

#include <irrlicht.h>

#include <string>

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

	//! The name's part after its last "/" or "\\", or nothing when that is no plain
	//! file name or leads to anything but a regular file of the music folder.
	static irr::core::stringc musicName(irr::io::IFileSystem* files, const irr::core::stringc& name);

	//! What the files a name from a track file stands for are.
	enum class Use
	{
		Texture, //!< a file of the texture folders, named by its file name alone
		Music, //!< a file of the music folder, named by its file name alone
		Model //!< a model, named by its path inside the data folders
	};
	//! Why a name the editor could not use as written is unusable, as in "is an
	//! absolute path": what is wrong with its text first, then what looking it up
	//! found. Empty for a name with nothing wrong.
	static std::string fault(irr::io::IFileSystem* files, const std::string& name, Use use);
};

#endif
