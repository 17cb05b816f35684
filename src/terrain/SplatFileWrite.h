#ifndef VTE_TERRAIN_SPLATFILEWRITE_H
#define VTE_TERRAIN_SPLATFILEWRITE_H

#include <future>
#include <string>

class Terrain;

//! The terrain's splat map written as a PNG file while the caller goes on: the
//! pixels are taken at once, on the caller's thread (the map's texture may be
//! locked only there, and may change right after), and encoding them and writing
//! the file, most of an export's time, run on a thread of their own. The old file
//! stays until the whole new one is on disk.
class SplatFileWrite
{
public:
	SplatFileWrite(Terrain& terrain, const std::string& path);
	//! Waits for the write if nobody asked how it went.
	~SplatFileWrite();
	SplatFileWrite(const SplatFileWrite&) = delete;
	SplatFileWrite& operator=(const SplatFileWrite&) = delete;

	//! Waits for the write; false with the reason for the designer when it failed.
	//! Asked once.
	bool finish(std::string* error = nullptr);

private:
	struct Outcome
	{
		bool written = false;
		std::string error;
	};

	std::future<Outcome> pending;
	Outcome taken;
};

#endif
