// Rebuilding a road against evaluating its spline alone, to show where the time goes.
#include "roads/Road.h"
#include "roads/CatmullRom.h"

#include "NullDevice.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <cmath>

using namespace irr;

namespace
{
struct RoadScene
{
	explicit RoadScene(f32 detail)
	{
		scene::ISceneManager* smgr = engine.scene();
		spline = new CatmullRom(smgr->getRootSceneNode(), smgr, 0);
		spline->drop();
		// a winding 100-point road
		for (u32 i = 0; i < 100; ++i)
			spline->addControlPoint(
				core::vector3df(10.f * i, std::sin(i * 0.3f), 20.f * std::cos(i * 0.2f)),
				core::vector3df(0, 1, 0));
		road = new Road(smgr->getRootSceneNode(), smgr, 0, spline, "RoadMesh_1");
		road->drop();
		road->setDetail(detail);
	}
	NullDevice engine; // first: everything made from it goes before it
	CatmullRom* spline;
	Road* road;
};

void BM_RoadRebuild(benchmark::State& state)
{
	const f32 detail = state.range(0) / 100.f;
	RoadScene s(detail);
	for (auto _ : state)
		s.road->refresh();
	state.counters["vertices"] = s.road->getMeshBuffer()->getVertexCount();
}

//! What a rebuild asks of the spline: one point, two normals and one width per section.
void BM_SplineSamples(benchmark::State& state)
{
	const f32 detail = state.range(0) / 100.f;
	RoadScene s(detail);
	const f32 dt = detail / 99.f;
	const u32 sections = static_cast<u32>((1.f / detail) * 99.f + 1.f);
	for (auto _ : state)
	{
		core::vector3df sum;
		f32 t = 0.f;
		for (u32 i = 0; i < sections; ++i, t += dt)
		{
			sum += s.spline->getPoint(t) + s.spline->getNormal(t - dt) + s.spline->getNormal(t);
			sum.X += s.spline->getWidth(t);
		}
		benchmark::DoNotOptimize(sum);
	}
}
} // namespace

// detail in hundredths: 0.25 and 0.01
BENCHMARK(BM_RoadRebuild)->Arg(25)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplineSamples)->Arg(25)->Arg(1)->Unit(benchmark::kMicrosecond);
