// One height application of the brush, normals and bounding box included, as a held
// stroke repeats it every 50 ms. Normals are recomputed only around the brush; the
// plain variant adds a whole-grid recompute, and both must leave identical vertices.
#include "terrain/HeightModificationCmd.h"
#include "terrain/Terrain.h"
#include "HeldBrush.h"

#include "NullDevice.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

using namespace irr;

namespace
{
struct Scene
{
	//! Cells of 0.625 (the Medium track's), the finest a 200 x 200 grid gets.
	Terrain* terrain(u32 n)
	{
		scene::ISceneManager* smgr = engine.scene();
		Terrain* t = new Terrain(smgr->getRootSceneNode(), smgr, 1, 0.625f * n, 0.625f * n, n, n);
		t->drop();
		return t;
	}

	NullDevice engine;
};

HeldBrush brushAt(f32 radius, f32 x, f32 z, bool raise)
{
	HeldBrush b;
	b.radius = radius;
	b.intensity = 0.1f;
	b.edge = BrushEdge::Round;
	b.raise = raise;
	b.ray = core::line3df(x, 50.f, z, x, -50.f, z);
	return b;
}

bool sameVertices(const Terrain& a, const Terrain& b)
{
	return a.getVertexCount() == b.getVertexCount()
		&& std::memcmp(&a.vertex(0, 0), &b.vertex(0, 0), a.getVertexCount() * sizeof(video::S3DVertex2TCoords)) == 0;
}

void HeightApplication(benchmark::State& state, bool wholeGrid)
{
	const u32 n = static_cast<u32>(state.range(0));
	const f32 radius = static_cast<f32>(state.range(1));
	Scene scene;
	Terrain* t = scene.terrain(n);
	const f32 middle = 0.625f * n / 2.f;

	// the same strokes over the grid, one terrain with each way of recomputing normals
	Terrain* other = scene.terrain(n);
	for (int i = 0; i < 40; ++i)
	{
		HeldBrush b = brushAt(radius, middle * (0.2f + 0.04f * i), middle * (1.7f - 0.035f * i), i % 3 != 0);
		t->modify(b, b);
		other->modify(b, b);
		other->recalculateNormals();
	}
	if (!sameVertices(*t, *other))
	{
		state.SkipWithError("local and whole-grid normals differ");
		return;
	}
	other->remove();

	HeightModificationCmd cmd(t, n, n);
	bool raise = true;
	for (auto _ : state)
	{
		HeldBrush b = brushAt(radius, middle, middle, raise);
		b.cmd = &cmd;
		t->modify(b, b);
		if (wholeGrid)
			t->recalculateNormals();
		raise = !raise;
		benchmark::ClobberMemory();
	}
	state.counters["identical"] = 1;
}

void LocalNormals(benchmark::State& state)
{
	HeightApplication(state, false);
}
void WholeGridNormals(benchmark::State& state)
{
	HeightApplication(state, true);
}
} // namespace

BENCHMARK(LocalNormals)->ArgNames({"grid", "radius"})->Args({200, 6})->Args({200, 10})->Args({400, 6})->Args({400, 10})
	->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeGridNormals)->ArgNames({"grid", "radius"})->Args({200, 6})->Args({200, 10})->Args({400, 6})
	->Args({400, 10})->Unit(benchmark::kMicrosecond);
