#ifndef VTE_TRACK_UNUSABLENAME_H
#define VTE_TRACK_UNUSABLENAME_H

#include <irrlicht.h>

#include <string>

class RoadBase;
class Track;

//! A name a track file gave for a file of the data folders (a ground texture, a sky
//! texture, a road's texture, the music, an object's model) that the editor could
//! not use as written: an absolute path, one that climbs out with "..", bytes the
//! export's XML can't carry, a file that isn't there. The editor goes on with what
//! it could use (the name's file name alone, or nothing); the file keeps the name
//! until the designer saves. The designer is told on opening and by the track check,
//! so that nothing from the file reaches the export changed or empty unsaid.
class UnusableName
{
public:
	enum class Kind
	{
		Ground, //!< `index` is the ground type, 1 to 4
		Sky, //!< `index` is the sky's slot, 1 to 6
		RoadTexture, //!< `road` and `owner` say which road
		Music,
		Object //!< `index` is the object's record, counted from 1
	};

	Kind kind = Kind::Ground;
	irr::u32 index = 0;
	//! the road's name, for a road's texture
	std::string owner;
	//! only compared, never followed: the road may have been deleted since
	const RoadBase* road = nullptr;
	//! the name as the file holds it
	std::string name;
	//! what the editor uses in its place: a texture or music name, or empty for none
	std::string used;
	//! what is wrong with it, as in "is an absolute path"
	std::string reason;

	//! The line on the error stream and in the data warnings: the name, what is
	//! wrong, what the editor uses instead.
	std::string warning() const;
	//! The track check's finding: the name, and what the designer can do about it.
	std::string finding() const;
	//! Whether the track still uses what the editor put in the name's place: once the
	//! designer picks another texture or music, the name is gone from the track.
	bool holds(const Track& track) const;

private:
	//! "Ground texture 1", "The music", ...
	std::string what() const;
};

#endif
