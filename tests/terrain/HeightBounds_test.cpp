// The terrain's bounding box through strokes, undo, redo, imported heights and
// loading, on the null device: after every step it must be the box a walk over
// every vertex gives.
//
// Why exact: framing the view (the F key, and the view a track opens with) sizes
// and centres the view on this box. A box that stays up at a peak that has since
// been lowered, or down in a dug pit since filled, frames empty air and puts the
// ground off-centre in a tilted view; a box too small cuts ground off the frame.
// So the box must shrink with the heights as well as grow, and the steps below
// lower the top and raise the bottom on purpose.
#include "commands/CmdHistory.h"
#include "images/PngImage.h"
#include "terrain/HeightImage.h"
#include "terrain/HeightModificationCmd.h"
#include "terrain/HeightSetCmd.h"
#include "terrain/Terrain.h"
#include "terrain/TerrainShaper.h"

#include "NullDeviceTest.h"
#include "TerrainFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace irr;
using terrain_fixture::down;

namespace
{
enum class Step
{
	Raise,
	Lower,
	//! pins a highest vertex (the first in row order) well down: where it stood at
	//! the top alone, the top comes down
	LowerTheHighest,
	//! pins one vertex a metre above the top
	RaisePastTheTop,
	Flatten,
	Smooth,
	Undo,
	Redo,
	//! interior heights from a small grey picture, between -0.5 and 0.75
	HeightsFromImage,
	//! the terrain saved and read back, the history gone with it
	SaveAndLoad,
	//! a record whose every height is far above the ground's usual range
	LoadHighGround,
};

struct Action
{
	Step step;
	//! where the brush starts, in grid units (one cell is one unit)
	f32 x = 18.f, z = 10.f;
};

const char* name(Step s)
{
	switch (s)
	{
	case Step::Raise: return "raise";
	case Step::Lower: return "lower";
	case Step::LowerTheHighest: return "lower the highest";
	case Step::RaisePastTheTop: return "raise past the top";
	case Step::Flatten: return "flatten";
	case Step::Smooth: return "smooth";
	case Step::Undo: return "undo";
	case Step::Redo: return "redo";
	case Step::HeightsFromImage: return "heights from an image";
	case Step::SaveAndLoad: return "save and load";
	case Step::LoadHighGround: return "load high ground";
	}
	return "?";
}

//! 37 x 21 vertices a unit apart: tiles of 16 leave part-tiles on both sides, and
//! the brushes below start on and across their borders.
const u32 NX = 37, NZ = 21;

class HeightBoundsTest : public NullDeviceTest
{
protected:
	HeightBoundsTest()
	{
		terrain_fixture::makeTextures(device(), dir);
		terrain = new Terrain(root(), scene(), 1, f32(NX), f32(NZ), NX, NZ);
		terrain->drop();
	}

	void run(const Action& a)
	{
		switch (a.step)
		{
		case Step::Raise:
		case Step::Lower: heightStroke(brush(a, 2.5f, 0.6f), a.step == Step::Raise); break;
		case Step::LowerTheHighest: lowerTheHighest(); break;
		case Step::RaisePastTheTop: raisePastTheTop(a); break;
		case Step::Flatten:
		case Step::Smooth: shapeStroke(brush(a, 3.f, 0.5f), a.step == Step::Smooth); break;
		case Step::Undo: history.undo(); break;
		case Step::Redo: history.redo(); break;
		case Step::HeightsFromImage: heightsFromImage(); break;
		case Step::SaveAndLoad: replaceWith(saved()); break;
		case Step::LoadHighGround: replaceWith(terrain_fixture::record(f32(NX), f32(NZ), NX, NZ, 1024, 20000.f)); break;
		}
	}

	//! The box a walk over every vertex gives, computed here on its own.
	core::aabbox3df wholeGridBox() const
	{
		f32 low = terrain->vertex(0, 0).Pos.Y, high = low;
		for (u32 z = 0; z < NZ; ++z)
			for (u32 x = 0; x < NX; ++x)
			{
				low = std::min(low, terrain->vertex(x, z).Pos.Y);
				high = std::max(high, terrain->vertex(x, z).Pos.Y);
			}
		return core::aabbox3df(0.f, low, 0.f, f32(NX), high, f32(NZ));
	}

	static HeldBrush brush(const Action& a, f32 radius, f32 intensity)
	{
		HeldBrush b;
		b.edge = BrushEdge::Round;
		b.radius = radius;
		b.intensity = intensity;
		b.ray = down(a.x, a.z);
		return b;
	}

	//! Three applications moving a cell along X from where the brush is, as a short drag makes them.
	template <class Apply> static void drag(HeldBrush& b, Apply apply)
	{
		const f32 x = b.ray.start.X, z = b.ray.start.Z;
		for (int i = 0; i < 3; ++i)
		{
			b.ray = down(x + f32(i), z);
			apply();
		}
	}

	void heightStroke(HeldBrush b, bool raise)
	{
		auto cmd = std::make_unique<HeightModificationCmd>(terrain, NX, NZ);
		b.cmd = cmd.get();
		b.raise = raise;
		drag(b, [&] { terrain->modify(b, b); });
		cmd->finish();
		history.push(std::move(cmd));
	}

	void shapeStroke(HeldBrush b, bool smooth)
	{
		auto cmd = std::make_unique<HeightSetCmd>(terrain);
		b.cmd = cmd.get();
		f32 level = 0.f;
		ASSERT_TRUE(TerrainShaper::heightUnder(*terrain, b.ray, level));
		drag(b, [&] {
			if (smooth)
				TerrainShaper::smooth(*terrain, b, b);
			else
				TerrainShaper::flatten(*terrain, b, b, level);
		});
		cmd->finish();
		history.push(std::move(cmd));
	}

	//! A flat brush too small to reach a neighbour moves one vertex by `by`.
	void pin(u32 x, u32 z, f32 by)
	{
		HeldBrush b;
		b.edge = BrushEdge::Flat;
		b.radius = 0.5f;
		b.intensity = std::abs(by);
		b.raise = by > 0.f;
		b.ray = down(f32(x), f32(z));
		auto cmd = std::make_unique<HeightModificationCmd>(terrain, NX, NZ);
		b.cmd = cmd.get();
		terrain->modify(b, b);
		cmd->finish();
		history.push(std::move(cmd));
	}

	void lowerTheHighest()
	{
		const f32 top = wholeGridBox().MaxEdge.Y;
		for (u32 z = 0; z < NZ; ++z)
			for (u32 x = 0; x < NX; ++x)
				if (terrain->vertex(x, z).Pos.Y == top)
					return pin(x, z, -3.f);
	}

	void raisePastTheTop(const Action& a)
	{
		const u32 x = u32(a.x), z = u32(a.z);
		pin(x, z, wholeGridBox().MaxEdge.Y + 1.f - terrain->vertex(x, z).Pos.Y);
	}

	void heightsFromImage()
	{
		PngImage image = PngImage::makeGrey16(3, 3);
		const u16 greys[9] = {0, 65535, 9000, 30000, 2000, 65535, 12000, 0, 40000};
		std::copy(greys, greys + 9, image.grey.begin());
		std::unique_ptr<HeightSetCmd> cmd = HeightImage::importHeights(*terrain, image, -0.5f, 0.75f);
		ASSERT_NE(cmd, nullptr);
		history.push(std::move(cmd));
	}

	std::string saved()
	{
		std::vector<char> buffer(6 << 20);
		io::IWriteFile* file = files()->createMemoryWriteFile(buffer.data(), s32(buffer.size()), "mem");
		EXPECT_TRUE(terrain->save(file));
		const std::string bytes(buffer.data(), std::size_t(file->getPos()));
		file->drop();
		return bytes;
	}

	void replaceWith(std::string bytes)
	{
		history.clear();
		terrain->remove();
		io::IReadFile* file = files()->createMemoryReadFile(&bytes[0], s32(bytes.size()), "mem");
		terrain = new Terrain(root(), scene(), 1, file);
		file->drop();
		terrain->drop();
		ASSERT_TRUE(terrain->isValid());
	}

	TempDir dir;
	Terrain* terrain = nullptr;
	CmdHistory history;
};
} // namespace

TEST_F(HeightBoundsTest, TheBoxIsTheWholeGridsBoxAfterEveryStep)
{
	using S = Step;
	const struct
	{
		const char* what;
		std::vector<Action> steps;
	} sequences[] = {
		// the second hill's top stands alone; the vertices around it share the next height
		{"a hill, its top pinned down, then past the top and back",
			{{S::Raise}, {S::Raise, 30.f, 15.f}, {S::Raise, 30.f, 15.f}, {S::LowerTheHighest}, {S::LowerTheHighest},
				{S::RaisePastTheTop, 5.f, 5.f}, {S::Undo}, {S::Redo}, {S::Undo}, {S::Undo}, {S::Undo}}},
		{"a pit dug and filled again", {{S::Lower, 15.f, 14.f}, {S::Raise, 15.f, 14.f}, {S::Undo}, {S::Redo}}},
		{"a hill across tile borders flattened to the ground and smoothed",
			{{S::Raise, 15.f, 15.f}, {S::Raise, 15.f, 15.f}, {S::Flatten, 2.f, 2.f}, {S::Flatten, 14.f, 15.f},
				{S::Smooth, 16.f, 16.f}, {S::Undo}, {S::Undo}, {S::Redo}}},
		{"a spike in the last part-tile smoothed away",
			{{S::RaisePastTheTop, 34.f, 18.f}, {S::Smooth, 34.f, 18.f}, {S::Smooth, 34.f, 18.f}, {S::Undo},
				{S::Redo}}},
		{"heights from an image over a tall hill, undone and redone",
			{{S::Raise, 8.f, 8.f}, {S::RaisePastTheTop, 8.f, 8.f}, {S::HeightsFromImage}, {S::Undo}, {S::Redo},
				{S::Lower, 20.f, 4.f}}},
		{"sculpted ground saved and loaded, then worked on",
			{{S::Raise}, {S::Lower, 30.f, 5.f}, {S::SaveAndLoad}, {S::LowerTheHighest}, {S::Smooth, 30.f, 5.f}}},
		{"high ground loaded, then lowered", {{S::LoadHighGround}, {S::Lower, 20.f, 10.f}, {S::Undo}}},
	};
	for (const auto& sequence : sequences)
	{
		SCOPED_TRACE(sequence.what);
		history.clear();
		terrain->remove();
		terrain = new Terrain(root(), scene(), 1, f32(NX), f32(NZ), NX, NZ);
		terrain->drop();
		for (std::size_t i = 0; i < sequence.steps.size(); ++i)
		{
			SCOPED_TRACE(testing::Message() << "step " << i + 1 << ", " << name(sequence.steps[i].step));
			run(sequence.steps[i]);
			ASSERT_FALSE(HasFatalFailure());
			const core::aabbox3df expected = wholeGridBox();
			EXPECT_EQ(terrain->getBoundingBox().MinEdge, expected.MinEdge);
			EXPECT_EQ(terrain->getBoundingBox().MaxEdge, expected.MaxEdge);
		}
	}
}
