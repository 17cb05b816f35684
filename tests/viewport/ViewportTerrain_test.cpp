// The 3D view's terrain and sky actions: the sky box shows only in the camera mode.
#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "track/Track.h"
#include "terrain/Brush.h"
#include "viewport/Viewport.h"

#include "NullScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class ViewportSkyTest : public testing::Test
{
protected:
	ViewportSkyTest()
	{
		owned = std::make_unique<Viewport>(s.camera, &s.mouse, &s.keys, NullScene::ModelName, doc);
		view = owned.get();
	}

	NullScene s;
	Viewport* view = nullptr;
	// last, so that they go first: the view before the document it listens to
	TrackDocument doc;
	std::unique_ptr<Viewport> owned;
};
} // namespace

TEST_F(ViewportSkyTest, SkyShowsOnlyInTheCameraMode)
{
	EXPECT_EQ(view->getSky(), nullptr) << "no track, no sky";
	Track* track = new Track(s.scene(), 10.f, 10.f);
	ASSERT_TRUE(doc.setTrack(std::unique_ptr<Track>(track)));
	Sky* sky = view->getSky();
	ASSERT_NE(sky, nullptr);
	EXPECT_EQ(sky, track->getSky()) << "the view shows the track's own sky";
	EXPECT_FALSE(sky->getNode()->isVisible());
	view->setState(ViewportState::Camera);
	EXPECT_TRUE(sky->getNode()->isVisible());
	// a face replaced meanwhile keeps the new node shown
	sky->setSlot(2);
	sky->notify(nullptr);
	EXPECT_TRUE(sky->getNode()->isVisible());
	view->setState(ViewportState::Camera); // the second press goes back to Select
	EXPECT_FALSE(sky->getNode()->isVisible());
	view->setState(ViewportState::TerrainEdit);
	EXPECT_FALSE(sky->getNode()->isVisible());

	// the sky goes with its track, also from the camera mode
	view->setState(ViewportState::Camera);
	doc.close();
	EXPECT_EQ(view->getSky(), nullptr);
	EXPECT_EQ(view->getCheckLines(), nullptr);
	view->setState(ViewportState::Select);
}

TEST_F(ViewportSkyTest, BrushStartsWithThePanelSettingsAndNoTerrainIsHarmless)
{
	const Brush& brush = view->getBrush();
	EXPECT_EQ(brush.radius, 6.f);
	EXPECT_EQ(brush.intensity, 0.1f);
	EXPECT_EQ(brush.edge, BrushEdge::Round);
	EXPECT_EQ(brush.color, 0xFF000000u);
	EXPECT_EQ(brush.mode, BrushMode::Height);
	EXPECT_FALSE(brush.maxOn || brush.minOn);
	view->toggleTerrain();
	view->setState(ViewportState::TerrainEdit);
	view->setState(ViewportState::Select);
	doc.close();
	EXPECT_FALSE(view->isTerrainStrokeRunning());
}

TEST_F(ViewportSkyTest, UndoWhileAStrokeIsSculptedTakesBackThatStroke)
{
	using namespace irr;
	ASSERT_TRUE(doc.setTrack(std::unique_ptr<Track>(new Track(s.scene(), 50.f, 50.f))));
	view->setDialogOpen(false);
	view->setState(ViewportState::TerrainEdit);
	// as the editor does: the editing camera is the active one, and a first frame
	// puts it over the new terrain
	s.scene()->setActiveCamera(s.camera);
	view->animate(1);
	s.frame();
	Terrain* t = view->getTerrain();
	const core::position2di centre = s.scene()->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
		core::vector3df(25, 0, 25), s.camera);
	s.mouse.x = centre.X;
	s.mouse.y = centre.Y;
	s.mouse.inView = true;
	auto height = [&] { return t->vertex(50, 50).Pos.Y; };
	auto press = [&] {
		s.mouse.leftPressed = s.mouse.leftHeld = true;
		view->animate(20);
	};
	auto release = [&] {
		s.mouse.leftHeld = false;
		s.mouse.leftReleased = true;
		view->animate(20);
	};
	const f32 flat = height();
	press();
	release();
	const f32 first = height();
	ASSERT_GT(first, flat);
	press();
	const f32 second = height();
	ASSERT_GT(second, first);

	view->undo(); // the button is still down
	EXPECT_EQ(height(), first) << "undo takes back the stroke being sculpted, not the one before";
	release();
	view->redo();
	EXPECT_EQ(height(), second);
	view->undo();
	view->undo();
	EXPECT_EQ(height(), flat);
}
