/*
 * Feeds mouse and key states to a CameraController, runs animate() with a chosen frame time and
 * compares the editing camera with positions worked out by hand. Input goes through the shared
 * MouseState and KeyState, which keep their values between frames, so a test must release what it
 * pressed before the next step. The indicator's camera is checked beside the editing camera: once
 * the view moves, it follows at a fixed offset, while its own zoom stays put. Tests that convert
 * between screen and world draw a frame first, so that picking sees the camera's current state.
 */
#include "viewport/CameraController.h"
#include "viewport/Indicator.h"

#include "NullScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using irr::core::vector3df;

namespace
{
// Compares component by component with a tolerance, since rotations in float don't land exactly on
// values such as 0 or 80.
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
		s.scene()->setActiveCamera(s.camera);
	}

	vector3df position() const { return s.camera->getPosition(); }
	vector3df target() const { return s.camera->getTarget(); }
	vector3df up() const { return s.camera->getUpVector(); }
	// Fetched anew from the controller on each call, so the helper holds no camera pointer of its
	// own.
	irr::scene::ICameraSceneNode* indicatorCamera() const
	{
		return controller.getIndicator()->getCamera();
	}
	//! The indicator's camera stands beside the editing camera and looks the same way.
	void expectIndicatorInStep(const char* what) const
	{
		expectNear(indicatorCamera()->getPosition(), position() + Indicator::Offset, what);
		expectNear(indicatorCamera()->getTarget(), target() + Indicator::Offset, what);
		// The two up vectors may differ in length; their direction is what has to agree.
		expectNear(vector3df(indicatorCamera()->getUpVector()).normalize(),
			vector3df(up()).normalize(), what);
	}
	//! A drag of the middle button from (x0, y0) to (x, y), processed in one frame.
	void middleDrag(int dx, int dy)
	{
		// The button stays held after the call, and keys and wheel are left as the caller set
		// them. A caller that goes on with another input has to release the button first, or the
		// drag state still counts.
		s.mouse.middleHeld = true;
		s.mouse.x0 = 500;
		s.mouse.y0 = 300;
		s.mouse.x = 500 + dx;
		s.mouse.y = 300 + dy;
		controller.animate(16.f);
	}

	// The controller is built from this scene's camera, mouse and keys, so the scene has to be
	// declared first: members are constructed in that order and destroyed in reverse.
	NullScene s;
	CameraController controller;
};
} // namespace

TEST_F(CameraControllerTest, ProjectionIsLeftHandedOrthographicForTheWindowShape)
{
	const float n = s.camera->getNearValue(), f = s.camera->getFarValue();
	// The width of 250 units is fixed and the height follows the window: 250 * 720 / 1280 =
	// 140.625 units, which keeps a unit equally long in pixels both ways.
	const float H = 250.f * 720.f / 1280.f;
	std::vector<float> expected(16, 0.f);
	expected[0] = 2.f / 250.f;
	expected[5] = 2.f / H;
	// These two elements map depth to the range 0 to 1: a point at distance n gives n / (f - n) +
	// n / (n - f) = 0, and one at f gives 1.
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
	s.device()->getVideoDriver()->OnResize(irr::core::dimension2du(1000, 800));
	// The new size is picked up by animate(), not by the resize. The width stays at 250 units and
	// the height becomes 250 * 800 / 1000 = 200.
	controller.animate(16.f);
	EXPECT_FLOAT_EQ(s.camera->getProjectionMatrix()[0], 2.f / 250.f);
	EXPECT_FLOAT_EQ(s.camera->getProjectionMatrix()[5], 2.f / 200.f);
	EXPECT_FLOAT_EQ(indicatorCamera()->getProjectionMatrix()[5], 2.f / 200.f);
}

TEST_F(CameraControllerTest, StartsLookingDownCentredLeftOfTheTerrain)
{
	controller.reset(100.f, 60.f);
	// The start target is the terrain's middle moved 15 units to the left: 100 / 2 - 15 = 35 and
	// 60 / 2 = 30, with the camera 80 units above it.
	expectNear(position(), vector3df(35, 80, 30), "position");
	expectNear(target(), vector3df(35, 0, 30), "target");
	expectNear(up(), vector3df(0, 0, 1), "up");
	// the first indicator view is tilted a little
	expectNear(indicatorCamera()->getPosition(), vector3df(50, 80, 50) + Indicator::Offset, "indicator");
	expectNear(indicatorCamera()->getTarget(), vector3df(50, 0, 30) + Indicator::Offset, "indicator");
}

TEST_F(CameraControllerTest, AWheelNotchScalesTheViewByAShareAndStopsAtEight)
{
	struct Case
	{
		float wheel;
		int frames;
		float width;
	};
	// 15 % of the width a notch: a close look takes as many notches as a far one
	const Case cases[] = {{1.f, 1, 212.5f}, {3.f, 1, 153.53125f}, {-2.f, 1, 346.020761f}, {1.f, 10, 49.218601f},
		{1.f, 20, 9.689883f}, {1.f, 22, 8.f}, {1.f, 40, 8.f}, {24.5f, 1, 8.f},
		{-1000.f, 1, CameraController::MaxViewWidth}};
	for (const Case& c : cases)
	{
		controller.restore();
		for (int i = 0; i < c.frames; ++i)
		{
			// Set again for each frame because the zoom clears it; otherwise the later frames
			// would not zoom.
			s.mouse.wheel = c.wheel;
			controller.animate(16.f);
			EXPECT_EQ(s.mouse.wheel, 0.f) << "the zoom takes the wheel";
		}
		EXPECT_NEAR(controller.getViewWidth(), c.width, 1e-4f * c.width) << c.wheel << " x " << c.frames;
		EXPECT_NEAR(s.camera->getProjectionMatrix()[0], 2.f / c.width, 1e-4f * 2.f / c.width);
		EXPECT_FLOAT_EQ(indicatorCamera()->getProjectionMatrix()[0], 2.f / CameraController::IndicatorViewWidth)
			<< "the corner axes keep their size on screen";
	}
	// a notch back takes a notch forward back
	controller.restore();
	for (float notch : {1.f, 1.f, -1.f, -1.f})
	{
		s.mouse.wheel = notch;
		controller.animate(16.f);
	}
	EXPECT_NEAR(controller.getViewWidth(), CameraController::StartViewWidth, 1e-3f);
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
		// Turns add up, so a case has to begin from the start view again.
		controller.reset(0.f, 0.f);
		middleDrag(c.dx, 0);
		// looking straight down, the orbit turns only the up vector about the vertical
		const float turned = std::atan2(-up().X, up().Z) * irr::core::RADTODEG;
		// The angle is the drag divided by -5: -450 pixels turn up from (0, 0, 1) to (-1, 0, 0),
		// and atan2(1, 0) is 90 degrees.
		EXPECT_NEAR(turned, c.degrees, 1e-3f) << "drag " << c.dx;
		// Without this the same stretch of drag would be applied again on the next frame.
		EXPECT_EQ(s.mouse.x0, s.mouse.x) << "the reference follows the cursor";
		expectIndicatorInStep("orbit");
	}
}

TEST_F(CameraControllerTest, OrbitTurnsThePositionAroundTheVerticalThroughTheTarget)
{
	controller.reset(0.f, 0.f);
	// Moved off the vertical, as a camera straight above the target would keep its position in an
	// orbit. The radius of 30 and the height of 40 must both survive the turn.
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
	// The cursor hasn't moved since the ignored frame, so this turn also needs x0 to be still at
	// 500: a drag that does nothing must not use up its distance.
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
	// The tilt carries the camera from straight above the target down to the horizontal at the
	// same distance of 80, on the +Z side, and up turns with it from +Z to -Y.
	expectNear(position(), T + vector3df(0, 0, 80), "position");
	expectNear(up(), vector3df(0, -1, 0), "up");
	expectNear(target(), T, "the target stays");
	expectIndicatorInStep("tilt");

	s.mouse.y0 = 300;
	s.mouse.y = 295;
	controller.animate(16.f);
	// The height over the target divided by the distance is the sine of the angle above the
	// horizontal: one degree is about 1.4 units of 80.
	const float degrees = std::asin((position() - T).Y / 80.f) * irr::core::RADTODEG;
	EXPECT_NEAR(degrees, 1.f, 1e-2f) << "five pixels tilt by one degree";
}

TEST_F(CameraControllerTest, TiltStopsAtTheHorizontalThroughTheTarget)
{
	struct Case
	{
		const char* name;
		int pixels; // down the screen, in one frame or in steps of ten
		bool steps;
	};
	// At five pixels a degree, 2000 pixels ask for 400 degrees and 455 for 91. Unlimited, the
	// first would come round to 40 degrees from the vertical, above the horizontal again, so the
	// height has to be near zero as well as not negative. Steps of ten pixels test the limit when
	// it is reached two degrees at a time.
	const Case cases[] = {{"one long drag", 2000, false}, {"many small ones", 2000, true},
		{"just past the horizontal", 455, false}};
	for (const Case& c : cases)
	{
		controller.reset(0.f, 0.f);
		const vector3df T = target();
		s.keys.keySpace = true;
		s.mouse.rightHeld = true;
		for (int done = 0; done < c.pixels;)
		{
			const int step = c.steps ? 10 : c.pixels;
			s.mouse.y0 = 300;
			s.mouse.y = 300 + step;
			controller.animate(16.f);
			done += step;
		}
		const vector3df d = position() - T;
		EXPECT_GE(d.Y, 0.f) << c.name << ": the camera stays above the horizontal";
		EXPECT_NEAR(d.Y, 0.f, 0.5f) << c.name << ": and stops right at it";
		EXPECT_NEAR(d.getLength(), 80.f, 1e-2f) << c.name;
		expectIndicatorInStep(c.name);
		// tilting back up is never blocked
		s.mouse.y0 = 300;
		s.mouse.y = 75; // 45 degrees up
		controller.animate(16.f);
		EXPECT_NEAR(std::asin((position() - T).Y / 80.f) * irr::core::RADTODEG, 45.f, 0.5f) << c.name;
		// Space and the right button would otherwise stay held into the next case.
		s.keys = KeyState();
		s.mouse = MouseState();
	}
}

TEST_F(CameraControllerTest, TheWheelKeepsThePointUnderTheCursorInPlace)
{
	struct Case
	{
		int x, y;
		float notches;
	};
	// the corners and middle of a 1280 x 720 window, in and out, from tilted views too
	const Case cases[] = {{640, 360, 1.f}, {100, 100, 1.f}, {1200, 650, 3.f}, {300, 500, -2.f},
		{1000, 80, 5.f}};
	for (int tilted = 0; tilted < 2; ++tilted)
		for (const Case& c : cases)
		{
			controller.reset(100.f, 100.f);
			// Brings the width back to 250, the value the expected zoom below starts from.
			controller.restore();
			if (tilted)
			{
				// 100 pixels across and 120 down turn the view by 20 degrees and tilt it by 24 in
				// one middle drag.
				s.mouse.middleHeld = true;
				s.mouse.x0 = 500;
				s.mouse.y0 = 300;
				s.mouse.x = 600;
				s.mouse.y = 420;
				controller.animate(16.f);
				s.mouse = MouseState();
			}
			s.frame();
			const irr::core::position2di at(c.x, c.y);
			irr::scene::ISceneCollisionManager* pick = s.scene()->getSceneCollisionManager();
			// In an orthographic view the picking rays are parallel, so the ray's start staying in
			// place means the same point stays under the cursor. The frame drawn before each pick
			// brings the camera's frustum up to date.
			const vector3df before = pick->getRayFromScreenCoordinates(at).start;
			s.mouse.x = c.x;
			s.mouse.y = c.y;
			s.mouse.wheel = c.notches;
			controller.animate(16.f);
			s.frame();
			const vector3df after = pick->getRayFromScreenCoordinates(at).start;
			EXPECT_NEAR((after - before).getLength(), 0.f, 0.05f) << c.x << ", " << c.y << " tilted " << tilted;
			EXPECT_NEAR(controller.getViewWidth(), 250.f * std::pow(0.85f, c.notches), 1e-3f);
			expectIndicatorInStep("zoom");
		}
}

TEST_F(CameraControllerTest, FramingFitsTheBoxIntoTheViewAreaFromTheCurrentDirection)
{
	// the view left of a 250-pixel tool box, below a 50-pixel tool bar
	const irr::core::recti area(16, 50, 1031, 705);
	// The middle of this area is about (523, 377), not the window's (640, 360), so framing has to
	// shift the camera as well as set the width.
	controller.setViewArea(area);
	struct Case
	{
		const char* name;
		irr::core::aabbox3df box;
		int orbitPixels, tiltPixels;
	};
	const Case cases[] = {
		{"a large terrain from above", {0, 0, 0, 250, 0, 250}, 0, 0},
		{"a small one", {0, 0, 0, 50, 0, 50}, 0, 0},
		{"a long box", {10, -5, 40, 300, 20, 60}, 0, 0},
		{"turned and tilted", {0, 0, 0, 250, 30, 250}, -150, -200},
		{"a point", {20, 3, 20, 20, 3, 20}, 0, 0},
	};
	for (const Case& c : cases)
	{
		controller.reset(0.f, 0.f);
		s.mouse.wheel = -20.f; // zoomed out and panned away first
		// 800 ms of flying to the right moves the view about 40 units away, so a framing that kept
		// the old position would show.
		s.keys.keyD = true;
		controller.animate(800.f);
		s.keys = KeyState();
		if (c.orbitPixels || c.tiltPixels)
			middleDrag(c.orbitPixels, c.tiltPixels);
		s.mouse = MouseState();
		// Taken after the drag and before framing, which may move and zoom the camera but must not
		// turn it.
		const vector3df dir = vector3df(target() - position()).normalize();
		const vector3df U = up();

		controller.frame(c.box);
		s.frame();
		expectNear(vector3df(target() - position()).normalize(), dir, c.name);
		expectNear(up(), U, c.name);
		expectIndicatorInStep(c.name);
		// every corner shows inside the area, and the box reaches near its edge one way
		irr::scene::ISceneCollisionManager* pick = s.scene()->getSceneCollisionManager();
		vector3df corners[8];
		c.box.getEdges(corners);
		// Starts inside out, so the first projected corner sets both sides of the rectangle.
		irr::core::recti shown(10000, 10000, -10000, -10000);
		for (const vector3df& corner : corners)
		{
			const irr::core::position2di p = pick->getScreenCoordinatesFrom3DPosition(corner);
			shown.addInternalPoint(p);
			EXPECT_TRUE(area.isPointInside(p)) << c.name << ": " << p.X << ", " << p.Y;
		}
		// A point has no extent to fit, so the zoom stops at the smallest width and the fill test
		// doesn't apply.
		const bool point = c.box.getExtent().getLength() == 0.f;
		if (point)
			EXPECT_FLOAT_EQ(controller.getViewWidth(), CameraController::MinViewWidth) << c.name;
		else
			EXPECT_TRUE(shown.getWidth() > 0.85f * area.getWidth() || shown.getHeight() > 0.85f * area.getHeight())
				<< c.name << ": " << shown.getWidth() << " x " << shown.getHeight();
		// Screen positions are whole pixels, hence the small allowance.
		EXPECT_NEAR(shown.getCenter().X, area.getCenter().X, 2) << c.name;
		EXPECT_NEAR(shown.getCenter().Y, area.getCenter().Y, 2) << c.name;
		// nothing of the box lies behind the camera's near plane
		for (const vector3df& corner : corners)
			EXPECT_GT(vector3df(corner - position()).dotProduct(dir), s.camera->getNearValue()) << c.name;
	}
}

TEST_F(CameraControllerTest, WasdFliesInTheViewPlaneAtFiftyUnitsASecond)
{
	struct Case
	{
		bool w, a, s, d;
		vector3df move;
	};
	// FlySpeed counts units per millisecond, so 100 ms at 50 units a second make a step of 5.
	// Opposite keys cancel, so the case with three keys moves along one axis.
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
		// After reset() the indicator has its own tilted view and falls in step once the camera
		// moves, so the cases whose keys cancel can't be checked for it.
		if (c.move != vector3df(0, 0, 0))
			expectIndicatorInStep("fly");
	}
	s.keys = KeyState();
	s.keys.keyW = s.keys.keyD = true;
	const vector3df P = position();
	controller.animate(100.f);
	// Two keys at once add their moves without scaling them down, so the diagonal is faster by the
	// square root of 2.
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
		// The preset on keyPad5 also looks straight down, from the same place, and would show in
		// the up vector but not in the position.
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
	// The level views have +Y up. The two vertical ones need an up along Z, since +Y would be
	// parallel to the direction of view.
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
		// Reaches the key through the pointer to member, so the table can name a different key for
		// each case.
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
	// This one frame takes both the wheel set above and the drag, so zoom, turn and tilt all have
	// to be undone by End.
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

TEST_F(CameraControllerTest, ATrackStartsFramedFromAboveAndEndComesBackToThatView)
{
	const irr::core::recti area(16, 50, 1031, 705);
	controller.setViewArea(area);
	for (float size : {50.f, 125.f, 250.f, 350.f})
	{
		// a stand-in for the terrain: a flat box over [0, size] x [0, size]
		irr::scene::ISceneNode* ground = s.scene()->addCubeSceneNode(1.f, nullptr, -1,
			vector3df(size / 2, 0, size / 2), vector3df(0, 0, 0), vector3df(size, 0.01f, size));
		// The node was just made and no frame has run; its absolute transformation has to be
		// current before its box is read in world space.
		ground->updateAbsolutePosition();
		controller.reset(size, size);
		controller.startOn(ground);
		const vector3df P = position(), T = target();
		// The width is that of the whole window, not of the area: a terrain of 250 takes 0.9 * 655
		// = 589.5 pixels, so 1280 pixels show about 542.8 units.
		const float width = controller.getViewWidth();
		expectNear(vector3df(T - P).normalize(), vector3df(0, -1, 0), "looking straight down");
		expectNear(up(), vector3df(0, 0, 1), "+Z up the screen");
		// the terrain spans 90 % of the area's height, the shorter side
		EXPECT_NEAR(width, size / (0.9f * area.getHeight()) * 1280.f, 0.01f * width) << size;
		s.frame();
		const irr::core::position2di centre = s.scene()->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
			vector3df(size / 2, 0, size / 2));
		EXPECT_NEAR(centre.X, area.getCenter().X, 2) << size;
		EXPECT_NEAR(centre.Y, area.getCenter().Y, 2) << size;

		s.mouse.wheel = 4.f;
		middleDrag(-100, 40);
		s.mouse = MouseState();
		s.keys.keyPad1 = true;
		controller.animate(16.f);
		s.keys = KeyState();
		// startOn() replaced the view that End goes back to; the plain start view from reset()
		// would fail here.
		expectNear(position(), P, "End: the start position");
		expectNear(target(), T, "End: the start target");
		expectNear(up(), vector3df(0, 0, 1), "End: the start up");
		EXPECT_FLOAT_EQ(controller.getViewWidth(), width) << size;
		ground->remove();
	}
	// without a track the start view of the bare controller comes back
	controller.startOn(nullptr);
	// startOn(nullptr) changes the width at once, without an animate() in between.
	EXPECT_FLOAT_EQ(controller.getViewWidth(), CameraController::StartViewWidth);
}

TEST_F(CameraControllerTest, ShiftMiddleDragPansTheGroundWithTheCursor)
{
	controller.reset(0.f, 0.f);
	s.frame();
	s.keys.keyShift = true;
	s.mouse.middlePressed = s.mouse.middleHeld = true;
	s.mouse.x0 = s.mouse.x = 640;
	s.mouse.y0 = s.mouse.y = 360;
	// The press frame starts the pan without moving, as the cursor is still at its reference.
	controller.animate(16.f);
	EXPECT_TRUE(controller.isPanning());

	// 128 pixels of a 1280-pixel window showing 250 units are 25 units; the camera
	// moves against the cursor, so the ground under it follows
	s.mouse.x = 768;
	// 64 pixels up the screen are 12.5 units along +Z for the ground, so the camera goes 12.5
	// units along -Z.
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
	// Shift is still down and the cursor moves on, but without the button the view has to stay.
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
	// A quarter turn carries up from +Z to -X; the position can't show it because the camera
	// stands on the axis of the turn.
	expectNear(up(), vector3df(-1, 0, 0), "up");
}

TEST_F(CameraControllerTest, RotationVectorsAreTheCameraAxes)
{
	controller.reset(0.f, 0.f);
	expectNear(controller.backVector(), vector3df(0, 1, 0), "back");
	expectNear(controller.upVector(), vector3df(0, 0, 1), "up");
	// The side vector is up x back and points to the left of the screen: (0, 0, 1) x (0, 1, 0) =
	// (-1, 0, 0), while D flies towards +X in this view. Back points from the target to the
	// camera.
	expectNear(controller.sideVector(), vector3df(-1, 0, 0), "side");
	s.keys.keyPad2 = true;
	controller.animate(16.f);
	expectNear(controller.backVector(), vector3df(0, 0, 1), "back, looking along -Z");
	expectNear(controller.sideVector(), vector3df(1, 0, 0), "side, looking along -Z");
}
