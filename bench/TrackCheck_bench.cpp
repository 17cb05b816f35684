// The track check on the sample track, as "Check track" and every export run it.
// Goal: well under a second on the sample, within 100 ms at the vertex budget (the
// designer waits for it, and every export pays it).
#include "roads/DriveLine.h"
#include "roads/Road.h"
#include "roads/SplineKind.h"
#include "roads/Spline.h"
#include "track/DriveLineCourse.h"
#include "track/Track.h"
#include "track/TrackCheck.h"

#include "NullDevice.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <cmath>
#include <memory>
#include <string>

using namespace irr;

namespace
{
const std::string Data = VTE_DEMO_DATA;

//! The check run over and over on the track; its findings as a counter.
void timeTheCheck(benchmark::State& state, const Track& track)
{
	std::size_t findings = 0;
	for (auto _ : state)
	{
		const TrackCheck check(track);
		findings = check.findings().size();
		benchmark::DoNotOptimize(findings);
	}
	state.counters["findings"] = static_cast<double>(findings);
}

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
		timeTheCheck(state, track);
		state.counters["quads"] = static_cast<double>(track.getDriveLine()->getQuads().size());
		track.removeSceneNodes();
	}
}
BENCHMARK(BM_TrackCheckOnTheSample)->Unit(benchmark::kMillisecond);

//! Six closed rings of 3,000 points each on a Large terrain: some 864,000 road
//! vertices, near the vertex budget, and the drive line laid along the third.
//! Goal: the check within 100 ms.
void BM_TrackCheckSixRingsAtTheBudget(benchmark::State& state)
{
	const NullDevice engine;
	scene::ISceneManager* scene = engine.scene();
	Track track(scene, 250.f, 250.f);
	for (u32 ring = 0; ring < 6; ++ring)
	{
		Road* road = static_cast<Road*>(track.createRoad(SplineKind::CatmullRom, ("ring" + std::to_string(ring)).c_str()));
		const f32 radius = 30.f + 15.f * ring;
		for (u32 p = 0; p < 3000; ++p)
		{
			const f32 a = 2.f * core::PI * p / 3000.f;
			road->getSpline()->addControlPoint(
				core::vector3df(125.f + radius * std::cos(a), 0.2f, 125.f + radius * std::sin(a)), core::vector3df(0, 1, 0));
		}
		road->closed = true;
		road->refresh();
	}
	const Road& raced = *static_cast<Road*>(track.getRoads()[3]);
	DriveLine* line = track.getDriveLine();
	for (const DriveLineCourse::Point& p : DriveLineCourse::alongRoad(raced))
		line->getSpline()->addControlPoint(p.position, p.normal);
	line->closed = true;
	line->setWidth(DriveLineCourse::widthOf(raced));
	line->refresh();
	u64 vertices = 0;
	for (u32 i = 1; i < track.getRoads().size(); ++i)
		vertices += static_cast<Road*>(track.getRoads()[i])->getMeshBuffer()->getVertexCount();
	timeTheCheck(state, track);
	state.counters["vertices"] = static_cast<double>(vertices);
	state.counters["quads"] = static_cast<double>(line->getQuads().size());
	track.removeSceneNodes();
}
BENCHMARK(BM_TrackCheckSixRingsAtTheBudget)->Unit(benchmark::kMillisecond);

} // namespace
