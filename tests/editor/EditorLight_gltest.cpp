/*
 * Renders a lit white plane in a small GL window and measures how bright the editor's light makes
 * it. One helper builds the scene, draws a single frame and reads the middle pixel; the tests
 * compare its results for a roof and for four walls. Each measurement has its own device, so no
 * light or material carries over from one to the next.
 */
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
	scene::ISceneNode* light = addEditorLight(scene);
	light->setVisible(lightOn);

	scene::IMesh* mesh = scene->getGeometryCreator()->createPlaneMesh(core::dimension2df(50, 50));
	scene::IMeshSceneNode* plane = scene->addMeshSceneNode(mesh);
	// The mesh creator hands over a reference and the scene node holds its own, so ours is
	// released here.
	mesh->drop();
	// The plane mesh faces +Y, while getHorizontalAngle gives the turn that brings +Z onto the
	// normal. The extra 90 degrees about X tip the face to +Z first. For the normal (0, 1, 0) the
	// angle is 270, and 270 + 90 is a full turn: the plane stays as made.
	plane->setRotation(normal.getHorizontalAngle() + core::vector3df(90, 0, 0));
	video::SMaterial& m = plane->getMaterial(0);
	m.Lighting = true;
	m.AmbientColor = m.DiffuseColor = video::SColor(255, 255, 255, 255);
	m.BackfaceCulling = false;

	scene::ICameraSceneNode* camera = scene->addCameraSceneNode(nullptr, normal * 20.f, core::vector3df(0));
	// The up vector must not be parallel to the line of sight. Looking straight down on a roof, Y
	// would be, so Z is taken instead.
	camera->setUpVector(std::fabs(normal.Y) > 0.5f ? core::vector3df(0, 0, 1) : core::vector3df(0, 1, 0));

	gl.driver()->beginScene(true, true, video::SColor(255, 0, 0, 0));
	scene->drawAll();
	// The pixels are fetched before endScene presents the frame, after which the back buffer's
	// content is no longer dependable.
	gl.readBackBuffer();
	gl.driver()->endScene();
	return gl.pixel(32, 32).getRed();
}
} // namespace

TEST(EditorLightGl, TheSunLightsUpwardFacesBeyondTheAmbientTerm)
{
	const u32 ambientOnly = brightnessOfPlane(core::vector3df(0, 1, 0), false);
	const u32 lit = brightnessOfPlane(core::vector3df(0, 1, 0), true);
	// 102 of 255 is 0.4, the share a white surface shows with the light off. The margin of 6
	// allows for rounding in the renderer.
	EXPECT_NEAR(ambientOnly, 102u, 6u);
	EXPECT_GT(lit, 240u);
}

TEST(EditorLightGl, WallsFacingEveryWayReadAsLitOrShadedButNeverDark)
{
	// the four walls of a building: the side light reaches two of them
	const core::vector3df walls[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
	// The start values lie at the opposite ends, so the first wall measured replaces both.
	u32 darkest = 255, brightest = 0;
	for (const core::vector3df& wall : walls)
	{
		const u32 b = brightnessOfPlane(wall, true);
		EXPECT_GT(b, 90u) << "a wall facing " << wall.X << "," << wall.Z << " is not near black";
		EXPECT_LT(b, 235u) << "a wall facing " << wall.X << "," << wall.Z << " is not lit like a roof";
		darkest = core::min_(darkest, b);
		brightest = core::max_(brightest, b);
	}
	// Written as a sum, because the values are unsigned and a difference could wrap round.
	EXPECT_GT(brightest, darkest + 40) << "the walls facing the light differ from those facing away";
}
