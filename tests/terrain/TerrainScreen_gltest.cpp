// What the terrain puts on screen, read back from real frames, viewed from above.
#include "terrain/Terrain.h"
#include "terrain/TerrainShader.h"

#include "GlDevice.h"
#include "TerrainFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

using namespace irr;
using terrain_fixture::down;

namespace
{
const core::dimension2du Window(160, 120);
const video::SColor Background(255, 0, 0, 0);

// Opens a real GL device for a test and looks at the ground from above, so a world position can be
// turned into a pixel and its colour compared. Members are built in declared order: the
// constructor body needs gl and dir ready, and camera is a plain pointer to a node that the scene
// owns.
class ScreenTest : public ::testing::Test
{
protected:
	ScreenTest() : gl(Window)
	{
		terrain_fixture::makeTextures(gl.device(), dir);
		camera = gl.scene()->addCameraSceneNode(nullptr, core::vector3df(25.f, 40.f, 25.f),
			core::vector3df(25.f, 0.f, 25.f));
		// The camera looks along (0, -1, 0). The default up vector (0, 1, 0) is parallel to that
		// and gives no usable view matrix, so up is turned to +z.
		camera->setUpVector(core::vector3df(0.f, 0.f, 1.f));
	}

	Terrain* makeTerrain(f32 size = 50.f, u32 n = 100)
	{
		Terrain* t = new Terrain(gl.scene()->getRootSceneNode(), gl.scene(), 1, size, size, n, n);
		t->drop();
		return t;
	}

	void draw()
	{
		video::IVideoDriver* driver = gl.driver();
		driver->beginScene(true, true, Background);
		gl.scene()->drawAll();
		// The pixels must be read before endScene: once the buffers are swapped, the back buffer's
		// contents are undefined.
		gl.readBackBuffer();
		driver->endScene();
	}

	// Irrlicht refreshes the camera's view matrix while drawing the scene, so call this after a
	// draw().
	core::position2di onScreen(f32 x, f32 y, f32 z) const
	{
		return gl.scene()->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
			core::vector3df(x, y, z), camera);
	}
	video::SColor at(f32 x, f32 z) const
	{
		// Assumes ground at y = 0; with this perspective camera a raised point would land on
		// another pixel.
		const core::position2di p = onScreen(x, 0.f, z);
		return gl.pixel(p.X, p.Y);
	}

	static bool near(const video::SColor& got, const video::SColor& want)
	{
		const s32 tolerance = 12;
		// The channels are unsigned, so 10 - 12 would wrap to a huge number without the casts.
		// Alpha is ignored.
		return std::abs(static_cast<s32>(got.getRed()) - static_cast<s32>(want.getRed())) <= tolerance
			&& std::abs(static_cast<s32>(got.getGreen()) - static_cast<s32>(want.getGreen())) <= tolerance
			&& std::abs(static_cast<s32>(got.getBlue()) - static_cast<s32>(want.getBlue())) <= tolerance;
	}
	static std::string text(const video::SColor& c)
	{
		return std::to_string(c.getRed()) + "," + std::to_string(c.getGreen()) + "," + std::to_string(c.getBlue());
	}

	int redPixels() const
	{
		int n = 0;
		for (s32 y = 0; y < static_cast<s32>(Window.Height); ++y)
			for (s32 x = 0; x < static_cast<s32>(Window.Width); ++x)
			{
				const video::SColor c = gl.pixel(x, y);
				n += c.getRed() > 220 && c.getGreen() < 40 && c.getBlue() < 40;
			}
		return n;
	}

	GlDevice gl;
	TempDir dir;
	scene::ICameraSceneNode* camera = nullptr;
};

const video::SColor& colourOf(const char* name)
{
	for (const auto& t : terrain_fixture::Textures)
		if (std::string(t.name) == name)
			return t.colour;
	// An unknown name throws, so a misspelt texture fails the test instead of being compared with
	// some other colour.
	throw std::runtime_error(name);
}
} // namespace

TEST_F(ScreenTest, NewTerrainShowsSandAndAPaintedDiscShowsDirt)
{
	Terrain* t = makeTerrain();
	ASSERT_NE(t->getMaterial(0).MaterialType, video::EMT_SOLID) << "the shader didn't compile";
	EXPECT_EQ(t->getMaterial(0).MaterialType, TerrainShader::materialType(gl.driver())); // built once
	draw();
	EXPECT_PRED2(near, at(25.f, 25.f), colourOf("sand2.jpg")) << text(at(25.f, 25.f));
	EXPECT_PRED2(near, at(5.f, 45.f), colourOf("sand2.jpg")) << text(at(5.f, 45.f));

	HeldBrush b;
	b.mode = BrushMode::HardPaint;
	b.color = 0x00FF0000;
	// The probe at (30, 22) is about 5.8 units from the centre and inside the disc; the one at
	// (25, 40) is 15 away and must keep its sand.
	b.radius = 8.f;
	b.ray = down(25.f, 25.f);
	t->modify(b, b);
	draw();
	EXPECT_PRED2(near, at(25.f, 25.f), colourOf("dirt.jpg")) << text(at(25.f, 25.f));
	EXPECT_PRED2(near, at(30.f, 22.f), colourOf("dirt.jpg")) << text(at(30.f, 22.f));
	EXPECT_PRED2(near, at(25.f, 40.f), colourOf("sand2.jpg")) << text(at(25.f, 40.f));
}

TEST_F(ScreenTest, SubPixelBrushStillUploadsTheTexture)
{
	Terrain* t = makeTerrain();
	// change the texture's pixels behind a read-only lock, which uploads nothing
	u8* p = static_cast<u8*>(t->getSplatTexture()->lock(video::ETLM_READ_ONLY));
	ASSERT_NE(p, nullptr);
	for (u32 i = 0; i < Terrain::SplatBytes; i += 4)
		p[i + 2] = 255;
	t->getSplatTexture()->unlock();
	draw();
	// Still sand: the changed pixels have not reached the GPU. Dirt after the stroke therefore
	// shows that modify uploads even when the brush is this small.
	EXPECT_PRED2(near, at(25.f, 25.f), colourOf("sand2.jpg")) << text(at(25.f, 25.f));
	HeldBrush b;
	b.mode = BrushMode::HardPaint;
	b.radius = 0.01f;
	b.ray = down(25.f, 25.f);
	t->modify(b, b);
	draw();
	EXPECT_PRED2(near, at(25.f, 25.f), colourOf("dirt.jpg")) << text(at(25.f, 25.f));
}

TEST_F(ScreenTest, TheBrushIsARedOutlineOnTheGroundAndHidingTheTerrainHidesOnlyIt)
{
	Terrain* t = makeTerrain();
	scene::IMeshSceneNode* cube = gl.scene()->addCubeSceneNode(4.f, nullptr, -1, core::vector3df(8.f, 2.f, 8.f));
	cube->setMaterialFlag(video::EMF_LIGHTING, false);
	HeldBrush b;
	b.radius = 3.f;
	b.ray = down(30.f, 30.f);
	t->updateHighlight(b, b.ray);
	draw();
	EXPECT_EQ(redPixels(), 0); // not shown outside the terrain state
	t->setShowHighlight(true);
	draw();
	const int red = redPixels();
	EXPECT_GT(red, 30);
	// an outline: the ground inside it stays in sight, and the red lies on the circle
	EXPECT_PRED2(near, at(30.f, 30.f), colourOf("sand2.jpg")) << text(at(30.f, 30.f));
	EXPECT_PRED2(near, at(31.5f, 30.f), colourOf("sand2.jpg")) << text(at(31.5f, 30.f));
	const core::position2di centre = onScreen(30.f, 0.f, 30.f);
	// Measured in pixels from the drawn view. With Irrlicht's default field of view it is about 6,
	// so red at the centre of a filled disc would fall outside the 3-pixel tolerance below.
	const f32 radius = static_cast<f32>(onScreen(33.f, 0.f, 30.f).X - centre.X);
	int offTheCircle = 0;
	for (s32 y = 0; y < static_cast<s32>(Window.Height); ++y)
		for (s32 x = 0; x < static_cast<s32>(Window.Width); ++x)
		{
			const video::SColor c = gl.pixel(x, y);
			if (c.getRed() > 220 && c.getGreen() < 40 && c.getBlue() < 40)
				offTheCircle += std::fabs(core::vector2df(static_cast<f32>(x - centre.X), static_cast<f32>(y - centre.Y)).getLength()
					- std::fabs(radius)) > 3.f;
		}
	EXPECT_EQ(offTheCircle, 0);
	const core::position2di cubeTop = onScreen(8.f, 4.f, 8.f);
	const video::SColor cubeColour = gl.pixel(cubeTop.X, cubeTop.Y);
	EXPECT_GT(cubeColour.getRed(), 200);

	b.ray = core::line3df(-30.f, 100.f, -30.f, -30.f, -100.f, -30.f);
	t->updateHighlight(b, b.ray);
	draw();
	EXPECT_EQ(redPixels(), 0) << "no outline where the ray misses the ground";
	// Back over the ground before hiding, so that the zero count comes from setShowTerrain and not
	// from the missed ray.
	b.ray = down(30.f, 30.f);
	t->updateHighlight(b, b.ray);
	t->setShowTerrain(false);
	draw();
	EXPECT_EQ(redPixels(), 0);
	EXPECT_EQ(at(40.f, 40.f), Background);
	EXPECT_EQ(gl.pixel(cubeTop.X, cubeTop.Y), cubeColour);
}

TEST_F(ScreenTest, LargeLoadedGridDrawsWhole)
{
	// 160,000 vertices: beyond 16-bit indices
	const std::string bytes = terrain_fixture::record(50.f, 50.f, 400, 400);
	// The memory file reads straight from this buffer without taking ownership, so copy has to
	// outlive it.
	std::string copy = bytes;
	io::IReadFile* file = gl.device()->getFileSystem()->createMemoryReadFile(&copy[0],
		static_cast<s32>(copy.size()), "mem");
	Terrain* t = new Terrain(gl.scene()->getRootSceneNode(), gl.scene(), 1, file);
	file->drop();
	t->drop();
	ASSERT_TRUE(t->isValid());
	draw();
	// Index 65536 falls in row 163 of 400, near z = 20. Indices cut to 16 bits would leave ground
	// beyond that undrawn, and these 100 probes reach z = 47.
	for (f32 z = 2.f; z < 49.f; z += 5.f)
		for (f32 x = 2.f; x < 49.f; x += 5.f)
			ASSERT_PRED2(near, at(x, z), colourOf("sand2.jpg")) << x << "," << z << ": " << text(at(x, z));
}
