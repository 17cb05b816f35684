// The track check on the sample track, as "Check track" and every export run it.
// Goal: well under a second (the designer waits for it).
#include "track/Track.h"
#include "track/TrackCheck.h"

#include "SilentNullDevice.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <memory>
#include <string>

using namespace irr;

namespace
{
const std::string Data = VTE_DEMO_DATA;

void BM_TrackCheckOnTheSample(benchmark::State& state)
{
	IrrlichtDevice* device = createSilentNullDevice();
	for (const std::string& folder : {Data + "/textures", Data + "/editor/xml", Data, Data + "/editor"})
		device->getFileSystem()->addFileArchive(folder.c_str(), false, false, io::EFAT_FOLDER);
	scene::ISceneManager* scene = device->getSceneManager();
	{
		TrackReport report;
		Track track(scene, (Data + "/editor/maps/vandrel_valley").c_str(), report);
		if (!track.isValid())
		{
			state.SkipWithError("the sample track did not load");
			device->drop();
			return;
		}
		std::size_t findings = 0;
		for (auto _ : state)
		{
			const TrackCheck check(track);
			findings = check.findings().size();
			benchmark::DoNotOptimize(findings);
		}
		state.counters["findings"] = static_cast<double>(findings);
		state.counters["quads"] = static_cast<double>(track.getDriveLine()->getQuads().size());
		track.removeSceneNodes();
	}
	device->drop();
}
BENCHMARK(BM_TrackCheckOnTheSample)->Unit(benchmark::kMillisecond);
} // namespace
