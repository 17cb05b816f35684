// What the demo data looks like through the real OpenGL driver: the font draws
// text, and the indicator shows its three axes in three colours once lit.
#include "GlDevice.h"

#include <gtest/gtest.h>

#include <string>

using namespace irr;

namespace
{

const std::string Data = VTE_BINARY_DIR "/demo-data/";

bool reddish(video::SColor c) { return c.getRed() > 90 && c.getRed() > 2 * c.getGreen() && c.getRed() > 2 * c.getBlue(); }
bool greenish(video::SColor c) { return c.getGreen() > 40 && c.getGreen() > 1.5f * c.getRed() && c.getGreen() > 1.5f * c.getBlue(); }
bool bluish(video::SColor c) { return c.getBlue() > 90 && c.getBlue() > 1.5f * c.getRed() && c.getBlue() > 1.3f * c.getGreen(); }

struct AxisPixels
{
	int red = 0, green = 0, blue = 0;
};

//! Draws one frame of the scene on the background grey and counts the axis colours.
AxisPixels drawAndCount(GlDevice& gl)
{
	gl.driver()->beginScene(true, true, video::SColor(255, 130, 130, 130));
	gl.scene()->drawAll();
	gl.readBackBuffer();
	gl.driver()->endScene();
	AxisPixels n;
	for (s32 y = 0; y < 128; ++y)
		for (s32 x = 0; x < 128; ++x)
		{
			const video::SColor c = gl.pixel(x, y);
			n.red += reddish(c);
			n.green += greenish(c);
			n.blue += bluish(c);
		}
	return n;
}
} // namespace

TEST(DemoDataGl, FontDrawsText)
{
	GlDevice gl(core::dimension2du(160, 40));
	gui::IGUIFont* font = gl.device()->getGUIEnvironment()->getFont((Data + "editor/font/font.xml").c_str());
	ASSERT_NE(font, nullptr);
	gl.driver()->beginScene(true, true, video::SColor(255, 0, 0, 0));
	font->draw(L"Track: éÅ", core::recti(0, 0, 160, 40), video::SColor(255, 255, 255, 255));
	gl.readBackBuffer();
	gl.driver()->endScene();
	int lit = 0;
	for (s32 y = 0; y < 40; ++y)
		for (s32 x = 0; x < 160; ++x)
			lit += gl.pixel(x, y).getRed() > 128;
	EXPECT_GT(lit, 60);
	EXPECT_LT(lit, 160 * 20);
}

TEST(DemoDataGl, IndicatorShowsThreeColouredAxes)
{
	GlDevice gl(core::dimension2du(128, 128));
	scene::ISceneManager* scene = gl.scene();
	scene::IAnimatedMesh* mesh = scene->getMesh((Data + "editor/icons/indicator.b3d").c_str());
	ASSERT_NE(mesh, nullptr);
	scene->addAnimatedMeshSceneNode(mesh);
	scene->setAmbientLight(video::SColorf(0.3f, 0.3f, 0.3f, 1));
	scene::ILightSceneNode* light = scene->addLightSceneNode(nullptr, core::vector3df(0, 1, 0),
		video::SColorf(1, 1, 1, 1), 500);
	light->setLightType(video::ELT_DIRECTIONAL);
	light->setRotation(core::vector3df(60, 30, 0));
	scene->addCameraSceneNode(nullptr, core::vector3df(24, 21, 24), core::vector3df(2, 3, 2));

	const AxisPixels axes = drawAndCount(gl);
	const int red = axes.red, green = axes.green, blue = axes.blue;
	EXPECT_GT(red, 40);
	EXPECT_GT(green, 40);
	EXPECT_GT(blue, 40);
}

TEST(DemoDataGl, IndicatorShowsAtItsCameraInTheTopDownStartView)
{
	// as the corner view shows it: the model at the orthographic camera itself,
	// the camera looking straight down with +z up the screen
	GlDevice gl(core::dimension2du(128, 128));
	scene::ISceneManager* scene = gl.scene();
	scene::ICameraSceneNode* camera = scene->addCameraSceneNode(nullptr, core::vector3df(0, 0, 0),
		core::vector3df(0, -100, 0));
	camera->setUpVector(core::vector3df(0, 0, 1));
	const f32 w = 50, h = 50, n = camera->getNearValue(), f = camera->getFarValue();
	core::matrix4 projection(core::matrix4::EM4CONST_NOTHING);
	projection.makeIdentity();
	projection[0] = 2 / w;
	projection[5] = 2 / h;
	projection[10] = 1 / (f - n);
	projection[14] = n / (n - f);
	camera->setProjectionMatrix(projection, true);
	scene::IAnimatedMesh* mesh = scene->getMesh((Data + "editor/icons/indicator.b3d").c_str());
	ASSERT_NE(mesh, nullptr);
	scene->addAnimatedMeshSceneNode(mesh, camera);
	scene->setAmbientLight(video::SColorf(0.3f, 0.3f, 0.3f, 1));
	scene::ILightSceneNode* light = scene->addLightSceneNode(nullptr, core::vector3df(0, 1, 0),
		video::SColorf(1, 1, 1, 1), 500);
	light->setLightType(video::ELT_DIRECTIONAL);
	light->setRotation(core::vector3df(90, 0, 0));

	const AxisPixels axes = drawAndCount(gl);
	const int red = axes.red, green = axes.green, blue = axes.blue;
	// seen from above: the x and z arms lie flat and show; y points at the viewer
	EXPECT_GT(red, 40) << red << " " << green << " " << blue;
	EXPECT_GT(blue, 40);
	EXPECT_GT(green, 10);
}
