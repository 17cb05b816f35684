// The track check on the sample track, as "Check track" and every export run it.
// Goal: well under a second (the designer waits for it).
#include "track/Track.h"
#include "track/TrackCheck.h"

#include "NullDevice.h"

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
	const NullDevice engine;
	for (const std::string& folder : {Data + "/textures", Data + "/editor/xml", Data, Data + "/editor"})
		engine.mount(folder);
	scene::ISceneManager* scene = engine.scene();
	{
		TrackReport report;
		Track track(scene, (Data + "/editor/maps/vandrel_valley").c_str(), report);
		if (!track.isValid())
		{
			state.SkipWithError("the sample track did not load");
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
}
BENCHMARK(BM_TrackCheckOnTheSample)->Unit(benchmark::kMillisecond);
} // namespace
