#ifndef VTE_TESTS_SAVEDTRACK_H
#define VTE_TESTS_SAVEDTRACK_H

#include "NullDevice.h"

#include <irrlicht.h>

#include <memory>
#include <string>
#include <vector>

class CheckLineList;
class Terrain;
class Track;

//! A track file the editor wrote, read back with the editor's own loader on the
//! null driver, with the data folder mounted as the editor mounts it.
class SavedTrack
{
public:
	SavedTrack(const std::string& dataDir, const std::string& file);
	~SavedTrack();
	SavedTrack(const SavedTrack&) = delete;
	SavedTrack& operator=(const SavedTrack&) = delete;

	bool valid() const;
	Track* track() const { return loaded.get(); }
	Terrain* terrain() const;
	const CheckLineList* checkLines() const;
	//! The names of the placed objects and items, in ID order.
	std::vector<std::string> objectNames() const;
	//! The splat map's bytes (blue, green, red, alpha per pixel), copied.
	std::vector<irr::u8> splat() const;

private:
	NullDevice device;
	std::unique_ptr<Track> loaded;
};

#endif
