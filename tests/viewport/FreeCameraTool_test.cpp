#include "viewport/FreeCameraTool.h"

#include "terrain/Terrain.h"
#include "track/Track.h"
#include "viewport/Selection.h"
#include "viewport/Viewport.h"

#include "NullScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using irr::core::vector3df;

namespace
{
//! The 3D view with a square track of the given size taken, its editing view framed
//! in the area left of a 250-pixel tool box, and the free camera of the camera mode.
class FreeCameraTest : public testing::Test
{
protected:
	void open(float size)
	{
		owned = std::make_unique<Viewport>(s.camera, &s.mouse, &s.keys, NullScene::ModelName, doc);
		view = owned.get();
		free = s.scene()->addCameraSceneNode(nullptr, vector3df(0, 70, -70), vector3df(0, 0, 0), -1, false);
		free->setFarValue(20000.f);
		view->setMayaCamera(free);
		view->setViewArea(irr::core::recti(16, 50, 1031, 705));
		view->setDialogOpen(false);
		s.scene()->setActiveCamera(s.camera);
		ASSERT_TRUE(doc.setTrack(std::unique_ptr<Track>(new Track(s.scene(), size, size))));
	}

	const FreeCameraTool::Orbit& orbit() const { return view->getFreeCameraTool().getOrbit(); }
	void frame(irr::u32 ms = 16)
	{
		view->animate(ms);
		s.frame();
	}

	NullScene s;
	Viewport* view = nullptr;
	irr::scene::ICameraSceneNode* free = nullptr;
	// last, so that they go first: the view before the document it listens to
	TrackDocument doc;
	std::unique_ptr<Viewport> owned;
};
} // namespace

TEST_F(FreeCameraTest, StartsAboveAndBehindTheMiddleOfTheEditingViewShowingItsArea)
{
	for (float size : {50.f, 250.f})
	{
		open(size);
		// the middle of the view area shows the terrain's middle: the framed start view
		view->setState(ViewportState::Camera);
		EXPECT_EQ(s.scene()->getActiveCamera(), free);
		EXPECT_NEAR(orbit().target.X, size / 2, 0.01f * size) << size;
		EXPECT_NEAR(orbit().target.Z, size / 2, 0.01f * size) << size;
		EXPECT_FLOAT_EQ(orbit().pitch, FreeCameraTool::StartPitch);
		EXPECT_NEAR(orbit().heading, 0.f, 1e-3f) << "+Z was up the editing view: the camera looks along +Z";
		const vector3df P = free->getPosition();
		EXPECT_LT(P.Z, size / 2) << "behind";
		EXPECT_GT(P.Y, 0.f) << "above";
		// the view area's width, 1015 of 1280 pixels, shows across the window at the target
		const float editingWidth = view->getCamera().getViewWidth() * 1015.f / 1280.f;
		const float shown = 2.f * orbit().distance * std::tan(0.5f * free->getFOV()) * 1280.f / 720.f;
		EXPECT_NEAR(shown, editingWidth, 0.02f * editingWidth) << size;
		// back in the editing view, nothing of it changed
		const vector3df editing = s.camera->getPosition();
		view->setState(ViewportState::Camera);
		EXPECT_EQ(s.scene()->getActiveCamera(), s.camera);
		EXPECT_EQ(s.camera->getPosition(), editing);
		// the next size on a view and a document of their own, as before
		owned.reset();
		doc.discard();
	}
}

TEST_F(FreeCameraTest, AfterAPanTheFreeCameraLooksAtWhatTheEditingViewShowsTurnedWithIt)
{
	open(250.f);
	// a quarter turn of the editing view (+X up the screen), then a fly to the right
	s.mouse.middleHeld = true;
	s.mouse.x0 = 500;
	s.mouse.x = 50;
	view->animate(16);
	s.mouse = MouseState();
	s.keys.keyD = true;
	view->animate(400);
	s.keys = KeyState();
	view->setState(ViewportState::Camera);
	const vector3df up = view->getCamera().screenUp();
	EXPECT_NEAR(std::atan2(up.X, up.Z) * irr::core::RADTODEG, orbit().heading, 0.5f)
		<< "it looks the way the editing view's top was";
	EXPECT_GT(std::fabs(orbit().heading), 45.f);
	EXPECT_GT((orbit().target - vector3df(125, 0, 125)).getLength(), 10.f) << "the pan moved the middle";
}

TEST_F(FreeCameraTest, ItNeverGoesBelowTheGroundAndEndComesBackToItsStart)
{
	open(50.f);
	Terrain* terrain = view->getTerrain();
	// the ground raised as a whole: the point looked at stays on it
	for (irr::u32 z = 0; z < terrain->getNZ(); ++z)
		for (irr::u32 x = 0; x < terrain->getNX(); ++x)
			terrain->vertex(x, z).Pos.Y = 12.f;
	view->setState(ViewportState::Camera);
	const FreeCameraTool::Orbit start = orbit();
	const vector3df startPosition = free->getPosition();

	// turned as low as it goes, and far out over the ridge
	s.mouse.leftHeld = true;
	for (int i = 0; i < 20; ++i)
	{
		s.mouse.x0 = s.mouse.x = 300;
		s.mouse.y0 = 300;
		s.mouse.y = 200;
		frame();
	}
	s.mouse = MouseState();
	s.mouse.wheel = -4.f;
	frame();
	EXPECT_LT(orbit().pitch, 0.f) << "turned below the horizontal";
	EXPECT_FLOAT_EQ(orbit().target.Y, 12.f);
	EXPECT_GT(free->getPosition().Y, 12.f) << "yet above the ground under it";

	// W flies forward at half the terrain's size a second
	s.keys.keyW = true;
	const vector3df before = orbit().target;
	frame(200);
	s.keys = KeyState();
	EXPECT_NEAR((orbit().target - before).getLength(), 0.5f * 50.f * 0.2f, 0.01f);

	s.keys.keyPad1 = true;
	frame();
	s.keys = KeyState();
	EXPECT_EQ(orbit().target, start.target);
	EXPECT_FLOAT_EQ(orbit().distance, start.distance);
	EXPECT_EQ(free->getPosition(), startPosition);
	// the tool bar's "Restore camera state" does the same
	s.mouse.wheel = 3.f;
	frame();
	view->restoreCamera();
	EXPECT_EQ(free->getPosition(), startPosition);
}

TEST_F(FreeCameraTest, FFramesTheSelectionAndWithNothingSelectedTheTerrain)
{
	open(250.f);
	irr::scene::ISceneNode* object = s.scene()->addCubeSceneNode(4.f, nullptr, 8193, vector3df(200, 2, 60));
	view->getSelection().toggle(object);
	view->frameView();
	s.frame();
	const irr::core::position2di at =
		s.scene()->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(vector3df(200, 2, 60));
	EXPECT_NEAR(at.X, 523, 2) << "the selection in the middle of the view area";
	EXPECT_NEAR(at.Y, 377, 2);
	EXPECT_LT(view->getCamera().getViewWidth(), 20.f) << "close on a 4-unit box";

	view->deselect();
	view->frameView();
	s.frame();
	const irr::core::position2di middle =
		s.scene()->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(vector3df(125, 0, 125));
	EXPECT_NEAR(middle.X, 523, 2) << "the terrain's middle";
	EXPECT_NEAR(middle.Y, 377, 2);
	EXPECT_NEAR(view->getCamera().getViewWidth(), 250.f / (0.9f * 655.f) * 1280.f, 1.f);
}
