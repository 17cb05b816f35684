// Lining a long winding road with 500 copies of an object: the plan (the road's
// length, its edges, the ground and the roads in the way) and the copies made.
#include "base/ObjectIds.h"
#include "commands/CreateObjectsCmd.h"
#include "roads/DriveLine.h"
#include "roads/Spline.h"
#include "roads/Road.h"
#include "track/ScatterPlan.h"
#include "track/Track.h"
#include "viewport/ObjectScatter.h"

#include "NullDevice.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <cmath>
#include <memory>

using namespace irr;

namespace
{
//! An extra-large track with a 100-point road winding across it and a crossing drive line.
struct ScatterScene
{
	ScatterScene()
	{
		scene::IMesh* cube = scene->getGeometryCreator()->createCubeMesh(core::vector3df(2, 3, 2));
		model = new scene::SAnimatedMesh(cube);
		cube->drop();
		track.reset(new Track(scene, 350.f, 350.f));
		road = static_cast<Road*>(track->createRoad(SplineKind::CatmullRom, "RoadMesh_1"));
		for (u32 i = 0; i < 100; ++i)
			road->getSpline()->addControlPoint(
				core::vector3df(20.f + 3.1f * i, 0.f, 175.f + 60.f * std::sin(i * 0.12f)), core::vector3df(0, 1, 0));
		road->refresh();
		Spline* drive = track->getDriveLine()->getSpline();
		for (u32 i = 0; i < 30; ++i)
			drive->addControlPoint(core::vector3df(175.f, 0.f, 10.f + 11.f * i), core::vector3df(0, 1, 0));
		track->getDriveLine()->refresh();
		// the widest spacing that places 500 copies on the two sides, the crossing
		// drive line taking some
		const f32 length = ScatterPlan(*track, *road, model->getBoundingBox(), settings).roadLength();
		for (u32 perSide = 250; perSide < 300; ++perSide)
		{
			settings.spacing = length / static_cast<f32>(perSide);
			if (ScatterPlan(*track, *road, model->getBoundingBox(), settings).spots().size() >= 500)
				break;
		}
	}
	~ScatterScene()
	{
		track.reset();
		model->drop();
	}

	NullDevice engine; // first: everything made from it goes before it
	scene::ISceneManager* scene = engine.scene();
	scene::SAnimatedMesh* model = nullptr;
	std::unique_ptr<Track> track;
	Road* road = nullptr;
	ScatterPlan::Settings settings;
};

void BM_ScatterPlan(benchmark::State& state)
{
	ScatterScene s;
	std::size_t copies = 0;
	for (auto _ : state)
	{
		const ScatterPlan plan(*s.track, *s.road, s.model->getBoundingBox(), s.settings);
		copies = plan.spots().size();
		benchmark::DoNotOptimize(copies);
	}
	state.counters["copies"] = static_cast<double>(copies);
}
BENCHMARK(BM_ScatterPlan)->Unit(benchmark::kMillisecond);

//! The plan, the copies in the scene and their one creation step.
void BM_ScatterObjects(benchmark::State& state)
{
	ScatterScene s;
	std::size_t copies = 0;
	for (auto _ : state)
	{
		const ScatterPlan plan(*s.track, *s.road, s.model->getBoundingBox(), s.settings);
		auto cmd = std::make_unique<CreateObjectsCmd>(
			ObjectScatter::placeCopies(s.scene, s.model, "bench-model", plan.spots()), false);
		copies = cmd->getNodes().size();
		state.PauseTiming();
		// an undone creation that is dropped takes its copies out of the scene
		cmd->undo();
		cmd.reset();
		resetObjectIds();
		state.ResumeTiming();
	}
	state.counters["copies"] = static_cast<double>(copies);
}
BENCHMARK(BM_ScatterObjects)->Unit(benchmark::kMillisecond);
} // namespace
