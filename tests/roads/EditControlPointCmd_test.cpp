/*
 * Runs the commands that edit a road through an undo history: placing, inserting and deleting
 * control points, changing the outline, and adding and removing check lines. Commands reach the
 * history already applied, so a test carries out the change first and pushes afterwards; undo and
 * redo then move between the two states. Results are read from the spline, the marker nodes and
 * the vertex count of the road's mesh, which shows whether the road was rebuilt as well.
 */
#include "RoadScene.h"

#include "commands/CmdHistory.h"
#include "roads/AddCheckLineCmd.h"
#include "roads/RemoveCheckLineCmd.h"
#include "roads/CheckLineList.h"
#include "roads/ChangeCrossSectionCmd.h"
#include "roads/Road.h"
#include "roads/EditControlPointCmd.h"
#include "roads/CatmullRom.h"

#include <gtest/gtest.h>

#include <memory>

using namespace irr;
using core::vector3df;

namespace
{
// The road starts with no control points, so tests put in their own, either through commands or
// straight into the spline.
class RoadCmdTest : public ::testing::Test
{
protected:
	RoadCmdTest()
	{
		CatmullRom* spline = new CatmullRom(scene.root(), scene.scene(), 0);
		spline->drop();
		road = new Road(scene.root(), scene.scene(), 0, spline, "RoadMesh_1");
		road->drop();
	}
	//! Places a point the way the 3D view does: made, moved with the mouse, handed over.
	void place(const vector3df& at, bool insert = false)
	{
		auto cmd = std::make_unique<EditControlPointCmd>(road, insert, false);
		// The first update makes the point and the second must move that same point; otherwise
		// each placement would leave two.
		cmd->update(at + vector3df(0, 0, 3)); // a frame before the click
		cmd->update(at);
		history.push(std::move(cmd));
	}
	Spline* spline() const { return road->getSpline(); }
	vector3df pos(u32 i) const { return spline()->getControlPoint(i).pos; }

	// Declared before the history, so the commands are destroyed while the road and scene they
	// refer to still exist.
	RoadScene scene;
	Road* road = nullptr;
	CmdHistory history;
};
} // namespace

TEST_F(RoadCmdTest, UndoingAndRedoingPlacedPointsKeepsTheirOrder)
{
	place(vector3df(0, 0, 0));
	place(vector3df(10, 0, 0));
	place(vector3df(20, 0, 0));
	// Three points make two stretches of four steps, so 2 * 4 + 1 = 9 sections of 12 outline
	// points each.
	EXPECT_EQ(road->getMeshBuffer()->getVertexCount(), 9u * 12u);
	history.undo();
	history.undo();
	EXPECT_EQ(spline()->getPointCount(), 1u);
	history.redo();
	history.redo();
	ASSERT_EQ(spline()->getPointCount(), 3u);
	EXPECT_EQ(pos(0), vector3df(0, 0, 0));
	EXPECT_EQ(pos(1), vector3df(10, 0, 0));
	EXPECT_EQ(pos(2), vector3df(20, 0, 0));
	EXPECT_EQ(road->getMeshBuffer()->getVertexCount(), 9u * 12u);
}

TEST_F(RoadCmdTest, DeletingAPointAndUndoingRestoresIt)
{
	for (f32 x : {0.f, 10.f, 20.f, 30.f})
		place(vector3df(x, 0, 0));
	// Moving the marker nodes is how a user changes normal and width; the refresh below takes the
	// new values into the control point.
	spline()->getControlPoint(1).normalNode->setPosition(vector3df(0, 0, 1));
	spline()->getControlPoint(1).widthNode->setPosition(vector3df(2, 0, 0));
	road->refresh();
	// A copy, so the marker pointers and values stay at hand after the point has left the spline.
	const ControlPoint second = spline()->getControlPoint(1);

	auto del = std::make_unique<EditControlPointCmd>(road, true, true);
	// The index must be set before redo(), which does the deleting. Point 2 then moves down to
	// index 1.
	del->setIndex(1);
	del->redo();
	history.push(std::move(del));
	ASSERT_EQ(spline()->getPointCount(), 3u);
	EXPECT_EQ(pos(1), vector3df(20, 0, 0));
	// The marker is hidden and not destroyed, which lets undo bring back the very same node.
	EXPECT_FALSE(second.node->isVisible());

	history.undo();
	ASSERT_EQ(spline()->getPointCount(), 4u);
	const ControlPoint& back = spline()->getControlPoint(1);
	EXPECT_EQ(back.node, second.node);
	EXPECT_EQ(back.pos, vector3df(10, 0, 0));
	EXPECT_EQ(back.normal, vector3df(0, 0, 1));
	EXPECT_EQ(back.width, 2.f);
	EXPECT_TRUE(back.node->isVisible());
	EXPECT_TRUE(back.normalNode->isVisible());
	EXPECT_TRUE(back.widthNode->isVisible());
	history.redo();
	EXPECT_EQ(spline()->getPointCount(), 3u);
}

TEST_F(RoadCmdTest, InsertModeMovesThePendingPointToItsNearestPlace)
{
	for (f32 x : {0.f, 10.f, 20.f})
		place(vector3df(x, 0, 0));
	EditControlPointCmd cmd(road, true, false);
	// The index follows the nearest place: 0 before the first point, 1 between x = 0 and 10, and 3
	// past the end.
	cmd.update(vector3df(-1, 0, 0));
	EXPECT_EQ(cmd.getIndex(), 0);
	cmd.update(vector3df(9, 0, 1));
	EXPECT_EQ(cmd.getIndex(), 1);
	const ControlPoint moving = spline()->getControlPoint(1);
	// Compared after the next move to show that changing places neither adds markers nor leaves
	// old ones behind.
	const u32 children = spline()->getChildren().size();
	cmd.update(vector3df(21, 0, 0));
	EXPECT_EQ(cmd.getIndex(), 3);
	EXPECT_EQ(spline()->getPointCount(), 4u);
	EXPECT_EQ(spline()->getControlPoint(3).node, moving.node); // the same markers, moved
	EXPECT_EQ(moving.node->getPosition(), vector3df(21, 0, 0));
	EXPECT_EQ(spline()->getChildren().size(), children);
	EXPECT_EQ(pos(3), vector3df(21, 0, 0));
	EXPECT_EQ(pos(0), vector3df(0, 0, 0));
	// The command was not pushed, yet undoing it still removes the pending point.
	cmd.undo();
	EXPECT_EQ(spline()->getPointCount(), 3u);
}

TEST_F(RoadCmdTest, ACommandForAnExistingLastPointUndoesIt)
{
	for (f32 x : {0.f, 10.f})
		spline()->addControlPoint(vector3df(x, 0, 0), vector3df(0, 1, 0));
	// Without further arguments the command stands for the spline's last point, which is already
	// there, so no update() is needed.
	auto cmd = std::make_unique<EditControlPointCmd>(road);
	EXPECT_EQ(cmd->getIndex(), 1);
	EXPECT_TRUE(cmd->isPresent());
	history.push(std::move(cmd));
	history.undo();
	EXPECT_EQ(spline()->getPointCount(), 1u);
	history.redo();
	EXPECT_EQ(pos(1), vector3df(10, 0, 0));
}

TEST_F(RoadCmdTest, CrossSectionChangesUndoAtOnce)
{
	for (f32 x : {0.f, 10.f})
		place(vector3df(x, 0, 0));
	const core::array<core::vector2df> before = road->getCrossSection();
	const core::array<core::vector2df> after = Road::defaultCrossSection(16);
	// Applied by hand first; the command is only given the outlines before and after.
	road->setCrossSection(after);
	road->refresh();
	history.push(std::make_unique<ChangeCrossSectionCmd>(road, before, after));
	EXPECT_EQ(road->getMeshBuffer()->getVertexCount(), 5u * 16u);
	history.undo();
	EXPECT_EQ(road->getCrossSection().size(), 12u);
	EXPECT_EQ(road->getMeshBuffer()->getVertexCount(), 5u * 12u);
	history.redo();
	EXPECT_EQ(road->getMeshBuffer()->getVertexCount(), 5u * 16u);
}

TEST_F(RoadCmdTest, CheckLineCommandsUndoPlacementAndRemoval)
{
	CheckLineList list(scene.scene());
	list.startCheckLine();
	list.nextPoint();
	list.nextPoint();
	history.push(std::make_unique<AddCheckLineCmd>(&list));
	// A reference into the list, so the flags checked below are live. It depends on undone and
	// removed lines staying in the list with a flag set.
	const CheckLine& line = list.getLines().front();

	core::list<scene::ISceneNode*> both;
	both.push_back(line.p1);
	both.push_back(line.p2);
	history.push(std::make_unique<RemoveCheckLineCmd>(&list, both)); // applied when made
	EXPECT_TRUE(line.removed);
	EXPECT_TRUE(list.keptLines().empty());
	history.undo();
	EXPECT_FALSE(line.removed);
	EXPECT_TRUE(line.p1->isVisible());
	EXPECT_EQ(list.keptLines().size(), 1u);
	history.undo();
	EXPECT_FALSE(line.active);
	// The first redo brings the line back and the second removes it again, so it ends up both
	// active and removed.
	history.redo();
	history.redo();
	EXPECT_TRUE(line.active);
	EXPECT_TRUE(line.removed);
}

TEST_F(RoadCmdTest, AFullSplineTakesNoMorePoints)
{
	// Fills the spline directly to its limit, so the command under test is the first to be
	// refused.
	for (u32 i = 0; i < Spline::MaxStoredPoints; ++i)
		spline()->addControlPoint(vector3df(static_cast<f32>(i), 0, 0), vector3df(0, 1, 0));
	testing::internal::CaptureStderr();
	EditControlPointCmd cmd(road, false, false);
	cmd.update(vector3df(-5, 0, 0));
	cmd.update(vector3df(-6, 0, 0));
	EXPECT_NE(testing::internal::GetCapturedStderr().find("3000 control points"), std::string::npos);
	EXPECT_FALSE(cmd.isPresent());
	EXPECT_EQ(spline()->getPointCount(), Spline::MaxStoredPoints);
	cmd.undo(); // nothing of its own to take back
	EXPECT_EQ(spline()->getPointCount(), Spline::MaxStoredPoints);
	// nor to put back: redoing it must not make it stand for some other point
	scene::ISceneNode* first = spline()->getNode(0);
	cmd.redo();
	EXPECT_FALSE(cmd.isPresent());
	cmd.undo();
	EXPECT_EQ(spline()->getPointCount(), Spline::MaxStoredPoints);
	EXPECT_EQ(spline()->getNode(0), first);
	EXPECT_TRUE(first->isVisible());
}
