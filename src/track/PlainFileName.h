#ifndef VTE_TRACK_PLAINFILENAME_H
#define VTE_TRACK_PLAINFILENAME_H

#include <string>

//! A track's file name becomes a path in the maps folder and in the game's tracks
//! folder, so it must name a file right there: no separators, not "." or "..", no
//! control characters, not empty.
class PlainFileName
{
public:
	static bool isPlain(const std::string& name);
};

#endif
