// What the race overlay draws over the scene, read from its geometry.
#include "viewport/RaceOverlay.h"

#include "../roads/RoadScene.h"
#include "roads/CheckLineList.h"
#include "roads/DriveLine.h"
#include "roads/CatmullRom.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace irr;
using core::vector3df;

namespace
{
class RaceOverlayTest : public ::testing::Test
{
protected:
	//! A drive line along +x from x = 0 to x = 40 at height 1, 4 units wide.
	DriveLine* straightLine(u32 points = 3)
	{
		CatmullRom* spline = new CatmullRom(scene.root(), scene.scene(), 0);
		spline->drop();
		for (u32 i = 0; i < points; ++i)
			spline->addControlPoint(vector3df(40.f * static_cast<f32>(i) / static_cast<f32>(points - 1), 1.f, 10.f),
				vector3df(0, 1, 0));
		DriveLine* line = new DriveLine(scene.root(), scene.scene(), 0, spline, "DriveLine");
		line->drop();
		line->refresh();
		return line;
	}

	void addCheckLine(CheckLineList& list, f32 x)
	{
		list.startCheckLine()->setPosition(vector3df(x, 2.f, 5.f));
		list.nextPoint()->setPosition(vector3df(x, 2.f, 15.f));
		list.nextPoint();
	}

	RoadScene scene;
};
} // namespace

TEST_F(RaceOverlayTest, TheBandEdgesEveryQuadAndTheChevronsPointTheWayTheLineRuns)
{
	DriveLine* line = straightLine();
	const std::vector<video::S3DVertex> band = RaceOverlay::bandTriangles(*line);
	EXPECT_EQ(band.size(), line->getSegmentCount() * 2 * 6) << "both edges of every quad";
	u32 outer = 0;
	for (const video::S3DVertex& v : band)
	{
		const f32 away = std::fabs(v.Pos.Z - 10.f);
		EXPECT_LE(away, 2.f + 1e-4f) << "within the drive line's width";
		EXPECT_GE(away, 1.7f) << "along its edges, the road between them in sight";
		outer += away > 2.f - 1e-4f ? 1 : 0;
		EXPECT_GT(v.Pos.Y, 1.f) << "just above the strip";
		EXPECT_EQ(v.Color, RaceOverlay::BandColour);
	}
	EXPECT_EQ(outer, band.size() / 2);

	const std::vector<video::S3DVertex> arrows = RaceOverlay::arrowTriangles(*line);
	// 40 units long: a chevron every few of them, never one per quad
	ASSERT_EQ(arrows.size() % 12, 0u);
	EXPECT_GE(arrows.size() / 12, 3u);
	EXPECT_LT(arrows.size() / 12, line->getSegmentCount());
	for (std::size_t i = 0; i < arrows.size(); i += 12)
	{
		// the four triangles share the tip, which lies ahead of every other corner
		const vector3df tip = arrows[i].Pos;
		for (std::size_t k = 1; k < 12; ++k)
		{
			EXPECT_TRUE(k % 3 == 0 ? arrows[i + k].Pos == tip : arrows[i + k].Pos.X < tip.X) << "arrow " << i / 12;
			EXPECT_NEAR(arrows[i + k].Pos.Z, 10.f, 2.f) << "within the band";
		}
	}

	// the same line the other way round: every chevron turns
	CatmullRom* back = new CatmullRom(scene.root(), scene.scene(), 0);
	back->drop();
	for (f32 x : {40.f, 20.f, 0.f})
		back->addControlPoint(vector3df(x, 1.f, 10.f), vector3df(0, 1, 0));
	DriveLine* reversed = new DriveLine(scene.root(), scene.scene(), 0, back, "DriveLine");
	reversed->drop();
	reversed->refresh();
	const std::vector<video::S3DVertex> turned = RaceOverlay::arrowTriangles(*reversed);
	ASSERT_FALSE(turned.empty());
	for (std::size_t i = 0; i < turned.size(); i += 12)
		EXPECT_LT(turned[i].Pos.X, turned[i + 1].Pos.X);
}

TEST_F(RaceOverlayTest, TheStartLineCrossesTheDriveLinesFirstSectionInSquaresOfTwoColours)
{
	DriveLine* line = straightLine();
	const std::vector<video::S3DVertex> start = RaceOverlay::startTriangles(*line);
	ASSERT_EQ(start.size(), 2u * 8u * 6u) << "two rows of eight squares";
	u32 light = 0, dark = 0;
	for (const video::S3DVertex& v : start)
	{
		EXPECT_NEAR(v.Pos.X, 0.f, 1.01f) << "at the start, where the lap line is";
		EXPECT_NEAR(v.Pos.Z, 10.f, 2.f + 1e-4f);
		light += v.Color.getRed() > 200 ? 1 : 0;
		dark += v.Color.getRed() < 50 ? 1 : 0;
	}
	EXPECT_EQ(light, dark);
}

TEST_F(RaceOverlayTest, ChecklinesAreNumberedAsTheGameCountsThemAndTheStartIsNamed)
{
	DriveLine* line = straightLine();
	CheckLineList list(scene.scene());
	for (f32 x : {10.f, 20.f, 30.f})
		addCheckLine(list, x);
	// the second one deleted: the third becomes number 2, as in the exported chain
	list.setRemoved(std::next(list.getLines().begin())->p1, true);
	std::vector<RaceOverlay::Label> labels = RaceOverlay::labels(line, &list);
	ASSERT_EQ(labels.size(), 3u);
	EXPECT_EQ(labels[0].text, L"Start");
	EXPECT_NEAR(labels[0].at.X, 0.f, 1e-3f);
	EXPECT_EQ(labels[1].text, L"1");
	EXPECT_EQ(labels[1].at.X, 10.f);
	EXPECT_EQ(labels[2].text, L"2");
	EXPECT_EQ(labels[2].at.X, 30.f);
	EXPECT_EQ(labels[2].at.Z, 10.f) << "at the middle of the line";

	// an undone line has no number
	list.undoAdd();
	EXPECT_EQ(RaceOverlay::labels(line, &list).size(), 2u);
}

TEST_F(RaceOverlayTest, ACheckLinesNumberStandsWhereTheLineIsDrawnAtTheDriveLinesHeight)
{
	DriveLine* line = straightLine();
	CheckLineList list(scene.scene());
	// placed 1 above the drive line: drawn and exported at the drive line's height 1
	addCheckLine(list, 20.f);
	for (bool startShown : {true, false})
	{
		const std::vector<RaceOverlay::Label> labels = RaceOverlay::labels(line, &list, startShown);
		ASSERT_EQ(labels.size(), startShown ? 2u : 1u);
		const RaceOverlay::Label& number = labels.back();
		EXPECT_EQ(number.text, L"1");
		EXPECT_NEAR(number.at.Y, 1.5f, 1e-3f) << "half a unit above the drawn line";
		EXPECT_NEAR(number.at.X, 20.f, 1e-3f);
		EXPECT_NEAR(number.at.Z, 10.f, 1e-3f);
	}
	// without a drive line the line stays as placed, and so does its number
	EXPECT_NEAR(RaceOverlay::labels(nullptr, &list).back().at.Y, 2.5f, 1e-3f);
}

TEST_F(RaceOverlayTest, ADriveLineWithoutGeometryDrawsNothing)
{
	DriveLine* line = straightLine(1);
	EXPECT_TRUE(RaceOverlay::bandTriangles(*line).empty());
	EXPECT_TRUE(RaceOverlay::arrowTriangles(*line).empty());
	EXPECT_TRUE(RaceOverlay::startTriangles(*line).empty());
	EXPECT_TRUE(RaceOverlay::labels(line, nullptr).empty());
}
