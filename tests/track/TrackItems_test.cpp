// Items on any data folder: where the game's item models are missing or can't be
// read, the editor's own stand in, so items can be placed and loaded everywhere.
#include "track/Track.h"

#include "NullDeviceTest.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace irr;

namespace
{
const std::string Demo = VTE_DEMO_DATA;
const char* const Files[4] = {"banana.b3d", "gift-box.b3d", "nitrotank-small.b3d", "nitrotank-big.b3d"};

//! A data folder with only the editor's item models, and the game's models as given.
class TrackItems : public NullDeviceTest
{
protected:
	TrackItems()
	{
		for (const char* f : Files)
			dir.write(std::string("editor/items/") + f, TempDir::read(Demo + "/editor/items/" + f));
	}

	//! Mounts the data folder as the editor does and makes a track on it.
	Track* track()
	{
		mount(dir.path());
		made.reset(new Track(scene(), 50.f, 50.f));
		return made.get();
	}
	std::string meshName(scene::ISceneNode* node)
	{
		scene::IAnimatedMesh* mesh = static_cast<scene::IAnimatedMeshSceneNode*>(node)->getMesh();
		return core::stringc(scene()->getMeshCache()->getMeshName(mesh).getPath()).c_str();
	}

	TempDir dir;
	std::unique_ptr<Track> made;
};
} // namespace

TEST_F(TrackItems, WithoutTheGamesModelsTheEditorsOwnArePlaced)
{
	Track* t = track();
	for (u32 i = 0; i < 4; ++i)
	{
		scene::ISceneNode* node = t->createItem(Track::ItemNames[i]);
		ASSERT_NE(node, nullptr) << Track::ItemNames[i];
		EXPECT_EQ(core::stringc(node->getName()), Track::ItemNames[i]);
		EXPECT_EQ(meshName(node), std::string("editor/items/") + Files[i]);
	}
}

TEST_F(TrackItems, TheGamesModelsComeFirstAndAnUnreadableOneGivesWay)
{
	dir.write("models/banana.b3d", TempDir::read(Demo + "/models/banana.b3d"));
	// the game's own format, which the engine doesn't read
	dir.write("models/gift-box.b3d", "SPMB not a b3d file at all");
	Track* t = track();
	EXPECT_EQ(meshName(t->createItem("banana")), "models/banana.b3d");
	EXPECT_EQ(meshName(t->createItem("item")), "editor/items/gift-box.b3d");
}

TEST_F(TrackItems, WithNoModelAnywhereThereIsNoItem)
{
	std::remove((dir / "editor/items/nitrotank-big.b3d").c_str());
	Track* t = track();
	EXPECT_EQ(t->createItem("big-nitro"), nullptr);
	EXPECT_NE(t->createItem("small-nitro"), nullptr);
}
