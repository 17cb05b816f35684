// One frame of the editor's drawing with an empty scene at 1280 x 720: the scene into
// the indicator's texture, the scene again, the GUI and the indicator. The baseline
// that frames with a terrain, roads and objects are compared against.
#include "base/KeyState.h"
#include "base/MouseState.h"
#include "OpenGlWindow.h"
#include "viewport/Indicator.h"
#include "viewport/Viewport.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <cstdlib>
#include <memory>

using namespace irr;

namespace
{
//! The editor's window with its two cameras' worth of scene: built once, because
//! Google Benchmark calls the function several times and the window outlives them.
struct EditorWindow
{
	EditorWindow()
	{
		device = createOpenGlWindow(ELL_ERROR);
		if (!device)
			return;
		scene::ISceneManager* scene = device->getSceneManager();
		scene::IMesh* cube = scene->getGeometryCreator()->createCubeMesh(core::vector3df(4, 4, 4));
		scene::SAnimatedMesh* model = new scene::SAnimatedMesh(cube);
		cube->drop();
		scene->getMeshCache()->addMesh("bench-orientation-model", model);
		model->drop();
		scene::ICameraSceneNode* editing = scene->addCameraSceneNode(nullptr,
			core::vector3df(25, 50, 30), core::vector3df(5, 10, 6), -1, true);
		owned = std::make_unique<Viewport>(editing, &mouse, &keys, "bench-orientation-model", document);
		view = owned.get();
		scene->setActiveCamera(editing);
	}

	IrrlichtDevice* device = nullptr;
	Viewport* view = nullptr;
	MouseState mouse;
	KeyState keys;
	// the view listens to the document, so it goes first
	TrackDocument document;
	std::unique_ptr<Viewport> owned;
};

void EmptySceneFrame(benchmark::State& state)
{
	if (!std::getenv("DISPLAY"))
	{
		state.SkipWithError("needs an X display (scripts/bench.sh starts one)");
		return;
	}
	static EditorWindow window;
	if (!window.device)
	{
		state.SkipWithError("no OpenGL device");
		return;
	}
	video::IVideoDriver* driver = window.device->getVideoDriver();
	scene::ISceneManager* scene = window.device->getSceneManager();
	gui::IGUIEnvironment* gui = window.device->getGUIEnvironment();
	Indicator* indicator = window.view->getIndicator();
	for (auto _ : state)
	{
		driver->beginScene(true, true, video::SColor(255, 120, 80, 170));
		indicator->renderToTexture();
		scene->drawAll();
		window.view->drawOverlay();
		gui->drawAll();
		window.view->drawIndicator();
		driver->endScene();
	}
}
BENCHMARK(EmptySceneFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
} // namespace
