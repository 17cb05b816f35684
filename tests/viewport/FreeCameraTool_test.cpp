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
		EXPECT_FLOAT_EQ(orbit().pitch, FreeCameraTool::StartPitch);
		EXPECT_NEAR(orbit().heading, 0.f, 1e-3f) << "+Z was up the editing view: the camera looks along +Z";
		const vector3df P = free->getPosition();
		EXPECT_LT(P.Z, size / 2) << "behind";
		EXPECT_GT(P.Y, 0.f) << "above";
		// the whole terrain the editing view framed is in sight, inside the view area
		// and filling it one way: corners and edge middles, on the ground
		s.frame();
		irr::core::recti shown(10000, 10000, -10000, -10000);
		for (float x : {0.f, size / 2, size})
			for (float z : {0.f, size / 2, size})
			{
				const irr::core::position2di at =
					s.scene()->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(vector3df(x, 0, z), free);
				shown.addInternalPoint(at);
			}
		const irr::core::recti area(16, 50, 1031, 705);
		EXPECT_TRUE(area.isRectCollided(shown) && shown.UpperLeftCorner.X >= area.UpperLeftCorner.X
			&& shown.UpperLeftCorner.Y >= area.UpperLeftCorner.Y && shown.LowerRightCorner.X <= area.LowerRightCorner.X
			&& shown.LowerRightCorner.Y <= area.LowerRightCorner.Y)
			<< size << ": (" << shown.UpperLeftCorner.X << ", " << shown.UpperLeftCorner.Y << ") to ("
			<< shown.LowerRightCorner.X << ", " << shown.LowerRightCorner.Y << ")";
		EXPECT_TRUE(shown.getWidth() > 0.8f * area.getWidth() || shown.getHeight() > 0.8f * area.getHeight())
			<< size << ": " << shown.getWidth() << " x " << shown.getHeight() << " fills too little";
		// and stands in the middle of the area, not of the window the tool box covers a part of
		EXPECT_NEAR(shown.getCenter().X, area.getCenter().X, 0.05f * area.getWidth()) << size;
		EXPECT_NEAR(shown.getCenter().Y, area.getCenter().Y, 0.05f * area.getHeight()) << size;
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

TEST_F(FreeCameraTest, AZoomDragDownGoesAwayFromTheTargetAndUpComesCloser)
{
	const struct
	{
		const char* what;
		bool left, right, middle;
	} drags[] = {
		{"the middle button", false, false, true},
		{"both buttons", true, true, false},
	};
	open(50.f);
	view->setState(ViewportState::Camera);
	for (const auto& d : drags)
		for (int dy : {40, -40})
		{
			const float before = orbit().distance;
			const float seen = (free->getPosition() - orbit().target).getLength();
			s.mouse.leftHeld = d.left;
			s.mouse.rightHeld = d.right;
			s.mouse.middleHeld = d.middle;
			s.mouse.x0 = s.mouse.x = 500;
			s.mouse.y0 = 300;
			s.mouse.y = 300 + dy;
			frame();
			s.mouse = MouseState();
			const float after = (free->getPosition() - orbit().target).getLength();
			if (dy > 0)
			{
				EXPECT_GT(orbit().distance, before) << d.what << ": down goes away";
				EXPECT_GT(after, seen) << d.what;
			}
			else
			{
				EXPECT_LT(orbit().distance, before) << d.what << ": up comes closer";
				EXPECT_LT(after, seen) << d.what;
			}
		}
}
