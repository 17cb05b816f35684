// A road on its ground as the 3D view draws it, in the editor's light: seen from
// above, the fitted ground never shows through the road; seen from the side, the
// road's sides are lit, not black, and after fitting no dark wall stands between
// the road and the ground.
#include "editor/EditorLight.h"
#include "roads/Road.h"
#include "roads/CatmullRom.h"
#include "terrain/Terrain.h"
#include "terrain/TerrainShaper.h"

#include "GlDevice.h"
#include "../terrain/TerrainFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

using namespace irr;
using core::vector3df;

namespace
{
const core::dimension2du Window(320, 240);
const video::SColor Sky(255, 0, 0, 255);

//! The ground's stand-in texture is sand, a strong yellow; the road's is grey.
bool sand(const video::SColor& c)
{
	return c.getRed() > c.getBlue() + 60 && c.getGreen() > c.getBlue() + 60;
}

class RoadOnGround : public ::testing::Test
{
protected:
	RoadOnGround() : gl(Window)
	{
		terrain_fixture::makeTextures(gl.device(), dir);
		scene::ISceneManager* smgr = gl.scene();
		addEditorLight(smgr);
		terrain = new Terrain(smgr->getRootSceneNode(), smgr, 1, 50.f, 50.f, 100, 100);
		terrain->drop();
	}

	//! Ground rolling across the road's path, low under its ends.
	void rollingGround()
	{
		for (u32 z = 0; z < terrain->getNZ(); ++z)
			for (u32 x = 0; x < terrain->getNX(); ++x)
			{
				const vector3df& p = terrain->vertex(x, z).Pos;
				terrain->vertex(x, z).Pos.Y = 1.5f * std::sin(p.X * 0.35f) + 0.6f * std::cos(p.Z * 0.5f) - 0.5f;
			}
		terrain->recalculateNormals();
		terrain->recalculateBoundingBox();
	}

	//! A curving road across the terrain, climbing and falling, with a grey texture.
	void layRoad(f32 height)
	{
		scene::ISceneManager* smgr = gl.scene();
		CatmullRom* spline = new CatmullRom(smgr->getRootSceneNode(), smgr, 0);
		spline->drop();
		const f32 points[][3] = {{6, 0, 22}, {16, 1.2f, 27}, {25, 0.4f, 24}, {34, 1.5f, 27}, {44, 0.2f, 23}};
		for (const auto& p : points)
			spline->addControlPoint(vector3df(p[0], p[1] + height, p[2]), vector3df(0, 1, 0));
		spline->setVisible(false);
		road = new Road(smgr->getRootSceneNode(), smgr, 0, spline, "RoadMesh_1");
		road->drop();
		road->setDetail(0.1f);
		road->setWireFrame(false);
		road->notify(gl.driver()->getTexture("other.jpg"));
	}

	void fit()
	{
		TerrainShaper::fitToRoad(*terrain, *road->getMeshBuffer(), TerrainShaper::marginFor(*terrain, road->outlineWidth()),
			nullptr);
	}

	void draw(const vector3df& eye, const vector3df& target, bool ortho = false)
	{
		scene::ICameraSceneNode* camera = gl.scene()->addCameraSceneNode(nullptr, eye, target);
		camera->setNearValue(0.5f);
		camera->setFarValue(3000.f);
		if (ortho)
		{
			camera->setUpVector(vector3df(0, 0, 1));
			core::matrix4 projection;
			projection.buildProjectionMatrixOrthoLH(48.f, 36.f, 0.5f, 3000.f);
			camera->setProjectionMatrix(projection, true);
		}
		gl.driver()->beginScene(true, true, Sky);
		gl.scene()->drawAll();
		gl.readBackBuffer();
		if (const char* out = std::getenv("VTE_DUMP"))
		{
			video::IImage* image = gl.driver()->createImage(video::ECF_A8R8G8B8, Window);
			for (u32 y = 0; y < Window.Height; ++y)
				for (u32 x = 0; x < Window.Width; ++x)
					image->setPixel(x, y, gl.pixel(static_cast<s32>(x), static_cast<s32>(y)));
			gl.driver()->writeImageToFile(image, (std::string(out) + std::to_string(dumps++) + ".png").c_str());
			image->drop();
		}
		gl.driver()->endScene();
		camera->remove();
	}

	GlDevice gl;
	TempDir dir;
	Terrain* terrain = nullptr;
	Road* road = nullptr;
	int dumps = 0;
};
} // namespace

TEST_F(RoadOnGround, SeenFromAboveTheFittedGroundShowsNowhereOnTheRoad)
{
	rollingGround();
	layRoad(0.f);
	fit();
	draw(vector3df(25, 80, 25), vector3df(25, 0, 25), true);
	// the road's top, less a pixel along each edge, seen from straight above: every
	// pixel whose ground position lies on it belongs to the road
	scene::ISceneCollisionManager* collision = gl.scene()->getSceneCollisionManager();
	scene::IMeshBuffer* mesh = road->getMeshBuffer();
	u32 onTop = 0, groundSeen = 0;
	const u32 m = road->getCrossSection().size();
	// the road's two ends show the ground beyond them along their edge
	for (u32 section = 1; section + 2 < mesh->getVertexCount() / m; ++section)
		for (f32 along = 0.f; along < 1.f; along += 0.25f)
			for (f32 across = 0.08f; across <= 0.92f; across += 0.04f)
			{
				// the upper outline runs from point 0 to point m/2 - 1
				auto edge = [&](u32 k) {
					return mesh->getPosition(section * m + k) * (1.f - along) + mesh->getPosition((section + 1) * m + k) * along;
				};
				const vector3df p = edge(0) * (1.f - across) + edge(m / 2 - 1) * across;
				const core::position2di at = collision->getScreenCoordinatesFrom3DPosition(p, gl.scene()->getActiveCamera());
				if (at.X < 1 || at.Y < 1 || at.X >= 319 || at.Y >= 239)
					continue;
				++onTop;
				groundSeen += sand(gl.pixel(at.X, at.Y)) ? 1 : 0;
			}
	ASSERT_GT(onTop, 500u);
	EXPECT_EQ(groundSeen, 0u) << "of " << onTop << " points on the road's top";
}

TEST_F(RoadOnGround, TheSidesOfARoadStandingOutOfTheGroundAreLitLikeItsTop)
{
	layRoad(3.f);
	// from above one side: the top and the near side both show
	draw(vector3df(25, 9.f, 15), vector3df(25, 3.5f, 25));
	u32 road = 0, darkest = 255, brightest = 0;
	for (s32 y = 0; y < 240; ++y)
		for (s32 x = 60; x < 260; ++x)
		{
			const video::SColor c = gl.pixel(x, y);
			// neither ground nor sky, nor the edges blended with them
			if (sand(c) || c.getBlue() > c.getRed() + 12 || c.getRed() > c.getBlue() + 12)
				continue;
			++road;
			const u32 grey = (c.getRed() + c.getGreen() + c.getBlue()) / 3;
			darkest = core::min_(darkest, grey);
			brightest = core::max_(brightest, grey);
		}
	ASSERT_GT(road, 1000u) << "the road shows";
	EXPECT_GT(brightest, 100u);
	EXPECT_GE(darkest * 10, brightest * 6) << "no part of the road is much darker than its top: " << darkest
		<< " against " << brightest;
}

TEST_F(RoadOnGround, AFittedRoadMeetsItsGroundWithoutADarkBand)
{
	rollingGround();
	layRoad(0.f);
	fit();
	for (const vector3df& eye : {vector3df(25, 4.f, 14), vector3df(25, 4.f, 36), vector3df(12, 3.f, 15)})
	{
		draw(eye, vector3df(25, 0.5f, 25));
		u32 road = 0, darkest = 255, brightest = 0;
		for (s32 y = 0; y < 240; ++y)
			for (s32 x = 0; x < 320; ++x)
			{
				const video::SColor c = gl.pixel(x, y);
				if (sand(c) || c.getBlue() > c.getRed() + 12 || c.getRed() > c.getBlue() + 12)
					continue;
				++road;
				const u32 grey = (c.getRed() + c.getGreen() + c.getBlue()) / 3;
				darkest = core::min_(darkest, grey);
				brightest = core::max_(brightest, grey);
			}
		EXPECT_GT(road, 200u) << "the road shows from " << eye.X << "," << eye.Y << "," << eye.Z;
		EXPECT_GE(darkest * 10, brightest * 6)
			<< "from " << eye.X << "," << eye.Y << "," << eye.Z << ": " << darkest << " against " << brightest;
	}
}
