#include "editor/EditorLight.h"

#include "base/SceneIds.h"
#include "base/SceneLight.h"

using namespace irr;

namespace
{
void addDirectional(scene::ISceneManager* scene, scene::ISceneNode* parent, const core::vector3df& travels,
	f32 strength)
{
	scene::ILightSceneNode* light = scene->addLightSceneNode(parent, core::vector3df(0, 1, 0),
		video::SColorf(strength, strength, strength, 1), 500.f, SceneId::NoId);
	light->setLightType(video::ELT_DIRECTIONAL);
	// the engine aims a directional light by the node's rotation, which turns
	// (0, 0, 1) into the way the light travels; its position plays no part
	light->setRotation(travels.getHorizontalAngle());
}
} // namespace

scene::ISceneNode* addEditorLight(scene::ISceneManager* scene)
{
	scene->setAmbientLight(video::SColorf(SceneLight::Ambient, SceneLight::Ambient, SceneLight::Ambient, 1.0f));
	scene::ISceneNode* lights = scene->addEmptySceneNode(nullptr, SceneId::NoId);
	addDirectional(scene, lights, core::vector3df(0, -1, 0), SceneLight::Sun);
	addDirectional(scene, lights, SceneLight::sideDirection(), SceneLight::Side);
	return lights;
}
