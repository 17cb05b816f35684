#ifndef VTE_TESTS_VIEWPORT_NULLSCENE_H
#define VTE_TESTS_VIEWPORT_NULLSCENE_H

#include "base/KeyState.h"
#include "base/MouseState.h"

#include "NullDevice.h"

#include <irrlicht.h>

//! A scene on the null driver with the editor's editing camera, its mouse and key
//! records, and an orientation model in the mesh cache under `ModelName`.
class NullScene
{
	NullDevice engine; // before everything made from it, so that it is dropped last

public:
	static constexpr const char* ModelName = "test-orientation-model";

	explicit NullScene(const irr::core::dimension2du& size = irr::core::dimension2du(1280, 720)) : engine(size)
	{
		using namespace irr;
		scene::IMesh* cube = scene()->getGeometryCreator()->createCubeMesh(core::vector3df(4, 4, 4));
		scene::SAnimatedMesh* model = new scene::SAnimatedMesh(cube);
		cube->drop();
		scene()->getMeshCache()->addMesh(ModelName, model);
		model->drop();
		camera = scene()->addCameraSceneNode(nullptr, core::vector3df(25, 50, 30),
			core::vector3df(5, 10, 6), -1, true);
		camera->setID(2);
	}

	//! One frame's scene update: cameras compute their view from their new place.
	void frame() { scene()->drawAll(); }

	irr::IrrlichtDevice* device() const { return engine.device(); }
	irr::scene::ISceneManager* scene() const { return engine.scene(); }

	irr::scene::ICameraSceneNode* camera = nullptr;
	MouseState mouse;
	KeyState keys;
};

#endif
