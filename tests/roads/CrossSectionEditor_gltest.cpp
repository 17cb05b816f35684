// What the cross-section editor puts on screen: its spheres, the outline and the grid.
#include "GlDevice.h"

#include "base/GuiIds.h"
#include "roads/CrossSectionEditor.h"
#include "roads/Road.h"
#include "roads/CatmullRom.h"

#include <gtest/gtest.h>

#include <string>

using namespace irr;
using core::vector3df;

namespace
{
// 640 x 480: 64 pixels to a unit, the origin one unit left of the window's centre
constexpr s32 W = 640;
constexpr s32 H = 480;
const video::SColor Background(0xFF000000);
const video::SColor Red(0xFFFF0000);
const video::SColor Blue(0xFF0000FF);
const video::SColor Green(0xFF00FF00);
const video::SColor WholeLine(0xFF0087A0);
const video::SColor GridLine(0xFF646464);

//! Where an outline point shows: the view looks along -z, so the outline's +x,
//! the road's left, is on the left, as a driver behind it sees the road.
core::position2di screen(f32 x, f32 y)
{
	return core::position2di(static_cast<s32>(W / 2 + (-1.f - x) * 64.f), static_cast<s32>(H / 2 - y * 64.f));
}

class CrossSectionEditorGl : public ::testing::Test
{
protected:
	CrossSectionEditorGl()
	{
		scene::ISceneManager* smgr = gl.scene();
		smgr->addCameraSceneNode(nullptr, vector3df(25, 50, 30), vector3df(5, 10, 6));
		editor.reset(new CrossSectionEditor(smgr));
		CatmullRom* spline = new CatmullRom(smgr->getRootSceneNode(), smgr, 0);
		spline->drop();
		spline->setVisible(false);
		road = new Road(smgr->getRootSceneNode(), smgr, 0, spline, "RoadMesh_1");
		road->drop();
		road->setVisible(false);
		editor->openFor(road);
	}

	void frame()
	{
		gl.driver()->beginScene(true, true, Background);
		gl.scene()->drawAll();
		editor->render();
		gl.readBackBuffer();
		gl.driver()->endScene();
	}
	video::SColor at(const core::position2di& p) const { return gl.pixel(p.X, p.Y); }
	//! Whether a line of the colour crosses the column x within two pixels of row y.
	bool rowNear(s32 x, s32 y, const video::SColor& colour) const
	{
		for (s32 dy = -2; dy <= 2; ++dy)
			if (gl.pixel(x, y + dy) == colour)
				return true;
		return false;
	}
	bool columnNear(s32 x, s32 y, const video::SColor& colour) const
	{
		for (s32 dx = -2; dx <= 2; ++dx)
			if (gl.pixel(x + dx, y) == colour)
				return true;
		return false;
	}

	GlDevice gl{core::dimension2du(W, H)};
	std::unique_ptr<CrossSectionEditor> editor;
	Road* road = nullptr;
};
} // namespace

TEST_F(CrossSectionEditorGl, TheDefaultOutlineShowsAsRedSpheresJoinedByRedLinesOverTheGrid)
{
	frame();
	const f32 xs[6] = {-5.f / 6, -1.f / 2, -1.f / 6, 1.f / 6, 1.f / 2, 5.f / 6};
	for (f32 x : xs)
		for (f32 y : {0.5f, -0.5f})
			EXPECT_EQ(at(screen(x, y)), Red) << x << ", " << y;
	EXPECT_EQ(at(screen(0, 0)), Green) << "the origin marker";
	// the outline's edges: along the top, and down both ends, the last point joined to the first
	EXPECT_TRUE(rowNear(screen(-2.f / 3, 0.5f).X, screen(0, 0.5f).Y, Red));
	EXPECT_TRUE(columnNear(screen(5.f / 6, 0).X, screen(0, 0.1f).Y, Red));
	EXPECT_TRUE(columnNear(screen(-5.f / 6, 0).X, screen(0, 0.1f).Y, Red));

	// whole-number lines and the others, both ways, out to 4 units from the origin
	const s32 clear = screen(2.6f, 0).X; // on no vertical line
	EXPECT_TRUE(rowNear(clear, screen(0, 1.f).Y, WholeLine));
	EXPECT_TRUE(rowNear(clear, screen(0, -2.f).Y, WholeLine));
	EXPECT_TRUE(rowNear(clear, screen(0, 0.75f).Y, GridLine));
	EXPECT_TRUE(columnNear(screen(-3.f, 0).X, screen(0, 2.6f).Y, WholeLine));
	EXPECT_TRUE(columnNear(screen(1.25f, 0).X, screen(0, 2.6f).Y, GridLine));
	EXPECT_EQ(at(screen(2.6f, 2.6f)), Background) << "between the lines";
	EXPECT_EQ(at(screen(-4.6f, 1.1f)), Background) << "beyond the grid's reach";
}

TEST_F(CrossSectionEditorGl, TheGridFollowsItsDensityAndCanBeSwitchedOff)
{
	const s32 clear = screen(2.6f, 0).X;
	const s32 eighth = screen(0, 0.125f).Y;
	frame();
	EXPECT_FALSE(rowNear(clear, eighth, GridLine)) << "no line at 1/8 on a grid of 1/4";
	editor->buttonClicked(GuiId::GridDenser);
	frame();
	EXPECT_TRUE(rowNear(clear, eighth, GridLine));

	editor->buttonClicked(GuiId::GridCycle); // grid and alignment
	editor->buttonClicked(GuiId::GridCycle); // nothing
	frame();
	EXPECT_FALSE(rowNear(clear, screen(0, 1.f).Y, WholeLine));
	EXPECT_EQ(at(screen(5.f / 6, 0.5f)), Red) << "the outline stays";
}

TEST_F(CrossSectionEditorGl, MirroredPointsShowBlueWhileSymmetryIsOn)
{
	editor->buttonClicked(GuiId::Symmetry);
	frame();
	// the left quarters of the outline (negative x) follow the right ones
	for (f32 y : {0.5f, -0.5f})
	{
		for (f32 x : {-5.f / 6, -1.f / 2, -1.f / 6})
			EXPECT_EQ(at(screen(x, y)), Blue) << x << ", " << y;
		for (f32 x : {5.f / 6, 1.f / 2, 1.f / 6})
			EXPECT_EQ(at(screen(x, y)), Red) << x << ", " << y;
	}
}

TEST_F(CrossSectionEditorGl, NothingIsDrawnOnceClosed)
{
	editor->close(false);
	gl.scene()->setActiveCamera(editor->getCamera());
	frame();
	for (f32 x : {-5.f / 6, 5.f / 6})
		EXPECT_EQ(at(screen(x, 0.5f)), Background);
	EXPECT_EQ(at(screen(0, 0)), Background);
	EXPECT_FALSE(rowNear(screen(2.6f, 0).X, screen(0, 1.f).Y, WholeLine));
}
