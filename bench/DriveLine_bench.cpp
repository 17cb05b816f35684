// Exporting a drive line of 1,000 quads to quads.xml.
#include "roads/DriveLine.h"
#include "roads/CatmullRom.h"

#include "NullDevice.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <unistd.h>

using namespace irr;

namespace
{
//! A drive line of 251 points at detail 0.25: 1,000 quads, on a null device of its own.
DriveLine* thousandQuads(const NullDevice& engine)
{
	scene::ISceneManager* smgr = engine.scene();
	CatmullRom* spline = new CatmullRom(smgr->getRootSceneNode(), smgr, 0);
	// The parent scene node holds its own reference, so dropping the one from new leaves the
	// pointer valid for as long as the node stays in the scene.
	spline->drop();
	// 251 points leave 250 gaps, and a detail of 0.25 cuts each into 4, which gives the 1,000
	// quads.
	for (u32 i = 0; i < 251; ++i)
		spline->addControlPoint(core::vector3df(10.f * i, 0, 30.f * std::sin(i * 0.1f)),
			core::vector3df(0, 1, 0));
	DriveLine* line = new DriveLine(smgr->getRootSceneNode(), smgr, 0, spline, "DriveLine");
	line->drop();
	line->refresh();
	return line;
}

void BM_DriveLineExport(benchmark::State& state)
{
	const NullDevice engine;
	DriveLine* line = thousandQuads(engine);
	// A writable array, because mkdtemp replaces the X's in place; the export and the clean-up
	// then use the resulting name.
	char folder[] = "/tmp/vte-bench-XXXXXX";
	if (!mkdtemp(folder))
	{
		state.SkipWithError("no temporary folder");
		return;
	}
	for (auto _ : state)
		benchmark::DoNotOptimize(line->exportQuadGraph(folder));
	state.counters["quads"] = line->getSegmentCount();
	// rmdir removes only an empty folder, so the files have to go first.
	for (const char* name : {"/quads.xml", "/graph.xml"})
		unlink((std::string(folder) + name).c_str());
	rmdir(folder);
}

void BM_DriveLineQuadsText(benchmark::State& state)
{
	const NullDevice engine;
	DriveLine* line = thousandQuads(engine);
	for (auto _ : state)
		benchmark::DoNotOptimize(line->quadsText());
}
} // namespace

BENCHMARK(BM_DriveLineExport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DriveLineQuadsText)->Unit(benchmark::kMicrosecond);
