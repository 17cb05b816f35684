// Painting the splat map (the CPU part: the null driver keeps the splat data in an
// image, so no upload is timed), finishing a painting stroke, and undoing and redoing
// a stroke that changed every pixel of the map, there and, with a display, on the
// OpenGL driver with the texture's upload and mipmaps.
#include "terrain/TextureModificationCmd.h"
#include "terrain/Terrain.h"
#include "HeldBrush.h"

#include "editor/X11Platform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace irr;

namespace
{
struct Scene
{
	explicit Scene(video::E_DRIVER_TYPE driver = video::EDT_NULL)
	{
		SIrrlichtCreationParameters params;
		params.DriverType = driver;
		params.LoggingLevel = ELL_NONE;
		params.WindowSize = core::dimension2du(64, 64);
		if (driver == video::EDT_OPENGL)
			X11Platform::installErrorHandler();
		device = createDeviceEx(params);
		if (!device)
			return;
		scene::ISceneManager* smgr = device->getSceneManager();
		terrain = new Terrain(smgr->getRootSceneNode(), smgr, 1, 50.f, 50.f, 100, 100); // Small
		terrain->drop();
	}
	~Scene()
	{
		if (!device)
			return;
		device->closeDevice();
		device->run();
		device->drop();
	}

	IrrlichtDevice* device = nullptr;
	Terrain* terrain = nullptr;
};

//! Soft paint of ground type 1 at the middle: the largest panel radius, 10, is 204 pixels here.
HeldBrush softBrush(f32 radius, TerrainCmd* cmd)
{
	HeldBrush b;
	b.mode = BrushMode::SoftPaint;
	b.edge = BrushEdge::Linear;
	b.color = 0x00FF0000;
	b.radius = radius;
	b.intensity = 0.1f;
	b.ray = core::line3df(25.f, 50.f, 25.f, 25.f, -50.f, 25.f);
	b.cmd = cmd;
	return b;
}

void PaintLargestRadius(benchmark::State& state)
{
	Scene scene;
	TextureModificationCmd cmd(scene.terrain);
	HeldBrush b = softBrush(10.f, &cmd);
	for (auto _ : state)
	{
		scene.terrain->modify(b, b);
		benchmark::ClobberMemory();
	}
	state.counters["pixels"] = 3.14159 * 204 * 204;
}
BENCHMARK(PaintLargestRadius)->Unit(benchmark::kMicrosecond);

//! `finish` of a stroke of `state.range(0)` applications at the largest radius.
void FinishStroke(benchmark::State& state)
{
	Scene scene;
	for (auto _ : state)
	{
		state.PauseTiming();
		auto cmd = std::make_unique<TextureModificationCmd>(scene.terrain);
		HeldBrush b = softBrush(10.f, cmd.get());
		for (int i = 0; i < state.range(0); ++i)
			scene.terrain->modify(b, b);
		state.ResumeTiming();
		cmd->finish();
		benchmark::DoNotOptimize(cmd->getChangeCount());
		state.PauseTiming();
		cmd->undo();
		cmd.reset();
		state.ResumeTiming();
	}
}
BENCHMARK(FinishStroke)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

//! One undo and one redo of a stroke whose disc (radius 1024 pixels) covers the whole map.
void UndoRedoWholeMap(benchmark::State& state)
{
	const bool gl = state.range(0) != 0;
	if (gl && !std::getenv("DISPLAY"))
	{
		state.SkipWithError("the OpenGL variant needs $DISPLAY");
		return;
	}
	Scene scene(gl ? video::EDT_OPENGL : video::EDT_NULL);
	if (!scene.device)
	{
		state.SkipWithError("no OpenGL device");
		return;
	}
	TextureModificationCmd cmd(scene.terrain);
	HeldBrush b = softBrush(50.f, &cmd);
	scene.terrain->modify(b, b);
	cmd.finish();
	for (auto _ : state)
	{
		cmd.undo();
		cmd.redo();
		benchmark::ClobberMemory();
	}
	state.counters["bytes"] = cmd.getChangeCount();
}
BENCHMARK(UndoRedoWholeMap)->ArgName("opengl")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

//! A whole stroke's bookkeeping from the first change to the compact list: 12 MB of
//! buffers made and freed.
void FinishWholeMap(benchmark::State& state)
{
	Scene scene;
	for (auto _ : state)
	{
		state.PauseTiming();
		auto cmd = std::make_unique<TextureModificationCmd>(scene.terrain);
		HeldBrush b = softBrush(50.f, cmd.get());
		scene.terrain->modify(b, b);
		state.ResumeTiming();
		cmd->finish();
		state.PauseTiming();
		cmd->undo();
		cmd.reset();
		state.ResumeTiming();
	}
}
BENCHMARK(FinishWholeMap)->Unit(benchmark::kMillisecond);
} // namespace

namespace
{
//! What a painting stroke costs before its first pixel: the buffers of its command.
void StartPaintingStroke(benchmark::State& state)
{
	Scene scene;
	for (auto _ : state)
	{
		TextureModificationCmd cmd(scene.terrain);
		benchmark::DoNotOptimize(&cmd);
	}
}
BENCHMARK(StartPaintingStroke)->Unit(benchmark::kMicrosecond);
} // namespace
