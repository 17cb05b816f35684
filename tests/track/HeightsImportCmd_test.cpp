// "Import heights" carries what stands on the ground: every placed object keeps
// its height above the ground, in the one step undo takes back; and a road the new
// ground buries is named by the track check.
#include "track/HeightsImportCmd.h"

#include "images/PngImage.h"
#include "roads/Road.h"
#include "track/AttachDriveLineCmd.h"
#include "roads/Spline.h"
#include "terrain/HeightImage.h"
#include "terrain/Terrain.h"
#include "track/ScatterPlan.h"
#include "track/Track.h"
#include "track/TrackCheck.h"

#include "../viewport/NullScene.h"

#include <gtest/gtest.h>

#include <string>

using namespace irr;
using core::vector3df;

namespace
{
class HeightsImportTest : public ::testing::Test
{
protected:
	HeightsImportTest() : track(s.scene(), 50.f, 50.f) {}
	~HeightsImportTest() override { track.removeSceneNodes(); }

	scene::ISceneNode* object(const vector3df& at, s32 id)
	{
		scene::ISceneNode* node = s.scene()->addEmptySceneNode(nullptr, id);
		node->setPosition(at);
		track.addObject(node);
		return node;
	}
	//! A picture whose grey rises from left to right: white (20 m) on the right.
	static PngImage slope()
	{
		PngImage image = PngImage::makeGrey16(16, 16);
		for (u32 y = 0; y < image.height; ++y)
			for (u32 x = 0; x < image.width; ++x)
				image.grey[y * image.width + x] = static_cast<u16>(65535u * x / (image.width - 1));
		return image;
	}
	f32 ground(const vector3df& at) const
	{
		f32 h = 0.f;
		EXPECT_TRUE(ScatterPlan::groundHeight(*track.getTerrain(), at.X, at.Z, h));
		return h;
	}

	NullScene s;
	Track track;
};
} // namespace

TEST_F(HeightsImportTest, ObjectsKeepTheirHeightAboveTheGroundInTheSameStep)
{
	// one on the ground, one 3 m above it (a sign on a post), one off the terrain
	scene::ISceneNode* low = object(vector3df(10, 0, 25), 0x5001);
	scene::ISceneNode* high = object(vector3df(40, 3, 20), 0x5002);
	scene::ISceneNode* away = object(vector3df(500, 1, 500), 0x5003);
	const std::vector<HeightsImportCmd::Standing> standing = HeightsImportCmd::measure(track);
	std::unique_ptr<HeightSetCmd> heights = HeightImage::importHeights(*track.getTerrain(), slope(), 0.f, 20.f);
	ASSERT_NE(heights, nullptr);
	HeightsImportCmd import(std::move(heights), *track.getTerrain(), standing);
	ASSERT_GT(ground(vector3df(40, 0, 20)), 10.f) << "the right side rose";
	EXPECT_EQ(import.carriedObjects(), 2u);
	EXPECT_NEAR(low->getPosition().Y, ground(low->getPosition()), 1e-4f);
	EXPECT_NEAR(high->getPosition().Y, ground(high->getPosition()) + 3.f, 1e-4f);
	EXPECT_EQ(away->getPosition(), vector3df(500, 1, 500));

	import.undo();
	EXPECT_EQ(low->getPosition(), vector3df(10, 0, 25));
	EXPECT_EQ(high->getPosition(), vector3df(40, 3, 20));
	EXPECT_FLOAT_EQ(ground(vector3df(40, 0, 20)), 0.f) << "and the ground with them";
	import.redo();
	EXPECT_NEAR(high->getPosition().Y, ground(high->getPosition()) + 3.f, 1e-4f);
	EXPECT_GT(ground(vector3df(40, 0, 20)), 10.f);
}

TEST_F(HeightsImportTest, TheTrackCheckNamesARoadTheImportSank)
{
	Road* road = static_cast<Road*>(track.createRoad(SplineKind::CatmullRom, "valley road"));
	for (const vector3df& p : {vector3df(10, 0.2f, 10), vector3df(25, 0.2f, 25), vector3df(40, 0.2f, 40)})
		road->getSpline()->addControlPoint(p, vector3df(0, 1, 0));
	road->refresh();
	// the check asks a track with a drive line
	ASSERT_NE(AttachDriveLineCmd::attach(track.getDriveLine(), *road), nullptr);
	const auto names = [&] {
		std::string all;
		const TrackCheck check(track);
		for (const TrackCheck::Finding& f : check.findings())
			if (f.problem == TrackCheck::Problem::RoadSinks)
				all += f.text;
		return all;
	};
	EXPECT_EQ(names(), "") << "on the flat ground it stands out";
	std::unique_ptr<HeightSetCmd> heights =
		HeightImage::importHeights(*track.getTerrain(), slope(), 0.f, 20.f);
	ASSERT_NE(heights, nullptr);
	HeightsImportCmd import(std::move(heights), *track.getTerrain(), HeightsImportCmd::measure(track));
	EXPECT_NE(names().find("valley road"), std::string::npos) << names();
	import.undo();
	EXPECT_EQ(names(), "");
}
