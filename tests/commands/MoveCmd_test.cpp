/*
 * Drags nodes with MoveCmd under a top-down camera and checks where they end up in the world,
 * during the drag and through undo and redo. A command is built at the mouse position where the
 * drag starts, and the pixels travelled since then, times UnitsPerPixel, give the shift. A
 * finished drag is pushed to CmdHistory already applied.
 */
#include "commands/CmdHistory.h"
#include "commands/MoveCmd.h"
#include "roads/Road.h"
#include "roads/CatmullRom.h"

#include "TopDownScene.h"

#include "ObjectCmdDrag.h"

#include <gtest/gtest.h>

#include <memory>

using namespace irr;

namespace
{
void expectNear(const core::vector3df& a, const core::vector3df& b, f32 tolerance = 1e-3f)
{
	expectNearWithin(a, b, tolerance);
}
} // namespace

TEST(MoveCmd, TheNodesFollowTheCursorAtTheViewsScale)
{
	TopDownScene s;
	scene::ISceneNode* a = s.addCube(core::vector3df(10, 0, 5), 8193);
	scene::ISceneNode* b = s.addCube(core::vector3df(-20, 3, 0), 8194);
	MoveCmd cmd({a, b}, 400, 300);
	// several frames; each starts again from the positions before the drag
	drag(cmd, 420, 300);
	drag(cmd, 460, 280);
	drag(cmd, 490, 260);
	// Only the last mouse position counts: (400, 300) to (490, 260) is 90 pixels right and 40 up.
	// Had the frames added up, X would have moved by 20 + 60 + 90 = 170 pixels.
	const f32 u = TopDownScene::UnitsPerPixel;
	// right on screen is +X, up on screen is +Z
	expectNear(a->getPosition(), core::vector3df(10 + 90 * u, 0, 5 + 40 * u));
	expectNear(b->getPosition(), core::vector3df(-20 + 90 * u, 3, 40 * u));
	// the cube under the cursor at the start is under it at the end
	const core::position2di end = s.screenOf(a->getPosition());
	const core::position2di begin = s.screenOf(core::vector3df(10, 0, 5));
	EXPECT_EQ(end.X - begin.X, 90);
	// Screen Y grows downwards, so a move up is negative.
	EXPECT_EQ(end.Y - begin.Y, -40);
}

TEST(MoveCmd, ACancelledDragLeavesTheNodesWhereTheyWere)
{
	TopDownScene s;
	scene::ISceneNode* a = s.addCube(core::vector3df(10, 0, 5), 8193);
	auto cmd = std::make_unique<MoveCmd>(NodeList{a}, 300, 300);
	drag(*cmd, 350, 320);
	drag(*cmd, 390, 330);
	cmd->undo();
	cmd.reset();
	expectNear(a->getPosition(), core::vector3df(10, 0, 5), 1e-4f); // up to float rounding
}

TEST(MoveCmd, UndoAndRedoRepeatedlyReturnToTheSamePlaces)
{
	TopDownScene s;
	scene::ISceneNode* a = s.addCube(core::vector3df(12.3f, 0.7f, -4.1f), 8193);
	auto cmd = std::make_unique<MoveCmd>(NodeList{a}, 400, 300);
	drag(*cmd, 437, 251);
	const core::vector3df moved = a->getPosition();
	CmdHistory history;
	history.push(std::move(cmd));
	// Enough rounds for a small rounding error in each to add up beyond the tolerance.
	for (int i = 0; i < 500; ++i)
	{
		history.undo();
		history.redo();
	}
	expectNear(a->getPosition(), moved);
	history.undo();
	expectNear(a->getPosition(), core::vector3df(12.3f, 0.7f, -4.1f));
}

TEST(MoveCmd, TheRoadIsRebuiltFromItsMovedMarkers)
{
	TopDownScene s;
	scene::ISceneNode* root = s.scene()->getRootSceneNode();
	CatmullRom* spline = new CatmullRom(root, s.scene(), 0);
	// The root node holds its own reference to its child, so the pointer stays usable after this.
	spline->drop();
	for (int i = 0; i < 3; ++i)
		spline->addControlPoint(core::vector3df(-20.f + 20.f * i, 0, 0), core::vector3df(0, 1, 0));
	Road* road = new Road(root, s.scene(), 0, spline, "RoadMesh_1");
	road->drop();
	road->refresh();
	const f32 before = road->getBoundingBox().MaxEdge.Z;

	// the last point's marker goes 40 pixels up the screen, +Z in the world
	MoveCmd cmd({spline->getNode(2)}, 400, 300, [road] { road->refresh(); });
	// From here on the test does not refresh the road itself, so the mesh can follow only through
	// the callback given to the command.
	drag(cmd, 400, 260);
	const f32 moved = 40 * TopDownScene::UnitsPerPixel;
	EXPECT_NEAR(spline->getPoint(1.f).Z, moved, 1e-3f) << "the spline took the marker's place";
	// Moving the last point bends the curve, so the outer edge need not shift by exactly the same
	// amount; after undo the old shape is back and the tolerance is tight again.
	EXPECT_NEAR(road->getBoundingBox().MaxEdge.Z, before + moved, 0.5f) << "and the mesh followed";
	cmd.undo();
	EXPECT_NEAR(spline->getPoint(1.f).Z, 0.f, 1e-4f);
	EXPECT_NEAR(road->getBoundingBox().MaxEdge.Z, before, 1e-3f);
}

TEST(MoveCmd, WithoutAnyMouseTravelNothingMoves)
{
	TopDownScene s;
	scene::ISceneNode* a = s.addCube(core::vector3df(1, 2, 3), 8193);
	MoveCmd cmd({a}, 123, 456);
	// No update() has run yet, so the shift must start out as zero for undo and redo to be
	// harmless.
	EXPECT_EQ(cmd.delta(), core::vector3df(0, 0, 0));
	cmd.undo();
	cmd.redo();
	EXPECT_EQ(a->getPosition(), core::vector3df(1, 2, 3));
}
