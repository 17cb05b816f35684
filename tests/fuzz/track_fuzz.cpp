// Loading whole track files from whatever bytes a damaged disk or a stranger's file
// holds, and checking whether the game could race what loaded.
//
// The inputs leave out the splat map (see TrackFuzzInput.h). The names they hold
// lead into a small data folder, so objects and textures are really loaded.
#include "FuzzDataFolder.h"
#include "FuzzDevice.h"
#include "TrackFuzzInput.h"
#include "track/Track.h"
#include "track/TrackCheck.h"
#include "base/ObjectIds.h"

#include <irrlicht.h>

#include <cstdint>
#include <cstring>
#include <string>

using namespace irr;

namespace
{
IrrlichtDevice* device()
{
	static IrrlichtDevice* mounted = [] {
		mountFuzzDataFolder(fuzzDevice());
		return fuzzDevice();
	}();
	return mounted;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
	const std::string bytes = TrackFuzzInput::expand(data, size);
	char* copy = new char[bytes.size() + 1];
	std::memcpy(copy, bytes.data(), bytes.size());
	io::IReadFile* file = device()->getFileSystem()->createMemoryReadFile(copy,
		static_cast<s32>(bytes.size()), "track", true);

	scene::ISceneManager* scene = device()->getSceneManager();
	TrackReport report;
	Track* track = new Track(scene, file, report);
	file->drop();
	if (track->isValid())
	{
		// its findings and their text, over whatever the file holds
		const TrackCheck check(*track);
		const std::string said = check.report();
		(void)said;
		track->removeSceneNodes();
	}
	delete track;
	resetObjectIds();
	return 0;
}
