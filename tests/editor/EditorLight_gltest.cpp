#include "editor/EditorLight.h"

#include "GlDevice.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
//! The brightness of the middle of a white, lit plane whose face looks along
//! `normal`, seen head-on, with or without the editor's light switched on.
u32 brightnessOfPlane(const core::vector3df& normal, bool lightOn)
{
	GlDevice gl(core::dimension2du(64, 64));
	scene::ISceneManager* scene = gl.scene();
	scene::ILightSceneNode* light = addEditorLight(scene);
	light->setVisible(lightOn);

	scene::IMesh* mesh = scene->getGeometryCreator()->createPlaneMesh(core::dimension2df(50, 50));
	scene::IMeshSceneNode* plane = scene->addMeshSceneNode(mesh);
	mesh->drop();
	plane->setRotation(normal.getHorizontalAngle() + core::vector3df(90, 0, 0));
	video::SMaterial& m = plane->getMaterial(0);
	m.Lighting = true;
	m.AmbientColor = m.DiffuseColor = video::SColor(255, 255, 255, 255);
	m.BackfaceCulling = false;

	scene::ICameraSceneNode* camera = scene->addCameraSceneNode(nullptr, normal * 20.f, core::vector3df(0));
	camera->setUpVector(std::fabs(normal.Y) > 0.5f ? core::vector3df(0, 0, 1) : core::vector3df(0, 1, 0));

	gl.driver()->beginScene(true, true, video::SColor(255, 0, 0, 0));
	scene->drawAll();
	gl.readBackBuffer();
	gl.driver()->endScene();
	return gl.pixel(32, 32).getRed();
}
} // namespace

TEST(EditorLightGl, TheSunLightsUpwardFacesBeyondTheAmbientTerm)
{
	const u32 ambientOnly = brightnessOfPlane(core::vector3df(0, 1, 0), false);
	const u32 lit = brightnessOfPlane(core::vector3df(0, 1, 0), true);
	EXPECT_NEAR(ambientOnly, 77u, 6u);
	EXPECT_GT(lit, 240u);
}

TEST(EditorLightGl, FacesAcrossTheLightGetTheAmbientTermAlone)
{
	// a sideways face is the one a light shining along +Z would have lit
	EXPECT_NEAR(brightnessOfPlane(core::vector3df(0, 0, -1), true), 77u, 6u);
	EXPECT_NEAR(brightnessOfPlane(core::vector3df(1, 0, 0), true), 77u, 6u);
}
