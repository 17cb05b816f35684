#include "GlDevice.h"

#include "roads/CheckLineList.h"
#include "roads/DriveLine.h"
#include "roads/Road.h"
#include "roads/CatmullRom.h"

#include <gtest/gtest.h>

using namespace irr;
using core::vector3df;

namespace
{
//! A camera straight above the origin looking down on a 40 x 40 area.
void lookDown(scene::ISceneManager* smgr)
{
	scene::ICameraSceneNode* camera = smgr->addCameraSceneNode(nullptr, vector3df(0, 50, 0),
		vector3df(0, 0, 0));
	camera->setUpVector(vector3df(0, 0, 1));
	core::matrix4 ortho;
	ortho.buildProjectionMatrixOrthoLH(40, 40, 1, 100);
	camera->setProjectionMatrix(ortho, true);
}

CatmullRom* spline(scene::ISceneManager* smgr, f32 z)
{
	CatmullRom* s = new CatmullRom(smgr->getRootSceneNode(), smgr, 0);
	s->drop();
	s->addControlPoint(vector3df(-15, 0, z), vector3df(0, 1, 0));
	s->addControlPoint(vector3df(15, 0, z), vector3df(0, 1, 0));
	s->setVisible(false); // only the road itself is under test
	return s;
}

bool lit(const video::SColor& c)
{
	return c.getRed() > 100 || c.getGreen() > 100 || c.getBlue() > 100;
}
} // namespace

// A road past 16-bit indices and the drive line's strip both reach the screen.
TEST(RoadGl, WideIndexRoadAndDriveLineAreDrawn)
{
	GlDevice gl(core::dimension2du(64, 64));
	scene::ISceneManager* smgr = gl.scene();
	lookDown(smgr);
	Road* road = new Road(smgr->getRootSceneNode(), smgr, 0, spline(smgr, 8), "RoadMesh_1");
	road->drop();
	road->setDetail(1.f / 8192.f); // 8193 sections of 12 points
	ASSERT_EQ(road->getMeshBuffer()->getIndexType(), video::EIT_32BIT);
	road->setWireFrame(false);
	road->getMaterial(0).Lighting = false;
	road->getMaterial(0).EmissiveColor = video::SColor(0xFFFFFFFF);
	DriveLine* line = new DriveLine(smgr->getRootSceneNode(), smgr, 0, spline(smgr, -8), "DriveLine");
	line->drop();
	line->refresh();

	gl.driver()->beginScene(true, true, video::SColor(0xFF000000));
	smgr->drawAll();
	gl.readBackBuffer();
	gl.driver()->endScene();
	// the road's upper face lies along z = 8 (the top of the picture), across the whole width
	u32 roadPixels = 0, redPixels = 0;
	for (s32 y = 0; y < 64; ++y)
		for (s32 x = 0; x < 64; ++x)
		{
			const video::SColor c = gl.pixel(x, y);
			roadPixels += lit(c) && c.getGreen() > 100 ? 1 : 0;
			redPixels += c.getRed() > 100 && c.getGreen() < 50 ? 1 : 0;
		}
	// x from -15 to 15 maps to pixels 8 to 56; z = 8 to row 19
	EXPECT_TRUE(lit(gl.pixel(10, 19)));
	EXPECT_TRUE(lit(gl.pixel(54, 19))); // the far end: indices past 65,535
	EXPECT_FALSE(lit(gl.pixel(4, 19)));
	EXPECT_GT(roadPixels, 50u);
	EXPECT_GT(redPixels, 10u); // the drive line's wireframe
}

// The spline's polyline and the checkline overlay show in their own red.
TEST(RoadGl, SplineAndCheckLinesAreDrawnRed)
{
	GlDevice gl(core::dimension2du(64, 64));
	scene::ISceneManager* smgr = gl.scene();
	lookDown(smgr);
	CatmullRom* curve = spline(smgr, 8);
	curve->setVisible(true);
	for (u32 i = 0; i < curve->getPointCount(); ++i)
		curve->getNode(i)->setVisible(false); // the line alone, without its marker spheres
	CheckLineList lines(smgr);
	lines.startCheckLine()->setPosition(vector3df(-15, 0, -8));
	lines.nextPoint()->setPosition(vector3df(15, 0, -8));
	lines.nextPoint();

	gl.driver()->beginScene(true, true, video::SColor(0xFF000000));
	smgr->drawAll();
	lines.render();
	gl.readBackBuffer();
	gl.driver()->endScene();
	auto redIn = [&](s32 x, s32 y0, s32 y1) {
		for (s32 y = y0; y <= y1; ++y)
			if (gl.pixel(x, y).getRed() > 200 && gl.pixel(x, y).getGreen() < 50)
				return true;
		return false;
	};
	EXPECT_TRUE(redIn(32, 17, 21)); // the spline along z = 8
	EXPECT_TRUE(redIn(32, 43, 47)); // the checkline along z = -8
	EXPECT_FALSE(redIn(32, 28, 36));
}

// A checkline placed high on a bank shows where the export puts it: at the drive
// line's height where the two cross.
TEST(RoadGl, ACheckLineIsDrawnAtTheDriveLinesHeight)
{
	GlDevice gl(core::dimension2du(64, 64));
	scene::ISceneManager* smgr = gl.scene();
	// from the side, looking along +x at a 40 x 40 area, y up
	scene::ICameraSceneNode* camera = smgr->addCameraSceneNode(nullptr, vector3df(-50, 0, 0), vector3df(0, 0, 0));
	core::matrix4 ortho;
	ortho.buildProjectionMatrixOrthoLH(40, 40, 1, 100);
	camera->setProjectionMatrix(ortho, true);
	DriveLine* line = new DriveLine(smgr->getRootSceneNode(), smgr, 0, spline(smgr, 0), "DriveLine");
	line->drop();
	line->refresh();
	line->setVisible(false); // the checkline alone is under test
	CheckLineList lines(smgr);
	lines.startCheckLine()->setPosition(vector3df(0, 7, -10));
	lines.nextPoint()->setPosition(vector3df(0, 7, 10));
	lines.nextPoint();
	for (const CheckLine& l : lines.getLines())
	{
		l.p1->setVisible(false);
		l.p2->setVisible(false);
	}

	gl.driver()->beginScene(true, true, video::SColor(0xFF000000));
	smgr->drawAll();
	lines.render(line);
	gl.readBackBuffer();
	gl.driver()->endScene();
	auto redRows = [&](s32 y0, s32 y1) {
		u32 n = 0;
		for (s32 y = y0; y <= y1; ++y)
			for (s32 x = 0; x < 64; ++x)
				n += gl.pixel(x, y).getRed() > 200 && gl.pixel(x, y).getGreen() < 50 ? 1 : 0;
		return n;
	};
	// y = 0 is row 32; y = 7 row 21
	EXPECT_GT(redRows(30, 34), 20u) << "drawn at the drive line's height";
	EXPECT_EQ(redRows(18, 24), 0u) << "not where its ends were placed";
	EXPECT_EQ(lines.getLines().front().p1->getPosition().Y, 7.f) << "which keeps its points";
}
