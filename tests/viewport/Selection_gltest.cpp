#include "viewport/Selection.h"

#include "base/KeyState.h"
#include "base/MouseState.h"

#include "GlDevice.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
//! Counts the white pixels of one row of the last frame read back.
int whiteInRow(const GlDevice& gl, s32 y, s32 width)
{
	int n = 0;
	for (s32 x = 0; x < width; ++x)
	{
		const video::SColor c = gl.pixel(x, y);
		if (c.getRed() > 200 && c.getGreen() > 200 && c.getBlue() > 200)
			++n;
	}
	return n;
}
} // namespace

// A click on an object draws its bounding box; a second click elsewhere takes it away.
TEST(SelectionGl, ASelectedObjectShowsItsBox)
{
	GlDevice gl(core::dimension2du(160, 120));
	scene::ISceneManager* smgr = gl.scene();
	scene::ICameraSceneNode* camera = smgr->addCameraSceneNode(nullptr,
		core::vector3df(0, 80, 0), core::vector3df(0, 0, 0), 2);
	camera->setUpVector(core::vector3df(0, 0, 1));
	core::matrix4 ortho;
	ortho.buildProjectionMatrixOrthoLH(40.f, 30.f, camera->getNearValue(), camera->getFarValue());
	camera->setProjectionMatrix(ortho, true);
	// unlit and with no light: a black square, 80 pixels across, in the middle
	scene::ISceneNode* cube = smgr->addCubeSceneNode(20.f, nullptr, 8193);

	MouseState mouse;
	KeyState keys;
	Selection selection(&mouse, &keys, smgr, nullptr);
	auto frame = [&] {
		gl.driver()->beginScene(true, true, video::SColor(255, 0, 0, 255));
		smgr->drawAll();
		gl.readBackBuffer();
		gl.driver()->endScene();
	};
	auto clickAt = [&](s32 x, s32 y) {
		mouse.x = x;
		mouse.y = y;
		mouse.leftPressed = true;
		selection.update(SceneId::ObjectMask);
	};

	frame(); // the camera takes its view
	EXPECT_EQ(whiteInRow(gl, 60, 160), 0);
	clickAt(80, 60);
	ASSERT_TRUE(selection.contains(cube));
	frame();
	EXPECT_GE(whiteInRow(gl, 60, 160), 2); // the left and the right edge of the box
	clickAt(5, 5);
	EXPECT_TRUE(selection.isEmpty());
	frame();
	EXPECT_EQ(whiteInRow(gl, 60, 160), 0);
}
