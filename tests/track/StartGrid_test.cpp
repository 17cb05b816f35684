// The start grid the export writes: the game's usual one where it fits the drive
// line, else one that keeps every kart on the quads.
#include "../roads/RoadScene.h"

#include "roads/DriveLine.h"
#include "roads/CatmullRom.h"
#include "track/StartGrid.h"

#include <gtest/gtest.h>

using namespace irr;
using core::vector3df;

namespace
{
//! A straight drive line along +x, this wide.
DriveLine* straight(RoadScene& scene, f32 width)
{
	CatmullRom* spline = new CatmullRom(scene.root(), scene.scene(), 0);
	spline->drop();
	spline->addControlPoint(vector3df(0, 1, 0), vector3df(0, 1, 0));
	spline->addControlPoint(vector3df(40, 1, 0), vector3df(0, 1, 0));
	DriveLine* line = new DriveLine(scene.root(), scene.scene(), 0, spline, "DriveLine");
	line->drop();
	line->setWidth(width);
	return line;
}
} // namespace

TEST(StartGrid, RowsNarrowToTheDriveLineAndEveryKartStartsOnItsQuads)
{
	struct Case
	{
		f32 width;
		u32 perRow;
		f32 apart;
	};
	// half a kart of room on either side: three karts 3 m apart need 7 m; nothing
	// lies behind the start of a drive line that is not closed, so narrower
	// than three karts abreast two start there at least
	const Case cases[] = {{10.f, 3, 3.f}, {7.f, 3, 3.f}, {4.f, 3, 1.5f}, {3.4f, 3, 1.2f}, {3.f, 2, 2.f}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.width);
		RoadScene scene;
		DriveLine* line = straight(scene, c.width);
		const StartGrid grid = StartGrid::fitting(line->getQuads());
		EXPECT_EQ(grid.kartsPerRow, c.perRow);
		EXPECT_FLOAT_EQ(grid.sidewards, c.apart);
		EXPECT_EQ(grid.forwards, 1.5f);
		for (u32 kart = 0; kart < grid.kartsPerRow; ++kart)
		{
			const vector3df place = grid.place(line->getQuads(), kart);
			EXPECT_LE(place.X, 0.001f) << "behind the start, kart " << kart;
			EXPECT_LE(std::fabs(place.Z), c.width / 2.f - StartGrid::KartHalfWidth + 0.001f) << "kart " << kart;
			EXPECT_FLOAT_EQ(place.Y, 1.1f) << "a tenth above the drive line";
		}
	}
}

TEST(StartGrid, TheSceneFileGetsTheGridWithTwoDecimals)
{
	EXPECT_EQ(StartGrid().sceneText(), "  <default-start   karts-per-row = \"3\"\n"
									   "                   forwards-distance =\"1.50\"\n"
									   "                   sidewards-distance=\"3.00\"\n"
									   "                   upwards-distance  =\"0.10\"/>\n");
	StartGrid narrow;
	narrow.kartsPerRow = 2;
	narrow.sidewards = 1.7f;
	EXPECT_NE(narrow.sceneText().find("karts-per-row = \"2\"\n"), std::string::npos);
	EXPECT_NE(narrow.sceneText().find("sidewards-distance=\"1.70\"\n"), std::string::npos);
}
