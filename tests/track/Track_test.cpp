#include "../roads/RoadScene.h"

#include "commands/CmdHistory.h"
#include "roads/Bezier.h"
#include "roads/CreateRoadCmd.h"
#include "roads/DriveLine.h"
#include "roads/Road.h"
#include "roads/Spline.h"
#include "roads/SetRoadTextureCmd.h"
#include "roads/CatmullRom.h"
#include "terrain/Terrain.h"
#include "track/SetMusicCmd.h"
#include "track/Track.h"
#include "base/ObjectIds.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace irr;

namespace
{
class TrackTest : public ::testing::Test
{
protected:
	bool inScene(scene::ISceneNode* node) const
	{
		for (scene::ISceneNode* n = node; n; n = n->getParent())
			if (n == scene.root())
				return true;
		return false;
	}
	RoadScene scene;
};
} // namespace

TEST_F(TrackTest, ANewTrackHasATerrainAndTheDriveLine)
{
	struct Case
	{
		f32 size;
		u32 grid;
	};
	for (const Case& c : {Case{50, 100}, Case{125, 200}, Case{99.9f, 198}})
	{
		Track track(scene.scene(), c.size, c.size);
		ASSERT_NE(track.getTerrain(), nullptr);
		EXPECT_EQ(track.getTerrain()->getNX(), c.grid) << c.size;
		EXPECT_EQ(track.getTerrain()->getNZ(), c.grid) << c.size;
		EXPECT_EQ(track.getTerrain()->getID(), 1);
		ASSERT_EQ(track.getRoads().size(), 1u);
		EXPECT_EQ(track.getRoads()[0], track.getDriveLine());
		EXPECT_STREQ(track.getDriveLine()->getName(), "DriveLine");
		EXPECT_EQ(track.getDriveLine()->getSpline()->getSplineType(), L"TCR");
		EXPECT_EQ(track.getDriveLine()->getSpline()->getParent(), scene.root());
		EXPECT_EQ(track.getMusic(), "Origin.music");
		EXPECT_TRUE(track.isValid());
		EXPECT_FALSE(track.gravityRoads);
		track.removeSceneNodes();
	}
}

TEST_F(TrackTest, CreatedRoadsTakeTheirSplineTypeAndJoinTheList)
{
	Track track(scene.scene(), 50, 50);
	RoadBase* bezier = track.createRoad(L"Bezier", "RoadMesh_1");
	RoadBase* other = track.createRoad(L"Catmull-Rom", "RoadMesh_2");
	EXPECT_NE(dynamic_cast<Bezier*>(bezier->getSpline()), nullptr);
	EXPECT_NE(dynamic_cast<CatmullRom*>(other->getSpline()), nullptr);
	EXPECT_NE(dynamic_cast<Road*>(bezier), nullptr);
	EXPECT_STREQ(other->getName(), "RoadMesh_2");
	EXPECT_EQ(other->getID(), 0);
	EXPECT_EQ(track.indexOfRoad(bezier), 1u);
	EXPECT_EQ(track.indexOfRoad(other), 2u);
	EXPECT_EQ(track.indexOfRoad(nullptr), 3u);
}

TEST_F(TrackTest, RemovingARoadKeepsTheOthersInOrder)
{
	Track track(scene.scene(), 50, 50);
	RoadBase* a = track.createRoad(L"TCR", "a");
	RoadBase* b = track.createRoad(L"TCR", "b");
	track.removeRoad(nullptr); // absent: nothing changes
	ASSERT_EQ(track.getRoads().size(), 3u);
	track.removeRoad(a); // the middle of three
	ASSERT_EQ(track.getRoads().size(), 2u);
	EXPECT_EQ(track.getRoads()[0], track.getDriveLine());
	EXPECT_EQ(track.getRoads()[1], b);
	track.removeRoad(a);
	EXPECT_EQ(track.getRoads().size(), 2u);
	track.addRoad(a);
	EXPECT_EQ(track.getRoads()[2], a);
}

TEST_F(TrackTest, ItemsNeedAnItemNameAndTheirModel)
{
	Track track(scene.scene(), 50, 50);
	EXPECT_EQ(track.createItem("rock"), nullptr);
	EXPECT_EQ(track.createItem("banana"), nullptr); // no data folder here: no model
}

TEST_F(TrackTest, RemovingSceneNodesCopesWithGapsInTheIds)
{
	Track track(scene.scene(), 50, 50);
	RoadBase* road = track.createRoad(L"TCR", "RoadMesh_1");
	road->getSpline()->addControlPoint(core::vector3df(1, 0, 1), core::vector3df(0, 1, 0));
	scene::ISceneNode* spline = road->getSpline();
	spline->grab();
	scene::ISceneNode* marker = road->getSpline()->getNode(0);
	marker->grab();
	scene::ISceneNode* objects[3];
	for (scene::ISceneNode*& node : objects)
	{
		node = scene.scene()->addEmptySceneNode(nullptr, takeObjectId());
		node->grab();
	}
	objects[1]->remove();                // a gap: 8194 has no node
	objects[2]->setVisible(false);       // a deleted object stays, hidden
	scene::ISceneNode* later = scene.scene()->addEmptySceneNode(nullptr, SceneId::ObjectNone + 40);
	Terrain* terrain = track.getTerrain();
	terrain->grab();

	track.removeSceneNodes();
	EXPECT_EQ(track.getTerrain(), nullptr);
	EXPECT_FALSE(inScene(terrain));
	EXPECT_FALSE(inScene(objects[0]));
	EXPECT_FALSE(inScene(objects[2]));
	EXPECT_FALSE(inScene(spline));
	EXPECT_FALSE(inScene(marker));
	EXPECT_TRUE(track.getRoads().empty());
	EXPECT_TRUE(inScene(later)); // beyond the counter: not an object of this track
	for (scene::ISceneNode* node : objects)
		node->drop();
	spline->drop();
	marker->drop();
	terrain->drop();
}

TEST_F(TrackTest, RemovingSceneNodesEndsWhateverTheObjectCounterSays)
{
	// a counter at the largest number once kept the removal counting for ever
	Track track(scene.scene(), 50, 50);
	scene::ISceneNode* last = scene.scene()->addEmptySceneNode(nullptr, SceneId::LastObject);
	last->grab();
	nextObjectId = std::numeric_limits<s32>::max();
	track.removeSceneNodes();
	EXPECT_FALSE(inScene(last)) << "the last object of the range goes with the track";
	last->drop();
	resetObjectIds();
}

TEST_F(TrackTest, ADeletedRoadStaysHiddenUntilItsCommandGoes)
{
	Track track(scene.scene(), 50, 50);
	RoadBase* a = track.createRoad(L"TCR", "a");
	RoadBase* b = track.createRoad(L"TCR", "b");
	a->grab();
	std::vector<RoadBase*> selected;
	CreateRoadCmd::Hooks hooks;
	hooks.selectRoad = [&](RoadBase* road) { selected.push_back(road); };
	CmdHistory history;
	CreateRoadCmd* del = new CreateRoadCmd(a, true, &track, hooks);
	del->redo();
	history.add(del);
	EXPECT_EQ(track.indexOfRoad(a), track.getRoads().size());
	EXPECT_FALSE(a->isVisible());
	EXPECT_FALSE(a->getSpline()->isVisible());
	EXPECT_TRUE(inScene(a));
	history.undo(); // back at the end of the list, and made the active road
	ASSERT_EQ(track.getRoads().size(), 3u);
	EXPECT_EQ(track.getRoads()[1], b);
	EXPECT_EQ(track.getRoads()[2], a);
	EXPECT_TRUE(a->isVisible());
	EXPECT_EQ(selected, std::vector<RoadBase*>{a});
	history.redo();
	history.clear(); // the deletion is final now
	EXPECT_FALSE(inScene(a));
	a->drop();
}

TEST_F(TrackTest, TheMusicAndARoadsTextureChangeAsStepsOfTheHistory)
{
	Track track(scene.scene(), 50.f, 50.f);
	Road* road = dynamic_cast<Road*>(track.createRoad(L"TCR", "RoadMesh_1"));
	ASSERT_NE(road, nullptr);
	video::IVideoDriver* driver = scene.scene()->getVideoDriver();
	video::ITexture* asphalt = driver->addTexture(core::dimension2du(4, 4), "asphalt.png");
	video::ITexture* checker = driver->addTexture(core::dimension2du(4, 4), "checker.png");
	road->notify(asphalt);

	CmdHistory history;
	ASSERT_EQ(SetMusicCmd::change(&track, "Origin.music"), nullptr) << "the music it has";
	ASSERT_EQ(SetRoadTextureCmd::change(road, asphalt), nullptr) << "the texture it has";
	history.add(SetMusicCmd::change(&track, "Night_Circuit.music"));
	history.add(SetRoadTextureCmd::change(road, checker));
	EXPECT_EQ(track.getMusic(), "Night_Circuit.music");
	EXPECT_EQ(road->getTextureName(), "checker.png");

	history.undo();
	EXPECT_EQ(road->getTextureName(), "asphalt.png");
	EXPECT_EQ(track.getMusic(), "Night_Circuit.music") << "one step at a time";
	history.undo();
	EXPECT_EQ(track.getMusic(), "Origin.music");
	history.redo();
	history.redo();
	EXPECT_EQ(track.getMusic(), "Night_Circuit.music");
	EXPECT_EQ(road->getTexture(), checker);
}
