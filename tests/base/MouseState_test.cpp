/*
 * Feeds made-up mouse events to MouseState and checks its position, wheel sum and button flags. A
 * parameterised test runs the same press and release sequence for the left, right and middle
 * buttons; the others check that buttons don't disturb one another and that a press can be
 * consumed once.
 */
#include "base/MouseState.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
// The empty braces zero the fields not set here, so no event carries stray modifier or button
// bits.
SEvent::SMouseInput mouse(EMOUSE_INPUT_EVENT kind, s32 x = 0, s32 y = 0, f32 wheel = 0)
{
	SEvent::SMouseInput m = {};
	m.Event = kind;
	m.X = x;
	m.Y = y;
	m.Wheel = wheel;
	return m;
}

// Member pointers let one test body reach the three flags of whichever button is under test.
struct ButtonCase
{
	const char* name;
	EMOUSE_INPUT_EVENT down, up;
	bool MouseState::*held;
	bool MouseState::*pressed;
	bool MouseState::*released;
};
} // namespace

class MouseStateButtons : public ::testing::TestWithParam<ButtonCase>
{
};

TEST_P(MouseStateButtons, PressTakesTheLastMovedToPositionAndReleaseEndsTheHold)
{
	const ButtonCase c = GetParam();
	MouseState m;
	m.update(mouse(EMIE_MOUSE_MOVED, 100, 200));
	m.update(mouse(EMIE_MOUSE_WHEEL, 0, 0, 2.f));
	m.update(mouse(c.down, 555, 666)); // the press event's own position is not used
	// The start point comes from the move to 100, 200, not from the press at 555, 666. The press
	// also sets the wheel sum of 2 back to 0.
	EXPECT_EQ(m.x0, 100);
	EXPECT_EQ(m.y0, 200);
	EXPECT_EQ(m.x, 100);
	EXPECT_FLOAT_EQ(m.wheel, 0.f);
	EXPECT_TRUE(m.*c.held);
	EXPECT_TRUE(m.*c.pressed);
	EXPECT_FALSE(m.*c.released);

	m.update(mouse(c.up, 1, 1));
	EXPECT_FALSE(m.*c.held);
	// The release ends the pressed flag even though nobody took it.
	EXPECT_FALSE(m.*c.pressed);
	EXPECT_TRUE(m.*c.released);
	EXPECT_EQ(m.x, 100); // only a move changes the position

	// a later press clears the release flag of the same button
	m.update(mouse(c.down));
	EXPECT_FALSE(m.*c.released);
}

// The last argument puts the button's name into the test name, which must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(EachButton, MouseStateButtons,
	::testing::Values(
		ButtonCase{"Left", EMIE_LMOUSE_PRESSED_DOWN, EMIE_LMOUSE_LEFT_UP, &MouseState::leftHeld,
			&MouseState::leftPressed, &MouseState::leftReleased},
		ButtonCase{"Right", EMIE_RMOUSE_PRESSED_DOWN, EMIE_RMOUSE_LEFT_UP, &MouseState::rightHeld,
			&MouseState::rightPressed, &MouseState::rightReleased},
		ButtonCase{"Middle", EMIE_MMOUSE_PRESSED_DOWN, EMIE_MMOUSE_LEFT_UP, &MouseState::middleHeld,
			&MouseState::middlePressed, &MouseState::middleReleased}),
	[](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST(MouseState, ButtonsAreIndependentAndOtherKindsChangeNothing)
{
	MouseState m;
	m.update(mouse(EMIE_LMOUSE_PRESSED_DOWN));
	m.update(mouse(EMIE_RMOUSE_PRESSED_DOWN));
	m.update(mouse(EMIE_LMOUSE_LEFT_UP));
	EXPECT_TRUE(m.rightHeld);
	EXPECT_TRUE(m.rightPressed);
	EXPECT_FALSE(m.leftHeld);
	EXPECT_TRUE(m.leftReleased);

	m.update(mouse(EMIE_MOUSE_WHEEL, 0, 0, 1.f));
	m.update(mouse(EMIE_MOUSE_WHEEL, 0, 0, -3.f));
	// Wheel steps add up between presses: 1 - 3 = -2.
	EXPECT_FLOAT_EQ(m.wheel, -2.f);

	const MouseState before = m;
	m.update(mouse(EMIE_LMOUSE_DOUBLE_CLICK, 9, 9));
	m.update(mouse(EMIE_RMOUSE_TRIPLE_CLICK, 9, 9));
	EXPECT_EQ(m.x, before.x);
	EXPECT_EQ(m.leftReleased, before.leftReleased);
	EXPECT_EQ(m.rightPressed, before.rightPressed);
}

TEST(MouseState, TakeReadsAndClears)
{
	MouseState m;
	m.update(mouse(EMIE_LMOUSE_PRESSED_DOWN));
	// take clears the flag it is given, so one press is acted on once, while the held flag stays
	// until the release.
	EXPECT_TRUE(MouseState::take(m.leftPressed));
	EXPECT_FALSE(MouseState::take(m.leftPressed));
	EXPECT_TRUE(m.leftHeld);
}
