#include "commands/CmdHistory.h"
#include "commands/RotateCmd.h"

#include "TopDownScene.h"

#include "ObjectCmdDrag.h"

#include <gtest/gtest.h>

#include <memory>

using namespace irr;

namespace
{
// the start view's camera vectors: looking down -Y with +Z up the screen
const core::vector3df Side(-1, 0, 0); // normalise(up x back)
const core::vector3df Up(0, 0, 1);
const core::vector3df Back(0, 1, 0);

void expectNear(const core::vector3df& a, const core::vector3df& b, f32 tolerance = 1e-3f)
{
	expectNearWithin(a, b, tolerance);
}

//! Whether two sets of Euler angles turn things the same way.
void expectSameTurn(const core::vector3df& a, const core::vector3df& b)
{
	core::matrix4 ma, mb;
	ma.setRotationDegrees(a);
	mb.setRotationDegrees(b);
	for (int i = 0; i < 16; ++i)
		EXPECT_NEAR(ma[i], mb[i], 1e-5f) << "element " << i;
}

//! Puts every later rotation into the requested mode.
void ensureMode(TopDownScene& s, bool aroundCentre)
{
	if (RotateCmd::isRotatingAroundCentre() == aroundCentre)
		return;
	scene::ISceneNode* scratch = s.addCube(core::vector3df(0, 0, 0), -1);
	RotateCmd({scratch}, 0, 0, Side, Up, Back).toggleMode(0, 0);
	scratch->remove();
}
} // namespace

TEST(RotateCmd, EulerIsTheEnginesConversionOfTheTurn)
{
	expectNear(RotateCmd::euler(90, core::vector3df(0, 0, 1)), core::vector3df(0, 0, 90));
	expectNear(RotateCmd::euler(-30, core::vector3df(1, 0, 0)), core::vector3df(-30, 0, 0));
	expectNear(RotateCmd::euler(0, core::vector3df(0, 1, 0)), core::vector3df(0, 0, 0));
	// a turn about a tilted axis spreads over all three angles, as the engine has it
	core::vector3df axis(1, 1, 0);
	axis.normalize();
	core::quaternion q;
	q.fromAngleAxis(40 * core::DEGTORAD, axis);
	core::vector3df expected;
	q.toEuler(expected);
	expectNear(RotateCmd::euler(40, axis), expected * core::RADTODEG);
}

TEST(RotateCmd, FreeRotationTurnsOneDegreePerPixel)
{
	TopDownScene s;
	ensureMode(s, false);
	struct Case
	{
		s32 dx, dy;
		core::vector3df rotation;
	};
	const Case cases[] = {
		{90, 0, core::vector3df(0, 0, 90)},  // right: about the camera's up axis
		{0, 30, core::vector3df(30, 0, 0)},  // down: about the negated side axis
		{0, -45, core::vector3df(-45, 0, 0)},
	};
	for (const Case& c : cases)
	{
		scene::ISceneNode* node = s.addCube(core::vector3df(3, 0, 3), 8193);
		RotateCmd cmd({node}, 200, 200, Side, Up, Back);
		drag(cmd, 200 + c.dx / 2, 200 + c.dy / 2);
		drag(cmd, 200 + c.dx, 200 + c.dy);
		expectNear(node->getRotation(), c.rotation);
		EXPECT_EQ(node->getPosition(), core::vector3df(3, 0, 3)); // each turns in place
		cmd.undo();
		expectNear(node->getRotation(), core::vector3df(0, 0, 0));
		node->remove();
	}
}

TEST(RotateCmd, TheTurnAddsToTheRotationEachNodeHad)
{
	TopDownScene s;
	ensureMode(s, false);
	scene::ISceneNode* a = s.addCube(core::vector3df(0, 0, 0), 8193);
	scene::ISceneNode* b = s.addCube(core::vector3df(9, 0, 0), 8194);
	b->setRotation(core::vector3df(0, 0, 15));
	auto cmd = std::make_unique<RotateCmd>(NodeList{a, b}, 100, 100, Side, Up, Back);
	drag(*cmd, 120, 100);
	expectNear(a->getRotation(), core::vector3df(0, 0, 20));
	expectNear(b->getRotation(), core::vector3df(0, 0, 35));
	CmdHistory history;
	history.push(std::move(cmd));
	history.undo();
	expectNear(b->getRotation(), core::vector3df(0, 0, 15));
	history.redo();
	expectNear(b->getRotation(), core::vector3df(0, 0, 35));
}

TEST(RotateCmd, AroundTheCentreTurnsByTheAngleSweptAroundItOnScreen)
{
	TopDownScene s;
	ensureMode(s, false);
	// two cubes whose centre is the origin, which shows at the middle of the screen
	scene::ISceneNode* a = s.addCube(core::vector3df(-10, 0, 0), 8193);
	scene::ISceneNode* b = s.addCube(core::vector3df(10, 0, 0), 8194);
	RotateCmd cmd({a, b}, 500, 300, Side, Up, Back);
	cmd.toggleMode(500, 300);
	EXPECT_TRUE(RotateCmd::isRotatingAroundCentre());
	EXPECT_EQ(cmd.screenCentre(), core::vector2df(400, 300));
	// from right of the centre to above it: a quarter turn about the view axis
	drag(cmd, 400, 200);
	const core::vector3df quarter = RotateCmd::euler(-90, Back);
	expectNear(a->getRotation(), quarter);
	expectNear(b->getRotation(), quarter);
	EXPECT_EQ(a->getPosition(), core::vector3df(-10, 0, 0)); // about each node's origin
	// the distance from the centre does not matter, only the angle
	drag(cmd, 400, 120);
	expectNear(a->getRotation(), quarter);
}

TEST(RotateCmd, WithTheMouseOnTheCentreTheZeroVectorCountsAsAngleZero)
{
	TopDownScene s;
	ensureMode(s, true);
	scene::ISceneNode* node = s.addCube(core::vector3df(0, 0, 0), 8193);
	RotateCmd cmd({node}, 400, 200, Side, Up, Back); // the centre is computed now
	drag(cmd, 400, 300);
	// centre - start points down the screen (atan2 gives 90 degrees), centre - mouse is zero
	expectNear(node->getRotation(), RotateCmd::euler(-90, Back));
	EXPECT_FALSE(std::isnan(node->getRotation().Y));
}

TEST(RotateCmd, ToggleSwitchesEveryLaterRotationAndRestartsFromTheMouse)
{
	TopDownScene s;
	ensureMode(s, false);
	scene::ISceneNode* node = s.addCube(core::vector3df(0, 0, 0), 8193);
	{
		RotateCmd first({node}, 450, 300, Side, Up, Back);
		drag(first, 470, 300);
		// asking to rotate again: undo, a new command at the mouse, toggled there
		first.undo();
	}
	RotateCmd second({node}, 470, 300, Side, Up, Back);
	second.toggleMode(470, 300);
	EXPECT_TRUE(RotateCmd::isRotatingAroundCentre());
	drag(second, 470, 300);
	expectNear(node->getRotation(), core::vector3df(0, 0, 0)); // no travel since the toggle
	drag(second, 400, 370); // right of the centre to below it: 180 to -90 degrees
	expectNear(node->getRotation(), RotateCmd::euler(-270, Back));
	expectSameTurn(node->getRotation(), core::vector3df(0, 90, 0));

	RotateCmd third({node}, 300, 300, Side, Up, Back); // a new drag keeps the mode
	EXPECT_TRUE(RotateCmd::isRotatingAroundCentre());
	third.toggleMode(300, 300);
	EXPECT_FALSE(RotateCmd::isRotatingAroundCentre());
}

TEST(RotateCmd, EachRotationIsUndoneAndRedoneInTheModeItWasMadeIn)
{
	for (bool firstAroundCentre : {false, true})
	{
		TopDownScene s;
		ensureMode(s, firstAroundCentre);
		// the node's centre shows at (400, 300)
		scene::ISceneNode* node = s.addCube(core::vector3df(0, 0, 0), 8193);
		CmdHistory history;
		auto first = std::make_unique<RotateCmd>(NodeList{node}, 500, 260, Side, Up, Back);
		drag(*first, 470, 200);
		history.push(std::move(first));
		const core::vector3df afterFirst = node->getRotation();
		ASSERT_NE(afterFirst, core::vector3df(0, 0, 0));

		// the next rotation switches every later one to the other mode
		auto second = std::make_unique<RotateCmd>(NodeList{node}, 300, 300, Side, Up, Back);
		second->toggleMode(300, 300);
		ASSERT_NE(RotateCmd::isRotatingAroundCentre(), firstAroundCentre);
		drag(*second, 380, 220);
		history.push(std::move(second));
		const core::vector3df afterSecond = node->getRotation();

		history.undo();
		expectNear(node->getRotation(), afterFirst);
		history.undo();
		expectNear(node->getRotation(), core::vector3df(0, 0, 0));
		history.redo();
		expectNear(node->getRotation(), afterFirst);
		history.redo();
		expectNear(node->getRotation(), afterSecond);
	}
}
