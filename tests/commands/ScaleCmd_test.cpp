#include "commands/CmdHistory.h"
#include "commands/ScaleCmd.h"

#include "TopDownScene.h"

#include "ObjectCmdDrag.h"

#include <gtest/gtest.h>

#include <memory>

using namespace irr;

namespace
{
void expectNear(const core::vector3df& a, const core::vector3df& b, f32 tolerance = 1e-4f)
{
	expectNearWithin(a, b, tolerance);
}
} // namespace

TEST(ScaleCmd, TheScaleFollowsTheDistanceFromTheCentre)
{
	TopDownScene s;
	scene::ISceneNode* a = s.addCube(core::vector3df(-20, 0, 0), 8193);
	scene::ISceneNode* b = s.addCube(core::vector3df(20, 0, 0), 8194);
	b->setScale(core::vector3df(1, 2, 3));
	// the centre of the two shows at (400, 300)
	auto cmd = std::make_unique<ScaleCmd>(NodeList{a, b}, 450, 300);
	struct Step
	{
		s32 x, y;
		f32 factor;
	};
	const Step steps[] = {
		{500, 300, 2.f},  // twice as far
		{400, 275, 0.5f}, // half as far, in another direction
		{430, 340, 1.f},  // as far as at the start
	};
	for (const Step& step : steps)
	{
		drag(*cmd, step.x, step.y);
		EXPECT_FLOAT_EQ(cmd->factor(), step.factor);
		expectNear(a->getScale(), core::vector3df(step.factor));
		expectNear(b->getScale(), core::vector3df(1, 2, 3) * step.factor);
	}
	drag(*cmd, 600, 300);
	CmdHistory history;
	history.push(std::move(cmd));
	history.undo();
	expectNear(b->getScale(), core::vector3df(1, 2, 3));
	history.redo();
	expectNear(b->getScale(), core::vector3df(4, 8, 12));
}

TEST(ScaleCmd, ADragStartingOnTheCentreDividesByTheSmallestDistance)
{
	TopDownScene s;
	scene::ISceneNode* node = s.addCube(core::vector3df(0, 0, 0), 8193);
	ScaleCmd cmd({node}, 400, 300);
	drag(cmd, 400, 300);
	EXPECT_FLOAT_EQ(node->getScale().X, 1.f); // no travel, no change
	drag(cmd, 403, 304);
	EXPECT_FLOAT_EQ(cmd.factor(), 5.f / 0.00001f);
	EXPECT_NEAR(node->getScale().X, 500000.f, 1.f);
	cmd.undo();
	EXPECT_NEAR(node->getScale().X, 1.f, 1e-4f);
}

TEST(ScaleCmd, TheCentreIsTheMeanOfTheProjectedBoxCentres)
{
	TopDownScene s;
	// a box whose centre is not its node's position: a child with an offset
	scene::ISceneNode* a = s.addCube(core::vector3df(31.25f, 0, 0), 8193); // 100 px right
	scene::ISceneNode* b = s.addCube(core::vector3df(0, 0, 31.25f), 8194); // 100 px up
	scene::ISceneNode* c = s.addCube(core::vector3df(-62.5f, 0, -62.5f), 8195);
	ScaleCmd cmd({a, b, c}, 0, 0);
	const core::vector2df centre = cmd.screenCentre();
	EXPECT_FLOAT_EQ(centre.X, (500.f + 400.f + 200.f) / 3.f);
	EXPECT_FLOAT_EQ(centre.Y, (300.f + 200.f + 500.f) / 3.f);
}
