// The smoothing and flattening brushes against the height brush, one application
// each on the same grid and brush, and the ground fitted under a 100-point road on
// the largest grid a track holds.
#include "roads/Road.h"
#include "roads/CatmullRom.h"
#include "terrain/HeightSetCmd.h"
#include "terrain/Terrain.h"
#include "HeldBrush.h"
#include "terrain/TerrainShaper.h"

#include "NullDevice.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace irr;

namespace
{
//! A grid of `n` x `n` vertices 0.625 apart, rolling, so every brush has work to do.
Terrain* rollingTerrain(IrrlichtDevice* device, u32 n)
{
	scene::ISceneManager* smgr = device->getSceneManager();
	Terrain* t = new Terrain(smgr->getRootSceneNode(), smgr, 1, 0.625f * n, 0.625f * n, n, n);
	t->drop();
	for (u32 z = 0; z < n; ++z)
		for (u32 x = 0; x < n; ++x)
			t->vertex(x, z).Pos.Y = 3.f * std::sin(0.05f * x) * std::cos(0.07f * z);
	t->recalculateNormals();
	return t;
}

HeldBrush brushAt(f32 radius, f32 x, f32 z)
{
	HeldBrush b;
	b.radius = radius;
	b.intensity = 0.1f;
	b.edge = BrushEdge::Round;
	b.ray = core::line3df(x, 50.f, z, x, -50.f, z);
	return b;
}

//! range(0) the grid, range(1) the radius
void BrushApplication(benchmark::State& state, BrushMode mode)
{
	const NullDevice engine;
	IrrlichtDevice* device = engine.device();
	const u32 n = static_cast<u32>(state.range(0));
	Terrain* t = rollingTerrain(device, n);
	const f32 middle = 0.625f * n / 2.f;
	HeldBrush b = brushAt(static_cast<f32>(state.range(1)), middle, middle);
	HeightSetCmd cmd(t);
	b.cmd = &cmd;
	for (auto _ : state)
	{
		if (mode == BrushMode::Smooth)
			TerrainShaper::smooth(*t, b, b);
		else if (mode == BrushMode::Flatten)
			TerrainShaper::flatten(*t, b, b, 1.f);
		else
			t->modify(b, b);
		benchmark::DoNotOptimize(t->vertex(n / 2, n / 2).Pos.Y);
	}
	b.cmd = nullptr;
}

void HeightBrush(benchmark::State& s) { BrushApplication(s, BrushMode::Height); }
void SmoothBrush(benchmark::State& s) { BrushApplication(s, BrushMode::Smooth); }
void FlattenBrush(benchmark::State& s) { BrushApplication(s, BrushMode::Flatten); }

BENCHMARK(HeightBrush)->Args({200, 6})->Args({200, 10})->Args({400, 6})->Args({400, 10})->Unit(benchmark::kMicrosecond);
BENCHMARK(SmoothBrush)->Args({200, 6})->Args({200, 10})->Args({400, 6})->Args({400, 10})->Unit(benchmark::kMicrosecond);
BENCHMARK(FlattenBrush)->Args({200, 6})->Args({200, 10})->Args({400, 6})->Args({400, 10})->Unit(benchmark::kMicrosecond);

//! A 100-point road looping across a 400 x 400 grid (250 x 250 units), fitted
//! whole: the footprint, the distances to it, the blend and the normals.
void FitTerrainToRoad(benchmark::State& state)
{
	const NullDevice engine;
	IrrlichtDevice* device = engine.device();
	scene::ISceneManager* smgr = device->getSceneManager();
	Terrain* t = rollingTerrain(device, 400);
	CatmullRom* spline = new CatmullRom(smgr->getRootSceneNode(), smgr, 0);
	spline->drop();
	for (u32 i = 0; i < 100; ++i)
	{
		const f32 a = 6.2831853f * static_cast<f32>(i) / 100.f;
		spline->addControlPoint(core::vector3df(125.f + 90.f * std::cos(a), 2.f, 125.f + 70.f * std::sin(a)),
			core::vector3df(0, 1, 0));
	}
	Road* road = new Road(smgr->getRootSceneNode(), smgr, 0, spline, "RoadMesh_1");
	road->drop();
	road->closed = true;
	road->setWidth(40.f);
	const f32 margin = TerrainShaper::marginFor(*t, road->outlineWidth());
	for (auto _ : state)
	{
		HeightSetCmd cmd(t);
		benchmark::DoNotOptimize(TerrainShaper::fitToRoad(*t, *road->getMeshBuffer(), margin, &cmd));
		cmd.finish();
		state.PauseTiming();
		cmd.undo();
		state.ResumeTiming();
	}
	state.counters["road vertices"] = road->getMeshBuffer()->getVertexCount();
}
BENCHMARK(FitTerrainToRoad)->Unit(benchmark::kMillisecond);
} // namespace
