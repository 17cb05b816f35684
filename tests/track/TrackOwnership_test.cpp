// What a track owns besides its scene nodes: its sky and its checklines, made with
// a new track, and gone with the track.
#include "SceneCount.h"
#include "TrackFileScene.h"

#include <gtest/gtest.h>

#include <memory>

using namespace irr;

namespace
{
class TrackOwnership : public ::testing::Test
{
protected:
	//! Two kept checklines and one being placed.
	void addLines(Track& track)
	{
		TrackFileScene::addCheckLine(track, core::vector3df(1, 0, 1), core::vector3df(1, 0, 9));
		TrackFileScene::addCheckLine(track, core::vector3df(2, 0, 1), core::vector3df(2, 0, 9));
		track.getCheckLines().startCheckLine();
	}
	TrackFileScene s;
};
} // namespace

TEST_F(TrackOwnership, ANewTrackMakesItsFirstSkyFromTheDefaultFacesHidden)
{
	Track track(s.scene(), 50.f, 50.f);
	const Sky* sky = track.getSky();
	ASSERT_NE(sky, nullptr);
	const char* faces[6] = {"summersky_t.jpg", "summersky_b.jpg", "summersky_w.jpg", "summersky_e.jpg",
		"summersky_n.jpg", "summersky_s.jpg"};
	for (s32 f = 1; f <= 6; ++f)
	{
		EXPECT_EQ(sky->getTextureName(f), faces[f - 1]) << f;
		EXPECT_EQ(sky->getTexture(f), s.device()->getVideoDriver()->getTexture(faces[f - 1])) << f;
	}
	ASSERT_NE(sky->getNode(), nullptr);
	EXPECT_FALSE(sky->getNode()->isVisible()) << "the 3D view shows it in its camera state only";
	EXPECT_EQ(SceneCount::ofType(s.root(), scene::ESNT_SKY_BOX), 1u);
	EXPECT_TRUE(track.getCheckLines().getLines().empty());
	EXPECT_TRUE(track.getObjects().empty());
	track.removeSceneNodes();
}

TEST_F(TrackOwnership, RemovingTheSceneNodesTakesTheSkyTheCheckLinesAndTheObjectsAlong)
{
	const size_t before = SceneCount::all(s.root());
	Track track(s.scene(), 50.f, 50.f);
	track.fileName = "gone";
	addLines(track);
	s.place(track, "obj/rock.b3d", core::vector3df(3, 0, 3));
	track.removeSceneNodes();
	EXPECT_EQ(SceneCount::all(s.root()), before) << "nothing of the track stays in the scene";
	EXPECT_EQ(track.getSky(), nullptr);
	EXPECT_TRUE(track.getCheckLines().getLines().empty());
	EXPECT_TRUE(track.getObjects().empty());
	// what is left can't be written as a whole track
	EXPECT_EQ(TrackFileScene::core_string(track.save(s.mapsDir().c_str()).message),
		"Save failed: the track is incomplete!\n");
	EXPECT_FALSE(TempDir::exists(s.mapsDir() + "/gone"));
	EXPECT_FALSE(track.exportTrack(s.tracksDir().c_str(), s.mapsDir().c_str()).ok);
}

TEST_F(TrackOwnership, ATrackDeletedWithItsNodesInTheSceneStillTakesItsSkyAndCheckLines)
{
	// as the 3D view deletes its track when the editor ends
	std::unique_ptr<Track> track(new Track(s.scene(), 50.f, 50.f));
	addLines(*track);
	ASSERT_EQ(SceneCount::ofType(s.root(), scene::ESNT_SPHERE), 5u);
	track.reset();
	EXPECT_EQ(SceneCount::ofType(s.root(), scene::ESNT_SKY_BOX), 0u);
	EXPECT_EQ(SceneCount::ofType(s.root(), scene::ESNT_SPHERE), 0u);
}
