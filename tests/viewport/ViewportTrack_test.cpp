// Taking a track and closing it: the 3D view shows the open track's own sky and
// checklines, and has none without a track.
#include "roads/CheckLineList.h"
#include "terrain/Sky.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

#include "NullScene.h"
#include "SceneCount.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <memory>

using namespace irr;

namespace
{
class ViewportTrackTest : public ::testing::Test
{
protected:
	ViewportTrackTest()
	{
		owned = std::make_unique<Viewport>(s.camera, &s.mouse, &s.keys, NullScene::ModelName, doc);
		view = owned.get();
		s.scene()->setActiveCamera(s.camera);
		view->setDialogOpen(false);
	}

	// Counts through the whole scene tree, so a node left behind by a closed track shows up as a
	// surplus.
	size_t skies() const { return SceneCount::ofType(s.scene()->getRootSceneNode(), scene::ESNT_SKY_BOX); }
	size_t spheres() const { return SceneCount::ofType(s.scene()->getRootSceneNode(), scene::ESNT_SPHERE); }
	// The last nextPoint finishes the line; without it the line would stay half placed. Each
	// finished line adds two spheres to the scene, one for each end.
	static void addLine(Track& track, f32 x)
	{
		CheckLineList& lines = track.getCheckLines();
		lines.startCheckLine()->setPosition(core::vector3df(x, 0, 1));
		lines.nextPoint()->setPosition(core::vector3df(x, 0, 9));
		lines.nextPoint();
	}

	NullScene s;
	Viewport* view = nullptr;
	TempDir dir;
	// last, so that they go first: the view before the document it listens to
	TrackDocument doc;
	std::unique_ptr<Viewport> owned;
};
} // namespace

TEST_F(ViewportTrackTest, AnOpenedTrackBringsItsSkyAndCheckLinesAndTheOldOnesGo)
{
	// the view's own marker is a sphere too
	const size_t ownSpheres = spheres();
	Track* first = new Track(s.scene(), 50.f, 50.f);
	first->fileName = "first";
	addLine(*first, 1.f);
	addLine(*first, 2.f);
	ASSERT_TRUE(doc.setTrack(std::unique_ptr<Track>(first)));
	EXPECT_EQ(view->getSky(), first->getSky());
	EXPECT_EQ(view->getCheckLines(), &first->getCheckLines());
	ASSERT_TRUE(first->save(dir.path().c_str()).ok);
	addLine(*first, 3.f);
	// a checkline being placed when the other track comes
	view->setState(ViewportState::PlaceCheckline);
	view->animate(1);
	ASSERT_EQ(spheres(), ownSpheres + 7);

	TrackReport report;
	Track* opened = new Track(s.scene(), (dir / "first").c_str(), report);
	ASSERT_TRUE(opened->isValid()) << core::stringc(report.message).c_str();
	ASSERT_TRUE(doc.setTrack(std::unique_ptr<Track>(opened)));
	EXPECT_EQ(view->getSky(), opened->getSky());
	EXPECT_EQ(view->getCheckLines(), &opened->getCheckLines());
	EXPECT_EQ(opened->getCheckLines().keptLines().size(), 2u) << "the file's lines, not the ones placed since";
	EXPECT_EQ(skies(), 1u) << "the first track's sky went with it";
	EXPECT_EQ(spheres(), ownSpheres + 4) << "and so did its checklines";

	doc.close();
	EXPECT_EQ(view->getSky(), nullptr);
	EXPECT_EQ(view->getCheckLines(), nullptr);
	EXPECT_EQ(skies(), 0u);
	EXPECT_EQ(spheres(), ownSpheres);
}

TEST_F(ViewportTrackTest, WithoutATrackTheCheckLineToolAndTheOverlayFindNothingToDo)
{
	// None of these calls has a track to work on. They must return without failing, and the
	// checkline state must not leave a sphere behind.
	view->setState(ViewportState::PlaceCheckline);
	view->animate(1);
	view->drawOverlay();
	view->deleteSelection();
	view->setState(ViewportState::Camera);
	view->setState(ViewportState::Select);
	EXPECT_EQ(spheres(), 1u) << "the view's own marker only";
	EXPECT_EQ(view->getTrack(), nullptr);
}
