/*
 * Checks how ground is smoothed, flattened and fitted to a road, by reading vertex heights back on
 * the null device; nothing is drawn. A test sets up the ground, runs a TerrainShaper call and
 * compares the heights with values or bounds worked out in advance. Where undo is tested, a
 * HeightSetCmd is made before the change, handed over through the brush or as an argument, and
 * closed with finish() before undo() and redo() are called. Undo has to bring back the heights bit
 * for bit, so a snapshot from heights() is taken before the change.
 */
#include "terrain/TerrainShaper.h"

#include "roads/Road.h"
#include "roads/CatmullRom.h"
#include "terrain/HeightSetCmd.h"
#include "terrain/Terrain.h"
#include "NullDeviceTest.h"
#include "TerrainFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace irr;
using terrain_fixture::down;

namespace
{
class TerrainShaperTest : public NullDeviceTest
{
protected:
	//! A 50 x 50 grid over 50 x 50 units: one unit between vertices.
	Terrain* make(u32 n = 50)
	{
		// Size and vertex count are the same number, so a vertex's indices are also its world
		// position: vertex (25, 25) lies at x = 25, z = 25, and the last column of 50 at 49.
		Terrain* t = new Terrain(root(), scene(), 1, static_cast<f32>(n), static_cast<f32>(n), n, n);
		t->drop();
		return t;
	}

	static HeldBrush brush(f32 x, f32 z, f32 radius, f32 intensity, BrushEdge edge = BrushEdge::Flat)
	{
		HeldBrush b;
		b.ray = down(x, z);
		b.radius = radius;
		b.intensity = intensity;
		b.edge = edge;
		return b;
	}
	static std::vector<f32> heights(const Terrain* t)
	{
		std::vector<f32> h;
		for (u32 z = 0; z < t->getNZ(); ++z)
			for (u32 x = 0; x < t->getNX(); ++x)
				h.push_back(t->vertex(x, z).Pos.Y);
		return h;
	}
	static bool sameBits(const std::vector<f32>& a, const std::vector<f32>& b)
	{
		// Comparing bytes is stricter than comparing floats: 0 and -0 differ here, and a height
		// rebuilt by arithmetic with a rounding error fails. The size check keeps memcmp inside
		// both arrays.
		return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(f32)) == 0;
	}
};
} // namespace

TEST_F(TerrainShaperTest, SmoothingASpikeLowersItRaisesItsNeighboursAndKeepsTheLimits)
{
	// A flat edge at intensity 0.5 moves a vertex all the way to the mean of its four neighbours.
	// The spike's neighbours are 0, so it drops to 0; a neighbour sees 4, 0, 0, 0 and rises to 1.
	// Those means come from the heights before the stroke, or the results would depend on visiting
	// order. The limits then clamp them: 1 becomes 0.5 under the upper one, 0 and 1 become 2 over
	// the lower one.
	struct Case
	{
		const char* what;
		bool maxOn;
		f32 max;
		bool minOn;
		f32 min;
		f32 spike, neighbour;
	} cases[] = {
		{"no limits", false, 0.f, false, 0.f, 0.f, 1.f},
		{"upper limit", true, 0.5f, false, 0.f, 0.f, 0.5f},
		{"lower limit", false, 0.f, true, 2.f, 2.f, 2.f},
	};
	for (const Case& c : cases)
	{
		Terrain* t = make();
		t->vertex(25, 25).Pos.Y = 4.f;
		t->recalculateNormals();
		t->recalculateBoundingBox();
		const std::vector<f32> before = heights(t);
		HeldBrush b = brush(25.f, 25.f, 3.f, 0.5f);
		b.maxOn = c.maxOn;
		b.max = c.max;
		b.minOn = c.minOn;
		b.min = c.min;
		HeightSetCmd cmd(t);
		b.cmd = &cmd;
		TerrainShaper::smooth(*t, b, b);
		cmd.finish();
		EXPECT_FLOAT_EQ(t->vertex(25, 25).Pos.Y, c.spike) << c.what;
		EXPECT_FLOAT_EQ(t->vertex(24, 25).Pos.Y, c.neighbour) << c.what;
		EXPECT_FLOAT_EQ(t->vertex(25, 26).Pos.Y, c.neighbour) << c.what;
		EXPECT_FLOAT_EQ(t->vertex(40, 40).Pos.Y, 0.f) << c.what << ": outside the brush";
		EXPECT_LE(t->getBoundingBox().MaxEdge.Y, 4.f);
		// Two cells from the spike, this normal was straight up before the stroke; it tilts
		// because heights beside it have changed.
		EXPECT_FALSE(t->vertex(23, 25).Normal.equals(core::vector3df(0, 1, 0))) << "the slopes' normals follow";
		cmd.undo();
		EXPECT_TRUE(sameBits(heights(t), before)) << c.what;
		EXPECT_FLOAT_EQ(t->getBoundingBox().MaxEdge.Y, 4.f);
		cmd.redo();
		EXPECT_FLOAT_EQ(t->vertex(25, 25).Pos.Y, c.spike) << c.what;
		t->remove();
	}
}

TEST_F(TerrainShaperTest, FlatteningASlopeGivesTheStartHeightInTheMiddle)
{
	Terrain* t = make();
	for (u32 z = 0; z < 50; ++z)
		for (u32 x = 0; x < 50; ++x)
			t->vertex(x, z).Pos.Y = 0.3f * static_cast<f32>(x) + 0.01f * static_cast<f32>(x * z % 7);
	const std::vector<f32> before = heights(t);
	f32 start = 0.f;
	ASSERT_TRUE(TerrainShaper::heightUnder(*t, down(25.f, 25.f), start));
	EXPECT_FLOAT_EQ(start, t->vertex(25, 25).Pos.Y);

	// the stroke keeps its start height while the brush moves on; at full intensity
	// with a flat edge every vertex under the brush takes it
	HeldBrush b = brush(25.f, 25.f, 4.f, 0.5f);
	HeightSetCmd cmd(t);
	b.cmd = &cmd;
	TerrainShaper::flatten(*t, b, b, start);
	b.ray = down(26.f, 25.f);
	TerrainShaper::flatten(*t, b, b, start);
	cmd.finish();
	// Radius 4 covers vertices less than 4 units away: columns 22 to 28 from the first centre, 23
	// to 29 from the second.
	for (u32 x = 22; x <= 29; ++x)
		EXPECT_FLOAT_EQ(t->vertex(x, 25).Pos.Y, start) << x;
	EXPECT_FLOAT_EQ(t->vertex(10, 10).Pos.Y, before[10 + 50 * 10]);

	// with the square-root edge the middle takes it and the rim moves only part of the way
	Terrain* soft = make();
	for (u32 z = 0; z < 50; ++z)
		for (u32 x = 0; x < 50; ++x)
			soft->vertex(x, z).Pos.Y = 0.3f * static_cast<f32>(x);
	HeldBrush s3 = brush(25.f, 25.f, 4.f, 0.5f, BrushEdge::Round);
	TerrainShaper::flatten(*soft, s3, s3, 7.5f);
	EXPECT_FLOAT_EQ(soft->vertex(25, 25).Pos.Y, 7.5f);
	const f32 rim = soft->vertex(22, 25).Pos.Y;
	EXPECT_GT(rim, 0.3f * 22.f);
	EXPECT_LT(rim, 7.5f);

	// a weak brush moves only part of the way
	Terrain* weak = make();
	weak->vertex(25, 25).Pos.Y = 2.f;
	HeldBrush w = brush(25.f, 25.f, 2.f, 0.1f);
	TerrainShaper::flatten(*weak, w, w, 0.f);
	// The share moved is twice the intensity here: 0.1 gives 0.2, so 2 drops to 1.6, while 0.5 is
	// enough to reach the target.
	EXPECT_NEAR(weak->vertex(25, 25).Pos.Y, 2.f * (1.f - 0.2f), 1e-5f);

	// Columns 23 to 28 of this row lay under both passes; undo has to return them to the height
	// before the first one.
	cmd.undo();
	EXPECT_TRUE(sameBits(heights(t), before));
}

TEST_F(TerrainShaperTest, SmoothingAndFlatteningFollowTheBrushsEdgeProfile)
{
	// a vertex 2 units from the centre of a radius-4 brush of intensity 0.5 is halfway to
	// the rim: the flat edge moves it all the way, the linear one half, the round one sqrt(0.5)
	const struct
	{
		BrushEdge edge;
		f32 share;
	} cases[] = {{BrushEdge::Flat, 1.f}, {BrushEdge::Linear, 0.5f}, {BrushEdge::Round, std::sqrt(0.5f)}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(static_cast<int>(c.edge));
		Terrain* flat = make();
		HeldBrush b = brush(25.f, 25.f, 4.f, 0.5f, c.edge);
		// Starting at 0 with target 1, the height reached is the share itself.
		TerrainShaper::flatten(*flat, b, b, 1.f);
		EXPECT_FLOAT_EQ(flat->vertex(27, 25).Pos.Y, c.share);
		EXPECT_FLOAT_EQ(flat->vertex(25, 27).Pos.Y, c.share);
		flat->remove();

		// a lone bump among flat neighbours is pulled towards their mean, 0
		Terrain* bump = make();
		bump->vertex(27, 25).Pos.Y = 1.f;
		TerrainShaper::smooth(*bump, b, b);
		EXPECT_NEAR(bump->vertex(27, 25).Pos.Y, 1.f - c.share, 1e-6f);
		bump->remove();
	}
}

TEST_F(TerrainShaperTest, FlatteningKeepsTheHeightLimits)
{
	const struct
	{
		const char* what;
		bool maxOn, minOn;
		f32 target, expected;
	} cases[] = {
		{"above the ticked Max", true, false, 5.f, 2.f},
		{"below the ticked Min", false, true, -5.f, -1.f},
		{"limits not ticked", false, false, 5.f, 5.f},
	};
	for (const auto& c : cases)
	{
		Terrain* t = make();
		HeldBrush b = brush(25.f, 25.f, 3.f, 0.5f);
		b.maxOn = c.maxOn;
		// Both values are set in all three cases, so the last one shows that a limit without its
		// tick is ignored.
		b.max = 2.f;
		b.minOn = c.minOn;
		b.min = -1.f;
		TerrainShaper::flatten(*t, b, b, c.target);
		EXPECT_FLOAT_EQ(t->vertex(25, 25).Pos.Y, c.expected) << c.what;
		EXPECT_FLOAT_EQ(t->vertex(26, 26).Pos.Y, c.expected) << c.what;
		t->remove();
	}
}

TEST_F(TerrainShaperTest, NoBrushMovesTheOuterRing)
{
	const BrushMode modes[] = {BrushMode::Height, BrushMode::Smooth, BrushMode::Flatten};
	// the middle of each side, on and just inside it, and both corners
	const core::vector2df centres[] = {{25.f, 0.f}, {25.f, 49.f}, {0.f, 25.f}, {49.f, 25.f}, {25.f, 0.6f},
		{0.f, 0.f}, {49.f, 49.f}, {48.6f, 48.6f}};
	// (25, 0.6) snaps to row 1 while (48.6, 48.6) snaps to the corner (49, 49), so picks land both
	// on the ring and just inside it.
	for (BrushMode mode : modes)
		for (const core::vector2df& c : centres)
		{
			SCOPED_TRACE(::testing::Message() << static_cast<int>(mode) << " at " << c.X << "," << c.Y);
			Terrain* t = make();
			// ground that slopes up to the ring, so that smoothing has somewhere to pull
			for (u32 z = 1; z + 1 < 50; ++z)
				for (u32 x = 1; x + 1 < 50; ++x)
					t->vertex(x, z).Pos.Y = 2.f + 0.1f * static_cast<f32>((x * 7 + z * 3) % 11);
			HeldBrush b = brush(c.X, c.Y, 6.f, 1.f);
			b.mode = mode;
			// Five passes let a small leak onto the ring build up; the ring was created at 0 and
			// is compared exactly.
			for (int i = 0; i < 5; ++i)
			{
				if (mode == BrushMode::Smooth)
					TerrainShaper::smooth(*t, b, b);
				else if (mode == BrushMode::Flatten)
					TerrainShaper::flatten(*t, b, b, 9.f);
				else
					t->modify(b, b);
			}
			for (u32 i = 0; i < 50; ++i)
			{
				ASSERT_EQ(t->vertex(i, 0).Pos.Y, 0.f) << i;
				ASSERT_EQ(t->vertex(i, 49).Pos.Y, 0.f) << i;
				ASSERT_EQ(t->vertex(0, i).Pos.Y, 0.f) << i;
				ASSERT_EQ(t->vertex(49, i).Pos.Y, 0.f) << i;
			}
			t->remove();
		}
}

namespace
{
//! A flat slab of road: the top at y = top over [x0, x1] x [z0, z1], facing up, and
//! the underside one unit lower, facing down.
scene::SMeshBuffer* slab(f32 x0, f32 x1, f32 z0, f32 z1, f32 top)
{
	// The caller owns the buffer and has to drop it.
	scene::SMeshBuffer* b = new scene::SMeshBuffer();
	const f32 ys[2] = {top, top - 1.f};
	for (int face = 0; face < 2; ++face)
	{
		const f32 y = ys[face], ny = face == 0 ? 1.f : -1.f;
		// Indices count from the start of the buffer, so the underside's quad is shifted by the 4
		// vertices already there: 0, 1, 2 becomes 4, 5, 6.
		const u16 base = static_cast<u16>(b->Vertices.size());
		const f32 corners[4][2] = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
		for (const auto& c : corners)
			b->Vertices.push_back(video::S3DVertex(c[0], y, c[1], 0, ny, 0, video::SColor(255, 255, 255, 255), 0, 0));
		const u16 quad[6] = {0, 1, 2, 0, 2, 3};
		for (u16 i : quad)
			b->Indices.push_back(static_cast<u16>(base + i));
	}
	b->recalculateBoundingBox();
	return b;
}
} // namespace

TEST_F(TerrainShaperTest, FittingPutsTheGroundJustUnderTheRoadAndBlendsOnlyWithinTheMargin)
{
	Terrain* t = make();
	// a hill across the road's path, and a dip beside it
	for (u32 z = 0; z < 50; ++z)
		for (u32 x = 0; x < 50; ++x)
		{
			const f32 dz = static_cast<f32>(z) - 20.f;
			t->vertex(x, z).Pos.Y = 5.f * std::exp(-dz * dz / 60.f) - (x > 35 ? 1.f : 0.f);
		}
	t->recalculateNormals();
	const std::vector<f32> before = heights(t);
	scene::SMeshBuffer* road = slab(10.f, 20.f, 5.f, 45.f, 2.f);
	const f32 margin = TerrainShaper::marginFor(*t, 10.f);
	EXPECT_FLOAT_EQ(margin, 10.f);
	EXPECT_FLOAT_EQ(TerrainShaper::marginFor(*t, 0.5f), 2.f) << "never less than two cells";

	HeightSetCmd cmd(t);
	const u32 under = TerrainShaper::fitToRoad(*t, *road, 4.f, &cmd);
	cmd.finish();
	// 11 columns (10 to 20) by 41 rows (5 to 45): vertices exactly on the road's edge count as
	// under it.
	EXPECT_EQ(under, 11u * 41u);
	for (u32 z = 1; z < 49; ++z)
		for (u32 x = 1; x < 49; ++x)
		{
			const f32 y = t->vertex(x, z).Pos.Y, was = before[x + 50 * z];
			const f32 dx = x < 10 ? 10.f - x : x > 20 ? x - 20.f : 0.f;
			const f32 dz = z < 5 ? 5.f - z : z > 45 ? z - 45.f : 0.f;
			// Distance to the slab's rectangle, 0 under it. The 1.4 below takes in direct
			// neighbours at distance 1 but leaves out the corner diagonals at 1.414; the extra 1.5
			// past the margin leaves over a cell of slack.
			const f32 away = std::sqrt(dx * dx + dz * dz);
			if (away == 0.f)
			{
				EXPECT_LE(y, 2.f) << x << "," << z << ": under the road, never above its surface";
				EXPECT_NEAR(y, 2.f - TerrainShaper::RoadClearance, 1e-5f) << x << "," << z;
			}
			else if (away < 1.4f)
				EXPECT_NEAR(y, 2.f - TerrainShaper::RoadClearance, 1e-5f) << x << "," << z << ": the edge's cell";
			else if (away > 4.f + 1.5f)
				EXPECT_EQ(y, was) << x << "," << z << ": beyond the margin, untouched";
			else
			{
				// 1.95 is the slab's top less the clearance. A blend may leave a vertex where it
				// was or bring it closer, not push it away.
				EXPECT_LE(std::fabs(y - 1.95f), std::fabs(was - 1.95f) + 1e-5f) << x << "," << z << ": blended";
			}
		}
	EXPECT_EQ(t->vertex(0, 20).Pos.Y, before[50 * 20]) << "the outer ring stays";
	f32 highest = -1e9f;
	for (f32 h : heights(t))
		highest = core::max_(highest, h);
	EXPECT_FLOAT_EQ(t->getBoundingBox().MaxEdge.Y, highest) << "the box follows the changed ground";

	cmd.undo();
	EXPECT_TRUE(sameBits(heights(t), before)) << "undo restores every height bit for bit";
	cmd.redo();
	EXPECT_NEAR(t->vertex(15, 20).Pos.Y, 1.95f, 1e-5f);
	road->drop();
}

TEST_F(TerrainShaperTest, FittingFollowsARealRoadsSurfaceAndIgnoresItsUnderside)
{
	Terrain* t = make(100);
	// Alternating 3 and -3 puts vertices above and below the road, so the fit has to lower some
	// and raise others.
	for (u32 z = 0; z < 100; ++z)
		for (u32 x = 0; x < 100; ++x)
			t->vertex(x, z).Pos.Y = (x + z) % 2 ? 3.f : -3.f;
	CatmullRom* spline = new CatmullRom(root(), scene(), 0);
	spline->drop();
	for (u32 i = 0; i < 6; ++i)
		spline->addControlPoint(core::vector3df(15.f * i + 10.f, 1.f + 0.2f * i, 50.f + (i % 2) * 5.f),
			core::vector3df(0, 1, 0));
	Road* road = new Road(root(), scene(), 0, spline, "RoadMesh_1");
	road->drop();
	road->setWidth(8.f);
	road->setDetail(0.1f);

	const std::vector<f32> before = heights(t);
	HeightSetCmd cmd(t);
	scene::IMeshBuffer* mesh = road->getMeshBuffer();
	const u32 under = TerrainShaper::fitToRoad(*t, *mesh, TerrainShaper::marginFor(*t, 8.f), &cmd);
	cmd.finish();
	EXPECT_GT(under, 20u);
	// the road's top is its highest point: no changed vertex ends above it unless it
	// was there before and lies beyond the road, and the underside (one unit lower)
	// pulled nothing down to it
	f32 top = -1e9f, bottom = 1e9f;
	for (u32 i = 0; i < mesh->getVertexCount(); ++i)
	{
		top = core::max_(top, mesh->getPosition(i).Y);
		bottom = core::min_(bottom, mesh->getPosition(i).Y);
	}
	u32 changed = 0, atTheRoad = 0;
	for (u32 z = 1; z < 99; ++z)
		for (u32 x = 1; x < 99; ++x)
		{
			const f32 y = t->vertex(x, z).Pos.Y, was = before[x + 100 * z];
			if (y == was)
				continue;
			++changed;
			// The road's height varies along its length, so the test measures against the middle
			// between its highest and lowest points rather than an exact value.
			EXPECT_LE(std::fabs(y - (top + bottom) / 2.f), std::fabs(was - (top + bottom) / 2.f) + 1e-4f)
				<< x << "," << z << ": moved towards the road";
			// The half unit keeps out vertices drawn down to the lowest part of the underside.
			atTheRoad += y > bottom + 0.5f && y < top ? 1 : 0;
		}
	EXPECT_GT(changed, under);
	EXPECT_GE(atTheRoad, under) << "the vertices under the road lie between its top and underside";
	cmd.undo();
	EXPECT_TRUE(sameBits(heights(t), before));
	road->removeWithSpline();
}
