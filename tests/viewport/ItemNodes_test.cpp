/*
 * Checks how item nodes are made from the panel's button numbers: number to name, name to a node
 * with a loaded model, and node to the viewport as the one waiting to be placed. The models come
 * from a data folder mounted in the null device's file system, so a second scene without that
 * folder shows what happens when they are missing.
 */
#include "viewport/ItemNodes.h"

#include "viewport/Viewport.h"

#include "NullScene.h"

#include <gtest/gtest.h>

#include <string>

using namespace irr;

namespace
{
//! A null device reading the demo data folder as the editor reads its data directory.
class ItemNodesTest : public ::testing::Test
{
protected:
	ItemNodesTest()
	{
		s.device->getFileSystem()->addFileArchive(VTE_BINARY_DIR "/demo-data", false, false,
			io::EFAT_FOLDER);
	}
	NullScene s;
};
} // namespace

TEST_F(ItemNodesTest, EachButtonMakesItsItemWithItsModelAndName)
{
	struct Case
	{
		s32 button;
		const char* name;
	};
	// Buttons 510 to 513 have names; 509 and 514, checked after the loop, are the neighbours on
	// either side and give null.
	const Case cases[] = {{510, "banana"}, {511, "item"}, {512, "small-nitro"}, {513, "big-nitro"}};
	for (const Case& c : cases)
	{
		ASSERT_STREQ(ItemNodes::nameForButton(c.button), c.name);
		scene::ISceneNode* node = ItemNodes::create(s.scene, c.name);
		// A null node ends the test here, before the lines below use it.
		ASSERT_NE(node, nullptr) << c.name;
		EXPECT_STREQ(node->getName(), c.name);
		EXPECT_EQ(node->getID(), -1);
		EXPECT_EQ(node->getParent(), s.scene->getRootSceneNode());
		EXPECT_EQ(node->getPosition(), core::vector3df(0, 0, 0));
		EXPECT_EQ(node->getRotation(), core::vector3df(0, 0, 0));
		EXPECT_EQ(node->getScale(), core::vector3df(1, 1, 1));
		EXPECT_EQ(node->getType(), scene::ESNT_ANIMATED_MESH);
		EXPECT_FALSE(node->getBoundingBox().isEmpty()) << "a real model, not an empty node";
	}
	EXPECT_EQ(ItemNodes::nameForButton(509), nullptr);
	EXPECT_EQ(ItemNodes::nameForButton(514), nullptr);
}

TEST_F(ItemNodesTest, AnItemWhoseModelIsMissingIsReportedAndNotMade)
{
	// Counted before the failed attempts and compared at the end, so a node left behind in the
	// scene by a failure would show.
	const u32 before = s.scene->getRootSceneNode()->getChildren().size();
	for (const char* name : {"rocket", ""})
	{
		// Each capture is closed before the next one starts, since gtest allows only one at a
		// time.
		testing::internal::CaptureStderr();
		EXPECT_EQ(ItemNodes::create(s.scene, name), nullptr);
		EXPECT_EQ(testing::internal::GetCapturedStderr(), "Couldn't open object :(\n");
	}
	NullScene bare; // no data directory: the models are not there
	testing::internal::CaptureStderr();
	EXPECT_EQ(ItemNodes::create(bare.scene, "banana"), nullptr);
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "Couldn't open object :(\n");
	EXPECT_EQ(s.scene->getRootSceneNode()->getChildren().size(), before);
}

TEST_F(ItemNodesTest, TheBananaButtonTwiceLeavesOneUnplacedBanana)
{
	Viewport* view = getViewport(s.camera, &s.mouse, &s.keys, NullScene::ModelName);
	view->setNodeToPlace(ItemNodes::create(s.scene, "banana"));
	// The second node takes the place of the first, which must leave the scene rather than stay
	// there unplaced.
	view->setNodeToPlace(ItemNodes::create(s.scene, "banana"));
	int bananas = 0;
	for (scene::ISceneNode* child : s.scene->getRootSceneNode()->getChildren())
		bananas += std::string(child->getName()) == "banana";
	EXPECT_EQ(bananas, 1);
	EXPECT_STREQ(view->getPlacing()->getName(), "banana");
	destroyViewport();
}
