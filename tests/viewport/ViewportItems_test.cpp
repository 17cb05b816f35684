// Pick-up items are placed like library objects: the extra panel's buttons hand the
// track's item nodes to the 3D view, which places copies of them.
#include "viewport/Viewport.h"

#include "commands/CmdHistory.h"
#include "track/Track.h"

#include "NullScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace irr;

namespace
{
class ViewportItemsTest : public ::testing::Test
{
protected:
	ViewportItemsTest()
	{
		// the item models are the demo data's, found as in the editor's data directory
		s.device()->getFileSystem()->addFileArchive(VTE_BINARY_DIR "/demo-data", false, false,
			io::EFAT_FOLDER);
		owned = std::make_unique<Viewport>(s.camera, &s.mouse, &s.keys, NullScene::ModelName, doc);
		view = owned.get();
		s.scene()->setActiveCamera(s.camera);
		view->setDialogOpen(false);
		track = new Track(s.scene(), 100.f, 100.f);
		EXPECT_TRUE(doc.setTrack(std::unique_ptr<Track>(track)));
		view->setRoadEditing(false);
	}

	int countNamed(const char* name) const
	{
		int n = 0;
		for (scene::ISceneNode* child : s.scene()->getRootSceneNode()->getChildren())
			n += std::string(child->getName()) == name;
		return n;
	}
	void frameWithLeftPress()
	{
		s.mouse.x = 640;
		s.mouse.y = 360;
		s.mouse.leftPressed = true;
		s.frame();
		view->animate(16);
	}

	NullScene s;
	Viewport* view = nullptr;
	Track* track = nullptr;
	// last, so that they go first: the view before the document it listens to
	TrackDocument doc;
	std::unique_ptr<Viewport> owned;
};
} // namespace

TEST_F(ViewportItemsTest, TheBananaButtonTwiceLeavesOneUnplacedBananaFollowingTheMouse)
{
	view->setNodeToPlace(track->createItem("banana"));
	view->setNodeToPlace(track->createItem("banana"));
	EXPECT_EQ(countNamed("banana"), 1);
	ASSERT_NE(view->getPlacing(), nullptr);
	EXPECT_STREQ(view->getPlacing()->getName(), "banana");
	EXPECT_EQ(view->getState(), ViewportState::PlaceObject);
}

TEST_F(ViewportItemsTest, APlacedGiftBoxIsAnObjectNamedItem)
{
	scene::ISceneNode* box = track->createItem("item");
	ASSERT_NE(box, nullptr) << "the gift box model loads";
	view->setNodeToPlace(box);
	frameWithLeftPress();
	EXPECT_GT(box->getID(), 0x2000);
	EXPECT_LT(box->getID(), 0x3000);
	EXPECT_STREQ(box->getName(), "item");
	EXPECT_EQ(doc.getHistory().size(), 1u);
	// the next preview is a copy of the same item
	ASSERT_NE(view->getPlacing(), box);
	EXPECT_STREQ(view->getPlacing()->getName(), "item");
	view->undo();
	EXPECT_FALSE(box->isVisible());
}
