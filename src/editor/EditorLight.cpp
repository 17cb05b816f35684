#include "editor/EditorLight.h"

#include "base/SceneIds.h"

using namespace irr;

scene::ILightSceneNode* addEditorLight(scene::ISceneManager* scene)
{
	scene->setAmbientLight(video::SColorf(0.3f, 0.3f, 0.3f, 1.0f));
	scene::ILightSceneNode* light = scene->addLightSceneNode(nullptr, core::vector3df(0, 1, 0),
		video::SColorf(1, 1, 1, 1), 500.f, SceneId::NoId);
	light->setLightType(video::ELT_DIRECTIONAL);
	// (0, 0, 1) turned 90 degrees about X becomes (0, -1, 0)
	light->setRotation(core::vector3df(90, 0, 0));
	return light;
}
