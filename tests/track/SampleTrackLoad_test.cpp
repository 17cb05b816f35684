// The sample track of the demo data: what a newcomer opens first must be a whole track.
#include "TrackFileScene.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace irr;

namespace
{
// Loads the demo track through a scene that has its asset folders mounted and checks it in three
// ways. The loaded track must be whole, with no warnings, and saving it straight after loading
// must give back the file's exact bytes. The exported folder is read as it already lies on disk,
// without exporting again, so it can fall behind the map file unnoticed by the other two tests.
const std::string Data = VTE_DEMO_DATA;

class SampleTrack : public ::testing::Test
{
protected:
	SampleTrack()
	{
		// the folders the editor mounts, so the file's textures and models resolve
		io::IFileSystem* fs = s.files();
		// Case and paths both count in these archives, so a file is found only by its exactly
		// spelled path relative to one of the folders.
		for (const std::string& folder : {Data + "/textures", Data + "/editor/xml", Data, Data + "/editor"})
			fs->addFileArchive(folder.c_str(), false, false, io::EFAT_FOLDER);
	}
	TrackFileScene s;
};
} // namespace

TEST_F(SampleTrack, LoadsWithEverythingATrackHas)
{
	// Capturing has to begin before the load and end before the first assertion, which may leave
	// the test early.
	testing::internal::CaptureStderr();
	TrackReport report;
	std::unique_ptr<Track> track = s.load(Data + "/editor/maps/vandrel_valley", report);
	const std::string warnings = testing::internal::GetCapturedStderr();
	ASSERT_TRUE(track->isValid()) << TrackFileScene::core_string(report.message);
	EXPECT_EQ(warnings, "") << "every road, texture and object of it loads";
	EXPECT_TRUE(track->getUnusableNames().empty()) << "every name of it is used as written";
	EXPECT_EQ(track->fileName, "vandrel_valley");
	EXPECT_EQ(track->getTerrain()->getSizeX(), 350.f);
	EXPECT_EQ(track->getTerrain()->getNX(), 200u);
	// Stops here when there are fewer than two roads, since index 1 is read next.
	ASSERT_GE(track->getRoads().size(), 2u);
	const Road* loop = static_cast<const Road*>(track->getRoads()[1]);
	EXPECT_TRUE(loop->closed);
	EXPECT_EQ(loop->getSpline()->getSplineType(), core::stringw(L"TCR"));
	EXPECT_NE(loop->getCrossSection().size(), 12u) << "its own cross-section";
	EXPECT_FALSE(loop->getTextureName().empty());
	EXPECT_TRUE(track->getDriveLine()->closed);
	EXPECT_EQ(track->getDriveLine()->getSpline()->getPointCount(), loop->getSpline()->getPointCount());
	EXPECT_GE(track->getCheckLines().keptLines().size(), 4u);

	// sculpted into hills and a valley
	f32 low = 0.f, high = 0.f;
	// Both extremes start at 0, so a terrain lying wholly above 0 leaves low at 0 and fails the
	// check for a valley.
	const Terrain* terrain = track->getTerrain();
	for (u32 z = 0; z < terrain->getNZ(); ++z)
		for (u32 x = 0; x < terrain->getNX(); ++x)
		{
			low = core::min_(low, terrain->vertex(x, z).Pos.Y);
			high = core::max_(high, terrain->vertex(x, z).Pos.Y);
		}
	EXPECT_LT(low, -3.f);
	EXPECT_GT(high, 8.f);

	int items = 0, library = 0, statics = 0;
	// The ids must run without a gap up to and including nextObjectId; the first one without a
	// node ends the test.
	for (s32 id = SceneId::ObjectNone + 1; id <= nextObjectId; ++id)
	{
		scene::ISceneNode* node = s.scene()->getSceneNodeFromId(id);
		ASSERT_TRUE(node) << id;
		const std::string name = node->getName();
		items += name.find('/') == std::string::npos;
		// Searching backwards from position 0 can match only at the start, so "obj/a" counts as a
		// static and "my/obj/a" as none of the three.
		library += name.rfind("library/", 0) == 0;
		statics += name.rfind("obj/", 0) == 0;
	}
	EXPECT_GE(items, 4);
	EXPECT_GE(library, 4);
	EXPECT_GE(statics, 4);
	s.close(track);
}

TEST_F(SampleTrack, SavedAgainItIsTheSameFileByteForByte)
{
	// the sky, the checklines and the objects are read into the track and written
	// back from it, in the order the file holds them
	TrackReport report;
	std::unique_ptr<Track> track = s.load(Data + "/editor/maps/vandrel_valley", report);
	ASSERT_TRUE(track->isValid()) << TrackFileScene::core_string(report.message);
	const std::string again = s.saved(*track);
	const std::string original = TempDir::read(Data + "/editor/maps/vandrel_valley");
	ASSERT_EQ(again.size(), original.size());
	// Compared as a bool so that a mismatch doesn't print both files whole.
	EXPECT_TRUE(again == original);
	s.close(track);
}

TEST_F(SampleTrack, ItsExportHoldsEveryFileTheGameReads)
{
	const std::string folder = Data + "/tracks/vandrel_valley/";
	for (const char* file : {"track.b3d", "splatt.png", "quads.xml", "graph.xml", "materials.xml", "track.xml",
			 "scene.xml", "tyre_stack.b3d", "object_palette.png"})
		EXPECT_TRUE(std::filesystem::is_regular_file(folder + file)) << file;
	const std::string scene = TempDir::read(folder + "scene.xml");
	// A plain text match: kind has to be the first attribute, one space after the tag name.
	EXPECT_NE(scene.find("<check-line kind=\"activate\""), std::string::npos);
	EXPECT_NE(scene.find("<static-object model=\"tyre_stack.b3d\""), std::string::npos);
	scene::IAnimatedMesh* mesh = s.scene()->getMesh((folder + "track.b3d").c_str());
	ASSERT_TRUE(mesh);
	EXPECT_EQ(mesh->getMeshBufferCount(), 3u) << "the terrain and both roads";
}
