/*
 * Checks which roads and objects a Track lists, which of their nodes stay in the scene, and how
 * undo steps change both. The fixture supplies the scene; a test builds a Track on it and follows
 * raw node pointers through removal, deletion and undo. Being listed and being in the scene are
 * separate states: a deleted road or object leaves the track's list at once, but stays hidden in
 * the scene while its command holds it. Tests that look at a node after its removal take their own
 * reference first and drop it at the end.
 */
#include "../roads/RoadScene.h"

#include "commands/CmdHistory.h"
#include "commands/CreateObjectsCmd.h"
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
#include <memory>
#include <vector>

using namespace irr;

namespace
{
class TrackTest : public ::testing::Test
{
protected:
	// Follows the parent links up to the scene root. A node that was taken out has no path to the
	// root, so the walk ends at null and gives false, as it does for a null node. Visibility plays
	// no part: a hidden node still counts as in the scene.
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
	// The expected grids fit two cells per whole unit with a ceiling of 200: 50 gives 100, 99.9
	// counts as 99 and gives 198, and 125 gives 200 instead of 250.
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
		// The tracks of this loop share one scene, so a case clears its nodes before the next
		// track adds its own.
		track.removeSceneNodes();
	}
}

TEST_F(TrackTest, CreatedRoadsTakeTheirSplineTypeAndJoinTheList)
{
	Track track(scene.scene(), 50, 50);
	RoadBase* bezier = track.createRoad(SplineKind::Bezier, "RoadMesh_1");
	RoadBase* other = track.createRoad(SplineKind::CatmullRom, "RoadMesh_2");
	EXPECT_NE(dynamic_cast<Bezier*>(bezier->getSpline()), nullptr);
	EXPECT_NE(dynamic_cast<CatmullRom*>(other->getSpline()), nullptr);
	EXPECT_NE(dynamic_cast<Road*>(bezier), nullptr);
	EXPECT_STREQ(other->getName(), "RoadMesh_2");
	EXPECT_EQ(other->getID(), 0);
	EXPECT_EQ(track.indexOfRoad(bezier), 1u);
	EXPECT_EQ(track.indexOfRoad(other), 2u);
	// A road that isn't listed gives the size of the list, here 3 for the drive line and two
	// created roads. Compare the result with the size before using it as an index.
	EXPECT_EQ(track.indexOfRoad(nullptr), 3u);
}

TEST_F(TrackTest, RemovingARoadKeepsTheOthersInOrder)
{
	Track track(scene.scene(), 50, 50);
	RoadBase* a = track.createRoad(SplineKind::CatmullRom, "a");
	RoadBase* b = track.createRoad(SplineKind::CatmullRom, "b");
	track.removeRoad(nullptr); // absent: nothing changes
	ASSERT_EQ(track.getRoads().size(), 3u);
	track.removeRoad(a); // the middle of three
	ASSERT_EQ(track.getRoads().size(), 2u);
	EXPECT_EQ(track.getRoads()[0], track.getDriveLine());
	EXPECT_EQ(track.getRoads()[1], b);
	track.removeRoad(a);
	EXPECT_EQ(track.getRoads().size(), 2u);
	// removeRoad takes the road off the list without freeing it, so the same pointer can be listed
	// again. It goes to the end, index 2, not back to its former index 1.
	track.addRoad(a);
	EXPECT_EQ(track.getRoads()[2], a);
}

TEST_F(TrackTest, ItemsNeedAnItemNameAndTheirModel)
{
	Track track(scene.scene(), 50, 50);
	EXPECT_EQ(track.createItem("rock"), nullptr);
	EXPECT_EQ(track.createItem("banana"), nullptr); // no data folder here: no model
}

// The track takes out the objects it lists whatever the object counter says (a
// track loaded beside it sets it anew, a damaged file may leave it anywhere); a
// deleted object stays with the command that keeps it for undo, and a node the
// track never placed is not the track's to take, whatever its ID.
TEST_F(TrackTest, RemovingSceneNodesTakesOutTheListedObjectsOnly)
{
	for (const s32 counter : {SceneId::ObjectNone, std::numeric_limits<s32>::max()})
	{
		SCOPED_TRACE(counter);
		Track track(scene.scene(), 50, 50);
		RoadBase* road = track.createRoad(SplineKind::CatmullRom, "RoadMesh_1");
		road->getSpline()->addControlPoint(core::vector3df(1, 0, 1), core::vector3df(0, 1, 0));
		Terrain* terrain = track.getTerrain();
		scene::ISceneNode* spline = road->getSpline();
		scene::ISceneNode* marker = road->getSpline()->getNode(0);
		// The extra reference keeps a node's memory valid after the track or a command has let go
		// of it, so that inScene can still be asked about it.
		auto held = [](scene::ISceneNode* node) {
			node->grab();
			return node;
		};
		scene::ISceneNode* listed[] = {held(scene.scene()->addEmptySceneNode(nullptr, takeObjectId())),
			held(scene.scene()->addEmptySceneNode(nullptr, SceneId::LastObject))};
		for (scene::ISceneNode* node : listed)
			track.addObject(node);
		scene::ISceneNode* deleted = held(scene.scene()->addEmptySceneNode(nullptr, takeObjectId()));
		track.addObject(deleted);
		// The true makes the command a deletion: redo() hides the node and reports it as not
		// placed, which takes it off the track's list. The lambda refers to the local track, so
		// the command must not run after the track is gone.
		auto deletion = std::make_unique<CreateObjectsCmd>(NodeList{deleted}, true, [&track](scene::ISceneNode* node, bool placed) {
			if (placed)
				track.addObject(node);
			else
				track.removeObject(node);
		});
		deletion->redo();
		scene::ISceneNode* stranger = held(scene.scene()->addEmptySceneNode(nullptr, takeObjectId()));
		for (scene::ISceneNode* node : {static_cast<scene::ISceneNode*>(terrain), spline, marker})
			held(node);
		// Set once the IDs are handed out, so the counter no longer says anything about the nodes
		// present. Removal has to go by the track's list, not by a range of IDs.
		nextObjectId = counter;

		track.removeSceneNodes();
		EXPECT_EQ(track.getTerrain(), nullptr);
		EXPECT_TRUE(track.getRoads().empty());
		EXPECT_TRUE(track.getObjects().empty());
		for (scene::ISceneNode* node : {static_cast<scene::ISceneNode*>(terrain), spline, marker})
			EXPECT_FALSE(inScene(node)) << node->getID();
		for (scene::ISceneNode* node : listed)
			EXPECT_FALSE(inScene(node)) << node->getID();
		EXPECT_TRUE(inScene(deleted) && !deleted->isVisible()) << "kept hidden for undo";
		deletion.reset();
		EXPECT_FALSE(inScene(deleted)) << "its command takes it out when it goes";
		EXPECT_TRUE(inScene(stranger));

		// removeSceneNodes left this node alone, so the test takes it out itself. The loop below
		// then gives back the one reference that held() took on each of the seven nodes.
		stranger->remove();
		for (scene::ISceneNode* node : {static_cast<scene::ISceneNode*>(terrain), spline, marker, listed[0],
				 listed[1], deleted, stranger})
			node->drop();
		// The counter outlives the track; without this the changed value would carry over into the
		// next round and later tests.
		resetObjectIds();
	}
}

TEST_F(TrackTest, ADeletedRoadStaysHiddenUntilItsCommandGoes)
{
	Track track(scene.scene(), 50, 50);
	RoadBase* a = track.createRoad(SplineKind::CatmullRom, "a");
	RoadBase* b = track.createRoad(SplineKind::CatmullRom, "b");
	a->grab();
	// Declared before the history, as is the track, so both outlive the commands that refer to
	// them.
	std::vector<RoadBase*> selected;
	CreateRoadCmd::Hooks hooks;
	hooks.selectRoad = [&](RoadBase* road) { selected.push_back(road); };
	CmdHistory history;
	auto del = std::make_unique<CreateRoadCmd>(a, true, &track, hooks);
	del->redo();
	history.push(std::move(del));
	EXPECT_EQ(track.indexOfRoad(a), track.getRoads().size());
	EXPECT_FALSE(a->isVisible());
	EXPECT_FALSE(a->getSpline()->isVisible());
	EXPECT_TRUE(inScene(a));
	history.undo(); // back at the end of the list, and made the active road
	ASSERT_EQ(track.getRoads().size(), 3u);
	EXPECT_EQ(track.getRoads()[1], b);
	EXPECT_EQ(track.getRoads()[2], a);
	EXPECT_TRUE(a->isVisible());
	// A single entry shows that the deletion itself selected no road and that undo selected the
	// restored one.
	EXPECT_EQ(selected, std::vector<RoadBase*>{a});
	history.redo();
	// Clearing destroys the command, which takes the hidden road out of the scene. The reference
	// grabbed above keeps the pointer valid for the check that follows.
	history.clear(); // the deletion is final now
	EXPECT_FALSE(inScene(a));
	a->drop();
}

TEST_F(TrackTest, TheMusicAndARoadsTextureChangeAsStepsOfTheHistory)
{
	Track track(scene.scene(), 50.f, 50.f);
	Road* road = dynamic_cast<Road*>(track.createRoad(SplineKind::CatmullRom, "RoadMesh_1"));
	ASSERT_NE(road, nullptr);
	video::IVideoDriver* driver = scene.scene()->getVideoDriver();
	video::ITexture* asphalt = driver->addTexture(core::dimension2du(4, 4), "asphalt.png");
	video::ITexture* checker = driver->addTexture(core::dimension2du(4, 4), "checker.png");
	road->notify(asphalt);

	CmdHistory history;
	// Changing to the present value gives no command, so the history gets no step that would undo
	// to the same state.
	ASSERT_EQ(SetMusicCmd::change(&track, "Origin.music"), nullptr) << "the music it has";
	ASSERT_EQ(SetRoadTextureCmd::change(road, asphalt), nullptr) << "the texture it has";
	history.push(SetMusicCmd::change(&track, "Night_Circuit.music"));
	history.push(SetRoadTextureCmd::change(road, checker));
	EXPECT_EQ(track.getMusic(), "Night_Circuit.music");
	EXPECT_EQ(road->getTextureName(), "checker.png");

	// The texture was pushed last, so it is undone first while the music keeps its new value.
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
