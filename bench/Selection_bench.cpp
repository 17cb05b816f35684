// A click in the select state looks at every placed object's box, and where none is
// hit at the square of every object drawn too small to hit: with a track full of
// objects (up to the 4095 the ID range holds) it must stay far below a frame.
#include "base/KeyState.h"
#include "base/MouseState.h"
#include "track/PlacedObjects.h"
#include "viewport/Selection.h"

#include "NullDevice.h"
#include "ObjectsHost.h"

#include <benchmark/benchmark.h>

using namespace irr;

namespace
{
//! Cubes some 10 pixels across, each with its square.
struct Scene
{
	explicit Scene(int objects) : engine(core::dimension2du(1280, 720))
	{
		scene::ISceneManager* smgr = engine.scene();
		camera = smgr->addCameraSceneNode(nullptr, core::vector3df(128, 80, 128),
			core::vector3df(128, 0, 128), 2);
		camera->setUpVector(core::vector3df(0, 0, 1));
		core::matrix4 ortho;
		ortho.buildProjectionMatrixOrthoLH(250.f, 140.625f, camera->getNearValue(), camera->getFarValue());
		camera->setProjectionMatrix(ortho, true);
		camera->render();
		for (int i = 0; i < objects; ++i)
			host.placed.add(smgr->addCubeSceneNode(2.f, nullptr, 0x2001 + i,
				core::vector3df(f32((i * 37) % 256), 0, f32((i * 91) % 256))));
		selection = new Selection(&mouse, &keys, smgr, &host);
	}
	~Scene() { delete selection; }
	NullDevice engine; // first: everything made from it goes before it
	ObjectsHost host;
	scene::ICameraSceneNode* camera;
	MouseState mouse;
	KeyState keys;
	Selection* selection;
};

void BM_SelectionClick(benchmark::State& state)
{
	Scene s(static_cast<int>(state.range(0)));
	int i = 0;
	for (auto _ : state)
	{
		s.mouse.x = (i * 131) % 1280;
		s.mouse.y = (i * 71) % 720;
		s.mouse.leftPressed = true;
		s.selection->update(SceneId::ObjectMask);
		++i;
	}
	state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(BM_SelectionClick)->Arg(100)->Arg(1000)->Arg(4095)->Unit(benchmark::kMicrosecond);
