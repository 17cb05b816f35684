#include "viewport/CameraController.h"
#include "viewport/Indicator.h"

#include "NullScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using irr::core::vector3df;

namespace
{
void expectNear(const vector3df& actual, const vector3df& expected, const char* what)
{
	EXPECT_NEAR(actual.X, expected.X, 1e-3f) << what;
	EXPECT_NEAR(actual.Y, expected.Y, 1e-3f) << what;
	EXPECT_NEAR(actual.Z, expected.Z, 1e-3f) << what;
}

class CameraControllerTest : public testing::Test
{
protected:
	CameraControllerTest() : controller(s.camera, &s.mouse, &s.keys, NullScene::ModelName)
	{
		// making the indicator activated its own camera, as in the editor
		s.scene->setActiveCamera(s.camera);
	}

	vector3df position() const { return s.camera->getPosition(); }
	vector3df target() const { return s.camera->getTarget(); }
	vector3df up() const { return s.camera->getUpVector(); }
	irr::scene::ICameraSceneNode* indicatorCamera() const
	{
		return controller.getIndicator()->getCamera();
	}
	//! The indicator's camera stands beside the editing camera and looks the same way.
	void expectIndicatorInStep(const char* what) const
	{
		expectNear(indicatorCamera()->getPosition(), position() + Indicator::Offset, what);
		expectNear(indicatorCamera()->getTarget(), target() + Indicator::Offset, what);
		expectNear(vector3df(indicatorCamera()->getUpVector()).normalize(),
			vector3df(up()).normalize(), what);
	}
	//! A drag of the middle button from (x0, y0) to (x, y), processed in one frame.
	void middleDrag(int dx, int dy)
	{
		s.mouse.middleHeld = true;
		s.mouse.x0 = 500;
		s.mouse.y0 = 300;
		s.mouse.x = 500 + dx;
		s.mouse.y = 300 + dy;
		controller.animate(16.f);
	}

	NullScene s;
	CameraController controller;
};
} // namespace

TEST_F(CameraControllerTest, ProjectionIsLeftHandedOrthographicForTheWindowShape)
{
	const float n = s.camera->getNearValue(), f = s.camera->getFarValue();
	const float H = 250.f * 720.f / 1280.f;
	std::vector<float> expected(16, 0.f);
	expected[0] = 2.f / 250.f;
	expected[5] = 2.f / H;
	expected[10] = 1.f / (f - n);
	expected[14] = n / (n - f);
	expected[15] = 1.f;
	EXPECT_TRUE(s.camera->isOrthogonal());
	EXPECT_TRUE(indicatorCamera()->isOrthogonal());
	for (int i = 0; i < 16; ++i)
	{
		EXPECT_FLOAT_EQ(s.camera->getProjectionMatrix()[i], expected[i]) << "element " << i;
		EXPECT_FLOAT_EQ(indicatorCamera()->getProjectionMatrix()[i], expected[i]) << "element " << i;
	}
}

TEST_F(CameraControllerTest, AResizedWindowGetsAProjectionOfItsShapeOnTheNextFrame)
{
	s.device->getVideoDriver()->OnResize(irr::core::dimension2du(1000, 800));
	controller.animate(16.f);
	EXPECT_FLOAT_EQ(s.camera->getProjectionMatrix()[0], 2.f / 250.f);
	EXPECT_FLOAT_EQ(s.camera->getProjectionMatrix()[5], 2.f / 200.f);
	EXPECT_FLOAT_EQ(indicatorCamera()->getProjectionMatrix()[5], 2.f / 200.f);
}

TEST_F(CameraControllerTest, StartsLookingDownCentredLeftOfTheTerrain)
{
	controller.reset(100.f, 60.f);
	expectNear(position(), vector3df(35, 80, 30), "position");
	expectNear(target(), vector3df(35, 0, 30), "target");
	expectNear(up(), vector3df(0, 0, 1), "up");
	// the first indicator view is tilted a little
	expectNear(indicatorCamera()->getPosition(), vector3df(50, 80, 50) + Indicator::Offset, "indicator");
	expectNear(indicatorCamera()->getTarget(), vector3df(50, 0, 30) + Indicator::Offset, "indicator");
}

TEST_F(CameraControllerTest, TheWheelZoomsByTenUnitsANotchAndStopsAtEight)
{
	struct Case
	{
		float wheel;
		int frames;
		float width;
	};
	const Case cases[] = {{1.f, 1, 240.f}, {3.f, 1, 220.f}, {-2.f, 1, 270.f}, {1.f, 24, 10.f},
		{1.f, 25, 8.f}, {1.f, 40, 8.f}, {24.5f, 1, 8.f}, {-100.f, 1, 1250.f}};
	for (const Case& c : cases)
	{
		controller.restore();
		for (int i = 0; i < c.frames; ++i)
		{
			s.mouse.wheel = c.wheel;
			controller.animate(16.f);
			EXPECT_EQ(s.mouse.wheel, 0.f) << "the zoom takes the wheel";
		}
		EXPECT_FLOAT_EQ(controller.getViewWidth(), c.width) << c.wheel << " x " << c.frames;
		EXPECT_FLOAT_EQ(s.camera->getProjectionMatrix()[0], 2.f / c.width);
		EXPECT_FLOAT_EQ(indicatorCamera()->getProjectionMatrix()[0], 2.f / c.width)
			<< "the indicator zooms with the camera";
	}
}

TEST_F(CameraControllerTest, FivePixelsOfDragTurnTheViewByOneDegree)
{
	struct Case
	{
		int dx;
		float degrees;
	};
	const Case cases[] = {{-5, 1.f}, {5, -1.f}, {-450, 90.f}, {-50, 10.f}};
	for (const Case& c : cases)
	{
		controller.reset(0.f, 0.f);
		middleDrag(c.dx, 0);
		// looking straight down, the orbit turns only the up vector about the vertical
		const float turned = std::atan2(-up().X, up().Z) * irr::core::RADTODEG;
		EXPECT_NEAR(turned, c.degrees, 1e-3f) << "drag " << c.dx;
		EXPECT_EQ(s.mouse.x0, s.mouse.x) << "the reference follows the cursor";
		expectIndicatorInStep("orbit");
	}
}

TEST_F(CameraControllerTest, OrbitTurnsThePositionAroundTheVerticalThroughTheTarget)
{
	controller.reset(0.f, 0.f);
	s.camera->setPosition(target() + vector3df(30, 40, 0));
	middleDrag(-450, 0);
	expectNear(position(), target() + vector3df(0, 40, 30), "a quarter turn");

	// the left button orbits only with Space held
	s.mouse.middleHeld = false;
	s.mouse.leftHeld = true;
	s.mouse.x0 = 500;
	s.mouse.x = 50;
	controller.animate(16.f);
	expectNear(position(), target() + vector3df(0, 40, 30), "left button alone");
	s.keys.keySpace = true;
	controller.animate(16.f);
	expectNear(position(), target() + vector3df(-30, 40, 0), "left button with Space");
}

TEST_F(CameraControllerTest, TiltTurnsTheViewAboutTheCameraSideAxis)
{
	controller.reset(0.f, 0.f);
	const vector3df T = target();
	s.keys.keySpace = true;
	s.mouse.rightHeld = true;
	s.mouse.y0 = 300;
	s.mouse.y = 750; // 90 degrees
	controller.animate(16.f);
	expectNear(position(), T + vector3df(0, 0, 80), "position");
	expectNear(up(), vector3df(0, -1, 0), "up");
	expectNear(target(), T, "the target stays");
	expectIndicatorInStep("tilt");

	s.mouse.y0 = 300;
	s.mouse.y = 305;
	controller.animate(16.f);
	const float degrees = std::asin((position() - T).Y / 80.f) * irr::core::RADTODEG;
	EXPECT_NEAR(degrees, -1.f, 1e-2f) << "five pixels tilt by one degree";
}

TEST_F(CameraControllerTest, WasdFliesInTheViewPlaneAtFiftyUnitsASecond)
{
	struct Case
	{
		bool w, a, s, d;
		vector3df move;
	};
	const float step = 100.f * CameraController::FlySpeed; // 100 ms
	const Case cases[] = {
		{true, false, false, false, {0, 0, step}},
		{false, false, true, false, {0, 0, -step}},
		{false, true, false, false, {-step, 0, 0}},
		{false, false, false, true, {step, 0, 0}},
		{true, false, false, true, {step, 0, step}},
		{true, false, true, false, {0, 0, 0}},
		{false, true, false, true, {0, 0, 0}},
		{true, true, true, false, {-step, 0, 0}},
	};
	for (const Case& c : cases)
	{
		controller.reset(0.f, 0.f);
		const vector3df P = position(), T = target();
		s.keys.keyW = c.w;
		s.keys.keyA = c.a;
		s.keys.keyS = c.s;
		s.keys.keyD = c.d;
		controller.animate(100.f);
		expectNear(position() - P, c.move, "position");
		expectNear(target() - T, c.move, "target");
		if (c.move != vector3df(0, 0, 0))
			expectIndicatorInStep("fly");
	}
	s.keys = KeyState();
	s.keys.keyW = s.keys.keyD = true;
	const vector3df P = position();
	controller.animate(100.f);
	EXPECT_NEAR((position() - P).getLength(), std::sqrt(2.f) * step, 1e-4f);
}

TEST_F(CameraControllerTest, ShiftOrCtrlKeepFlyingAndPresetsOff)
{
	for (int modifier = 0; modifier < 2; ++modifier)
	{
		controller.reset(0.f, 0.f);
		s.keys = KeyState();
		(modifier ? s.keys.keyCtrl : s.keys.keyShift) = true;
		s.keys.keyW = s.keys.keyA = true;
		s.keys.keyPad5 = s.keys.keyPad4 = true;
		controller.animate(100.f);
		expectNear(position(), vector3df(-15, 80, 0), "position");
		expectNear(up(), vector3df(0, 0, 1), "up");
	}
}

TEST_F(CameraControllerTest, PresetsLookAlongFixedDirectionsAtTheSameDistance)
{
	struct Case
	{
		bool KeyState::*key;
		vector3df dir, up;
	};
	const Case cases[] = {
		{&KeyState::keyPad2, {0, 0, -1}, {0, 1, 0}},
		{&KeyState::keyPad8, {0, 0, 1}, {0, 1, 0}},
		{&KeyState::keyPad6, {-1, 0, 0}, {0, 1, 0}},
		{&KeyState::keyPad4, {1, 0, 0}, {0, 1, 0}},
		{&KeyState::keyPad5, {0, -1, 0}, {0, 0, -1}},
		{&KeyState::keyPad0, {0, 1, 0}, {0, 0, 1}},
	};
	for (const Case& c : cases)
	{
		controller.reset(0.f, 0.f);
		s.keys = KeyState();
		s.keys.*c.key = true;
		controller.animate(16.f);
		expectNear(vector3df(target() - position()).normalize(), c.dir, "direction");
		EXPECT_NEAR((target() - position()).getLength(), 80.f, 1e-3f);
		expectNear(up(), c.up, "up");
		expectIndicatorInStep("preset");
	}
}

TEST_F(CameraControllerTest, EndRestoresTheStartViewOfTheTerrain)
{
	controller.reset(100.f, 60.f);
	s.mouse.wheel = 5.f;
	middleDrag(-100, 40);
	s.mouse.middleHeld = false;
	s.keys.keyD = true;
	controller.animate(500.f);
	s.keys = KeyState();
	s.keys.keyPad1 = true;
	controller.animate(16.f);
	EXPECT_FLOAT_EQ(controller.getViewWidth(), 250.f);
	EXPECT_FLOAT_EQ(s.camera->getProjectionMatrix()[0], 2.f / 250.f);
	expectNear(position(), vector3df(35, 80, 30), "position");
	expectNear(target(), vector3df(35, 0, 30), "target");
	expectNear(up(), vector3df(0, 0, 1), "up");
}

TEST_F(CameraControllerTest, ShiftMiddleDragPansTheGroundWithTheCursor)
{
	controller.reset(0.f, 0.f);
	s.frame();
	s.keys.keyShift = true;
	s.mouse.middlePressed = s.mouse.middleHeld = true;
	s.mouse.x0 = s.mouse.x = 640;
	s.mouse.y0 = s.mouse.y = 360;
	controller.animate(16.f);
	EXPECT_TRUE(controller.isPanning());

	// 128 pixels of a 1280-pixel window showing 250 units are 25 units; the camera
	// moves against the cursor, so the ground under it follows
	s.mouse.x = 768;
	s.mouse.y = 296;
	controller.animate(16.f);
	expectNear(position(), vector3df(-15 - 25, 80, -12.5f), "position");
	expectNear(target(), vector3df(-15 - 25, 0, -12.5f), "target");
	expectNear(up(), vector3df(0, 0, 1), "panning doesn't turn the view");
	EXPECT_EQ(s.mouse.x0, 768);
	expectIndicatorInStep("pan");

	// releasing the middle button ends the pan, Shift or not
	s.mouse.middleHeld = false;
	s.mouse.middleReleased = true;
	s.frame();
	controller.animate(16.f);
	EXPECT_FALSE(controller.isPanning());
	s.mouse.x = 900;
	controller.animate(16.f);
	expectNear(position(), vector3df(-40, 80, -12.5f), "no pan after the release");
}

TEST_F(CameraControllerTest, AMiddleDragWithoutShiftOrbitsInsteadOfPanning)
{
	controller.reset(0.f, 0.f);
	s.frame();
	s.mouse.middlePressed = true;
	middleDrag(-450, 0);
	EXPECT_FALSE(controller.isPanning());
	expectNear(position(), vector3df(-15, 80, 0), "orbiting about the vertical keeps a top view");
	expectNear(up(), vector3df(-1, 0, 0), "up");
}

TEST_F(CameraControllerTest, RotationVectorsAreTheCameraAxes)
{
	controller.reset(0.f, 0.f);
	expectNear(controller.backVector(), vector3df(0, 1, 0), "back");
	expectNear(controller.upVector(), vector3df(0, 0, 1), "up");
	expectNear(controller.sideVector(), vector3df(-1, 0, 0), "side");
	s.keys.keyPad2 = true;
	controller.animate(16.f);
	expectNear(controller.backVector(), vector3df(0, 0, 1), "back, looking along -Z");
	expectNear(controller.sideVector(), vector3df(1, 0, 0), "side, looking along -Z");
}
