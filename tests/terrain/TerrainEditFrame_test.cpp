// The 3D view's terrain state: strokes, their cadence and their way into the history.
#include "commands/CmdHistory.h"
#include "base/KeyState.h"
#include "base/MouseState.h"
#include "terrain/Terrain.h"
#include "terrain/TerrainEditFrame.h"
#include "terrain/Brush.h"

#include "NullDeviceTest.h"
#include "TerrainFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace irr;
using terrain_fixture::down;

namespace
{
// Drives the terrain editing state frame by frame with hand-set mouse and key flags, then checks
// the heights, the splat pixels and the undo history. A test sets up the brush, calls press or
// release, and then step, which hands the frame a ray straight down at (10, 10) and the
// milliseconds passed. The frame works on the fixture's own brush and history, so a setting
// changed after construction still reaches it. A stroke enters the history when it ends, not while
// it runs.
class FrameTest : public NullDeviceTest
{
protected:
	FrameTest()
	{
		terrain = new Terrain(root(), scene(), 1, 50.f, 50.f, 100, 100);
		// The scene root holds its own reference, so the pointer stays usable while the node is in
		// the scene.
		terrain->drop();
		brush.edge = BrushEdge::Flat;
		brush.radius = 1.f;
		brush.intensity = 0.25f;
		mouse.inView = true;
	}
	~FrameTest() override
	{
		// Runs before the members and the base fixture are torn down, so a test that ends in
		// mid-stroke leaves no stroke or command behind.
		frame.discardStroke();
		history.clear();
	}

	// A press is two signals: a flag for the moment and a state that lasts until release. The held
	// state alone starts no stroke.
	void press(bool left)
	{
		(left ? mouse.leftPressed : mouse.rightPressed) = true;
		(left ? mouse.leftHeld : mouse.rightHeld) = true;
	}
	void release(bool left)
	{
		(left ? mouse.leftReleased : mouse.rightReleased) = true;
		(left ? mouse.leftHeld : mouse.rightHeld) = false;
	}
	void step(u32 ms = 20) { frame.run(*terrain, mouse, keys, down(10.f, 10.f), ms); }
	// Vertices are 50 / 100 = 0.5 apart, so vertex 20 lies at 10, right under the ray of step.
	f32 centre() const { return terrain->vertex(20, 20).Pos.Y; }

	Terrain* terrain = nullptr;
	Brush brush;
	MouseState mouse;
	KeyState keys;
	CmdHistory history;
	// Declared after the brush and the history it is given, so both are built before it and
	// destroyed after it.
	TerrainEditFrame frame{brush, history};
};
} // namespace

TEST_F(FrameTest, HeldStrokeAppliesOnTheFirstFrameAndThenEveryThird)
{
	press(true);
	std::vector<int> applied;
	f32 last = centre();
	for (int i = 1; i <= 10; ++i)
	{
		step(20);
		if (centre() != last)
			applied.push_back(i);
		last = centre();
	}
	// At 20 ms a frame, every third frame means one application per 60 ms.
	EXPECT_EQ(applied, (std::vector<int>{1, 4, 7, 10}));
	EXPECT_EQ(centre(), 4 * 0.25f);
	EXPECT_EQ(history.size(), 0u);
	EXPECT_TRUE(frame.isStrokeRunning());
	release(true);
	step(20);
	EXPECT_FALSE(frame.isStrokeRunning());
	EXPECT_EQ(frame.getTimer(), -1 - 20);
	EXPECT_EQ(frame.getStroke().cmd, nullptr);
	ASSERT_EQ(history.size(), 1u);
	history.undo();
	EXPECT_EQ(centre(), 0.f);
	history.redo();
	EXPECT_EQ(centre(), 1.f);
}

TEST_F(FrameTest, RightButtonLowersAndPaintingModesRecordPixels)
{
	press(false);
	step();
	EXPECT_EQ(centre(), -0.25f);
	EXPECT_FALSE(frame.getStroke().raise);
	release(false);
	step();
	ASSERT_EQ(history.size(), 1u);

	brush.mode = BrushMode::HardPaint;
	brush.color = 0x00FF0000;
	press(true);
	step();
	release(true);
	step();
	ASSERT_EQ(history.size(), 2u);
	u8* pixels = terrain->lockSplat(true);
	// 10 / 50 * 1024 = 204.8, cut to pixel 204 in both directions. Bytes run blue, green, red,
	// alpha, so + 2 is red.
	const u32 at = 4 * (1024 * 204 + 204);
	EXPECT_EQ(pixels[at + 2], 255);
	terrain->unlockSplat();
	history.undo();
	pixels = terrain->lockSplat(true);
	EXPECT_EQ(pixels[at + 2], 0);
	terrain->unlockSplat();
	EXPECT_EQ(centre(), -0.25f); // the painting stroke left the heights alone
}

TEST_F(FrameTest, NothingHappensWithSpaceHeldOrTheMouseOutsideTheView)
{
	keys.keySpace = true;
	press(true);
	step();
	EXPECT_FALSE(frame.isStrokeRunning());
	EXPECT_EQ(centre(), 0.f);
	keys.keySpace = false;

	mouse.inView = false;
	step();
	EXPECT_TRUE(mouse.leftPressed); // left for whoever looks at the mouse next
	EXPECT_FALSE(frame.isStrokeRunning());
	mouse.inView = true;
	// The single press above was not used up by the two blocked frames, so it starts the stroke
	// now.
	step();
	EXPECT_TRUE(frame.isStrokeRunning());
	EXPECT_EQ(centre(), 0.25f);
}

TEST_F(FrameTest, SecondPressOrLeavingTheStateKeepsTheStrokeUndoable)
{
	press(true);
	step();
	press(false); // both buttons: the second press starts a new stroke
	step(60);
	EXPECT_EQ(history.size(), 1u);
	EXPECT_EQ(centre(), 0.f); // lowered by the right button
	frame.endStroke();
	EXPECT_EQ(history.size(), 2u);
	history.undo();
	EXPECT_EQ(centre(), 0.25f);
	history.undo();
	EXPECT_EQ(centre(), 0.f);
}

TEST_F(FrameTest, HighlightFollowsTheMouseEveryFrame)
{
	step();
	ASSERT_EQ(terrain->getHighlightVertices().size(), 49u);
	// The highlight is a 7 by 7 patch, and index 24 = 3 * 7 + 3 is its middle, 0.2 above the flat
	// ground.
	EXPECT_EQ(terrain->getHighlightVertices()[24].Pos, core::vector3df(10.f, 0.2f, 10.f));
	EXPECT_EQ(frame.getStroke().ray.start, down(10.f, 10.f).start);
}

TEST_F(FrameTest, StrokeOnATerrainThatWentAwayIsDropped)
{
	press(true);
	step();
	ASSERT_TRUE(frame.isStrokeRunning());
	// another track's terrain arrives while the button is still held
	Terrain* next = new Terrain(root(), scene(), 1, 50.f, 50.f, 100, 100);
	next->drop();
	frame.run(*next, mouse, keys, down(10.f, 10.f), 20);
	EXPECT_FALSE(frame.isStrokeRunning());
	// The unfinished command belongs to the old terrain, so it is thrown away rather than filed.
	EXPECT_EQ(history.size(), 0u);
	EXPECT_EQ(frame.getStroke().cmd, nullptr);
	EXPECT_EQ(next->vertex(20, 20).Pos.Y, 0.f); // the held button starts nothing without a press
}

TEST_F(FrameTest, AFlatteningStrokeLevelsToItsStartAndUndoesInOneStep)
{
	// a slope rising along x; the stroke starts at (10, 10), where the ground is 2
	for (u32 z = 0; z < 100; ++z)
		for (u32 x = 0; x < 100; ++x)
			terrain->vertex(x, z).Pos.Y = 0.1f * static_cast<f32>(x);
	const f32 start = terrain->vertex(20, 20).Pos.Y;
	std::vector<f32> before;
	for (u32 x = 0; x < 100; ++x)
		before.push_back(terrain->vertex(x, 20).Pos.Y);
	brush.mode = BrushMode::Flatten;
	brush.intensity = 0.5f;
	brush.radius = 2.f;
	press(false); // either button flattens
	step();
	// dragged on up the slope, it still levels to the start height
	for (int i = 0; i < 4; ++i)
		frame.run(*terrain, mouse, keys, down(10.f + 0.5f * i, 10.f), 60);
	release(false);
	step();
	EXPECT_FALSE(frame.isStrokeRunning());
	// Vertices 22 and 24 lie at x = 11 and 12 and began at 2.2 and 2.4. The last ray, at x = 11.5,
	// has both within the radius of 2.
	EXPECT_FLOAT_EQ(terrain->vertex(22, 20).Pos.Y, start);
	EXPECT_FLOAT_EQ(terrain->vertex(24, 20).Pos.Y, start);
	EXPECT_EQ(history.size(), 1u);
	history.undo();
	// Compared exactly: undo has to put the old heights back, not work them out again.
	for (u32 x = 0; x < 100; ++x)
		EXPECT_EQ(terrain->vertex(x, 20).Pos.Y, before[x]) << x;
}

TEST_F(FrameTest, ASmoothingStrokeEvensASpike)
{
	terrain->vertex(20, 20).Pos.Y = 3.f;
	brush.mode = BrushMode::Smooth;
	brush.intensity = 0.5f;
	press(true);
	step();
	release(true);
	step();
	EXPECT_LT(terrain->vertex(20, 20).Pos.Y, 3.f);
	// The neighbour is 0.5 away, inside the radius of 1, so the spike spreads into it.
	EXPECT_GT(terrain->vertex(21, 20).Pos.Y, 0.f);
	ASSERT_EQ(history.size(), 1u);
	history.undo();
	EXPECT_EQ(terrain->vertex(20, 20).Pos.Y, 3.f);
	EXPECT_EQ(terrain->vertex(21, 20).Pos.Y, 0.f);
}
