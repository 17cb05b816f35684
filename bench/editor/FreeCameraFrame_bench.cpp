// A frame of the real editor in the free camera with the sample track open, drawn
// as the editor draws it (the corner view's scene pass only when the corner is
// shown) against the same frame with that pass always run, in the same process.
#include "editor/Editor.h"
#include "viewport/Indicator.h"
#include "viewport/Viewport.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>
#include <physfs.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace irr;

namespace
{
//! The editor on the demo data with the sample open in the free camera, under a
//! temporary HOME; built once for every benchmark of the process.
Editor* sampleInFreeCamera()
{
	static std::unique_ptr<Editor> editor;
	static bool tried = false;
	if (tried)
		return editor.get();
	tried = true;
	const std::filesystem::path home = std::filesystem::temp_directory_path() / "vte-bench-home";
	std::filesystem::create_directories(home / ".vdl-te");
	std::ofstream(home / ".vdl-te/config.xml") << "<config>\n  <data_dir path=\"" << VTE_DEMO_DATA
											   << "/\" />\n  <res x=\"1280\" y=\"720\" />\n</config>\n";
	setenv("HOME", home.c_str(), 1);
	PHYSFS_init("vte-bench");
	editor = Editor::create();
	if (!editor || !editor->openTrack(VTE_DEMO_DATA "/editor/maps/vandrel_valley"))
	{
		editor.reset();
		return nullptr;
	}
	editor->getViewport()->setState(ViewportState::Camera);
	for (int i = 0; i < 3; ++i)
		editor->render();
	return editor.get();
}

bool ready(benchmark::State& state)
{
	if (!std::getenv("DISPLAY"))
		state.SkipWithError("needs an X display (scripts/bench.sh starts one)");
	else if (!sampleInFreeCamera())
		state.SkipWithError("the editor did not start on the demo data");
	else
		return true;
	return false;
}

void FreeCameraFrame_AsDrawn(benchmark::State& state)
{
	if (!ready(state))
		return;
	Editor* editor = sampleInFreeCamera();
	for (auto _ : state)
		editor->render();
}

//! The frame as it was drawn before: the corner's pass ran whether or not the
//! corner was shown.
void FreeCameraFrame_CornerPassAlways(benchmark::State& state)
{
	if (!ready(state))
		return;
	Editor* editor = sampleInFreeCamera();
	video::IVideoDriver* driver = editor->getDevice()->getVideoDriver();
	Viewport* view = editor->getViewport();
	for (auto _ : state)
	{
		driver->beginScene(true, true, video::SColor(255, 120, 80, 170));
		editor->getIndicator()->renderToTexture();
		editor->getSceneManager()->drawAll();
		view->drawOverlay();
		editor->getGui()->drawAll();
		view->drawIndicator();
		driver->endScene();
	}
}

BENCHMARK(FreeCameraFrame_CornerPassAlways)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(FreeCameraFrame_AsDrawn)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
} // namespace
