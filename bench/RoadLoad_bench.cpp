// Loading a road from its bytes in a track file beside rebuilding the same road.
// Goal: a 1,000-point road loads within 3 x of its rebuild, so the control points'
// markers cost little beside the mesh they shape.
#include "base/RecordWriter.h"
#include "roads/Spline.h"
#include "roads/Road.h"
#include "roads/RoadRecord.h"
#include "roads/CatmullRom.h"
#include "track/MemoryWriteFile.h"

#include "NullDevice.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <cmath>
#include <malloc.h>
#include <string>

using namespace irr;

namespace
{
//! A winding road of `points` control points, at the default detail and outline.
Road* windingRoad(scene::ISceneManager* smgr, u32 points)
{
	CatmullRom* spline = new CatmullRom(smgr->getRootSceneNode(), smgr, 0);
	spline->drop();
	for (u32 i = 0; i < points; ++i)
		spline->addControlPoint(
			core::vector3df(10.f * i, std::sin(i * 0.3f), 20.f * std::cos(i * 0.2f)), core::vector3df(0, 1, 0));
	Road* road = new Road(smgr->getRootSceneNode(), smgr, 0, spline, "RoadMesh_1");
	road->drop();
	road->refresh();
	return road;
}

std::string roadBytes(const Road& road)
{
	MemoryWriteFile file("road");
	RecordWriter out(&file);
	road.record().write(out);
	return file.bytes();
}

//! What the track loader does for one road: read its record, build the road and
//! its markers, rebuild the mesh and make its picking data.
void BM_RoadLoad(benchmark::State& state)
{
	const NullDevice engine;
	IrrlichtDevice* device = engine.device();
	scene::ISceneManager* smgr = device->getSceneManager();
	Road* source = windingRoad(smgr, static_cast<u32>(state.range(0)));
	std::string bytes = roadBytes(*source);
	source->removeWithSpline();
	for (auto _ : state)
	{
		io::IReadFile* file = device->getFileSystem()->createMemoryReadFile(
			const_cast<char*>(bytes.data()), static_cast<s32>(bytes.size()), "road", false);
		Road* road = new Road(smgr->getRootSceneNode(), smgr, 0, file);
		file->drop();
		road->refresh();
		road->setWireFrame(false);
		benchmark::DoNotOptimize(road->getMeshBuffer()->getVertexCount());
		state.PauseTiming();
		road->drop(); // the scene holds it until it goes with its spline
		road->removeWithSpline();
		state.ResumeTiming();
	}
}

//! The same road rebuilt from its markers, as every edit does.
void BM_RoadLoadRebuild(benchmark::State& state)
{
	const NullDevice engine;
	IrrlichtDevice* device = engine.device();
	Road* road = windingRoad(device->getSceneManager(), static_cast<u32>(state.range(0)));
	for (auto _ : state)
		road->refresh();
}
//! What the control points of a spline take in memory, their markers included (the
//! time is not the point: each added point recomputes the tangents of all).
void BM_SplinePoints(benchmark::State& state)
{
	const NullDevice engine;
	IrrlichtDevice* device = engine.device();
	scene::ISceneManager* smgr = device->getSceneManager();
	const u32 points = static_cast<u32>(state.range(0));
	size_t bytes = 0;
	for (auto _ : state)
	{
		const size_t before = mallinfo2().uordblks;
		CatmullRom* spline = new CatmullRom(smgr->getRootSceneNode(), smgr, 0);
		for (u32 i = 0; i < points; ++i)
			spline->addControlPoint(core::vector3df(10.f * i, 0.f, 0.f), core::vector3df(0, 1, 0));
		bytes = mallinfo2().uordblks - before;
		state.PauseTiming();
		spline->remove();
		spline->drop();
		state.ResumeTiming();
	}
	state.counters["bytes/point"] = static_cast<double>(bytes) / points;
}
} // namespace

BENCHMARK(BM_SplinePoints)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoadLoad)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoadLoadRebuild)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
