// The terrain's geometry and brush on the null device.
#include "terrain/HeightModificationCmd.h"
#include "terrain/Terrain.h"
#include "terrain/Brush.h"

#include "NullDeviceTest.h"
#include "TerrainFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace irr;
using terrain_fixture::down;

namespace
{
class TerrainTest : public NullDeviceTest
{
protected:
	Terrain* make(f32 size, u32 n)
	{
		Terrain* t = new Terrain(root(), scene(), 1, size, size, n, n);
		t->drop(); // the scene holds it
		return t;
	}

	static HeldBrush flatBrush(f32 radius, f32 intensity)
	{
		HeldBrush b;
		b.edge = BrushEdge::Flat;
		b.radius = radius;
		b.intensity = intensity;
		return b;
	}
};

bool onRing(const Terrain& t, u32 x, u32 z)
{
	return x == 0 || z == 0 || x == t.getNX() - 1 || z == t.getNZ() - 1;
}
} // namespace

TEST_F(TerrainTest, NewTrackSizesGiveTheirGrids)
{
	// size, vertices per side, cell
	const struct
	{
		f32 size;
		u32 n;
		f32 cell;
	} cases[] = {{50.f, 100, 0.5f}, {125.f, 200, 0.625f}, {250.f, 200, 1.25f}, {350.f, 200, 1.75f}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.size);
		Terrain* t = make(c.size, c.n);
		EXPECT_EQ(t->getVertexCount(), c.n * c.n);
		EXPECT_EQ(t->getIndices().size(), 6 * (c.n - 1) * (c.n - 1));
		EXPECT_FLOAT_EQ(t->vertex(1, 0).Pos.X, c.cell);
		EXPECT_FLOAT_EQ(t->vertex(c.n - 1, c.n - 1).Pos.X, c.cell * (c.n - 1));
		EXPECT_FLOAT_EQ(t->vertex(c.n - 1, c.n - 1).Pos.Z, c.cell * (c.n - 1));
		EXPECT_EQ(t->getBoundingBox().MinEdge, core::vector3df(0, 0, 0));
		EXPECT_EQ(t->getBoundingBox().MaxEdge, core::vector3df(c.size, 0, c.size));
		t->remove();
	}
	Terrain* small = make(50.f, 100);
	EXPECT_FLOAT_EQ(small->vertex(99, 99).Pos.X, 49.5f);
	EXPECT_FLOAT_EQ(small->vertex(3, 7).TCoords.X, 10.f * 3 / 100);
	EXPECT_FLOAT_EQ(small->vertex(3, 7).TCoords2.Y, 7.f / 100);
	// the first cell's two triangles
	const u32 first[6] = {100, 101, 1, 1, 0, 100};
	for (u32 i = 0; i < 6; ++i)
		EXPECT_EQ(small->getIndices()[i], first[i]);
}

TEST_F(TerrainTest, FlatNormalsPointUpInsideAndAreZeroOnTheRing)
{
	Terrain* t = make(50.f, 100);
	for (u32 z = 0; z < 100; ++z)
		for (u32 x = 0; x < 100; ++x)
		{
			const core::vector3df expected = onRing(*t, x, z) ? core::vector3df(0, 0, 0) : core::vector3df(0, 1, 0);
			ASSERT_EQ(t->vertex(x, z).Normal, expected) << x << "," << z;
		}
}

TEST_F(TerrainTest, PickingSnapsToTheNearestVertexWithTruncation)
{
	Terrain* t = make(50.f, 100); // cells of 0.5, last column at 49.5
	const struct
	{
		f32 x, z;
		bool hit;
		s32 ix, iz;
	} cases[] = {
		{25.1f, 25.3f, true, 50, 51},
		{49.5f + 0.24f, 10.f, true, 99, 20},  // under half a cell beyond the last column
		{49.5f + 0.26f, 10.f, false, 0, 0},   // over half a cell beyond
		{-0.74f, 10.f, true, 0, 20},          // truncation toward zero before column 0
		{-0.76f, 10.f, false, 0, 0},          // one and a half cells before column 0
		{10.f, -0.74f, true, 20, 0},
		{10.f, 49.76f, false, 0, 0},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(::testing::Message() << c.x << "," << c.z);
		const Terrain::Pick p = t->intersect(down(c.x, c.z));
		EXPECT_EQ(p.hit, c.hit);
		if (c.hit)
		{
			EXPECT_EQ(p.ix, c.ix);
			EXPECT_EQ(p.iz, c.iz);
			EXPECT_FLOAT_EQ(p.x, 0.5f * c.ix);
			EXPECT_FLOAT_EQ(p.z, 0.5f * c.iz);
		}
		else
		{
			EXPECT_NEAR(p.x, c.x, 1e-4);
			EXPECT_NEAR(p.z, c.z, 1e-4);
		}
	}
	// the line is used whole: a ray pointing away from the ground still finds its crossing
	const Terrain::Pick up = t->intersect(core::line3df(10.f, 5.f, 10.f, 10.f, 6.f, 10.f));
	EXPECT_TRUE(up.hit);
	EXPECT_EQ(up.ix, 20);
	// an oblique ray: from (0, 10, 0) through (10, 0, 5)
	const Terrain::Pick oblique = t->intersect(core::line3df(0.f, 10.f, 0.f, 20.f, -10.f, 10.f));
	EXPECT_TRUE(oblique.hit);
	EXPECT_EQ(oblique.ix, 20);
	EXPECT_EQ(oblique.iz, 10);
	// parallel to the ground, or no direction at all
	EXPECT_FALSE(t->intersect(core::line3df(10.f, 1.f, 10.f, 20.f, 1.f, 10.f)).hit);
	EXPECT_FALSE(t->intersect(core::line3df(10.f, 1.f, 10.f, 10.f, 1.f, 10.f)).hit);
	// the node's position moves the grid
	t->setPosition(core::vector3df(5.f, 0.f, 0.f));
	EXPECT_EQ(t->intersect(down(15.f, 10.f)).ix, 20);
}

TEST_F(TerrainTest, FlatBrushRaisesExactlyTheInteriorVerticesWithinItsRadius)
{
	// centres: the middle, a corner, beyond the last column's half cell, an edge
	const core::vector2df centres[] = {{25.f, 25.f}, {0.f, 0.f}, {49.5f, 10.f}, {20.f, 0.5f}};
	for (const core::vector2df& c : centres)
	{
		SCOPED_TRACE(::testing::Message() << c.X << "," << c.Y);
		Terrain* t = make(50.f, 100);
		HeldBrush b = flatBrush(1.f, 0.1f);
		b.ray = down(c.X, c.Y);
		const Terrain::Pick pick = t->intersect(b.ray);
		ASSERT_TRUE(pick.hit);
		t->modify(b, b);
		int raised = 0;
		for (u32 z = 0; z < 100; ++z)
			for (u32 x = 0; x < 100; ++x)
			{
				const core::vector3df& p = t->vertex(x, z).Pos;
				const f32 dx = p.X - pick.x, dz = p.Z - pick.z;
				const bool inBrush = !onRing(*t, x, z) && std::sqrt(dx * dx + dz * dz) < 1.f;
				ASSERT_EQ(p.Y, inBrush ? 0.1f : 0.f) << x << "," << z;
				raised += inBrush;
			}
		if (c.X == 25.f)
		{
			EXPECT_EQ(raised, 9);
		} // the 3 x 3 square: the vertices two cells out lie at distance 1, not under it
		t->remove();
	}
}

TEST_F(TerrainTest, ProfilesScaleTheChangeByTheDistance)
{
	Terrain* t = make(50.f, 100);
	const struct
	{
		BrushEdge edge;
		f32 atCentre, atHalfCell;
	} cases[] = {{BrushEdge::Flat, 0.4f, 0.4f}, {BrushEdge::Linear, 0.4f, 0.2f},
		{BrushEdge::Round, std::sqrt(0.4f), std::sqrt(0.2f)}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(static_cast<int>(c.edge));
		HeldBrush b = flatBrush(1.f, 0.4f);
		b.edge = c.edge;
		b.ray = down(10.f, 10.f);
		t->modify(b, b);
		EXPECT_FLOAT_EQ(t->vertex(20, 20).Pos.Y, c.atCentre);
		EXPECT_FLOAT_EQ(t->vertex(21, 20).Pos.Y, c.atHalfCell);
		b.raise = false;
		t->modify(b, b);
		EXPECT_NEAR(t->vertex(20, 20).Pos.Y, 0.f, 1e-6);
		EXPECT_EQ(b.intensity, 0.4f); // lowering hands the panel's value back unchanged
	}
}

TEST_F(TerrainTest, HeightLimitsClampBothWays)
{
	Terrain* t = make(50.f, 100);
	HeldBrush b = flatBrush(1.f, 0.7f);
	b.ray = down(10.f, 10.f);
	b.maxOn = true;
	b.max = 3.f;
	for (int i = 0; i < 10; ++i)
		t->modify(b, b);
	EXPECT_EQ(t->vertex(20, 20).Pos.Y, 3.f);
	EXPECT_EQ(t->getBoundingBox().MaxEdge.Y, 3.f);
	// a vertex above the limit is pulled down to it by a stroke in either direction
	t->vertex(20, 20).Pos.Y = 5.f;
	b.raise = false;
	b.intensity = 0.1f;
	t->modify(b, b);
	EXPECT_EQ(t->vertex(20, 20).Pos.Y, 3.f);
	EXPECT_EQ(b.intensity, 0.1f);
	b.maxOn = false;
	b.minOn = true;
	b.min = -0.5f;
	for (int i = 0; i < 50; ++i)
		t->modify(b, b);
	EXPECT_EQ(t->vertex(20, 20).Pos.Y, -0.5f);
	EXPECT_EQ(t->getBoundingBox().MinEdge.Y, -0.5f);
}

TEST_F(TerrainTest, LocalNormalsMatchAWholeGridRecompute)
{
	Terrain* local = make(50.f, 100);
	Terrain* whole = make(50.f, 100);
	std::mt19937 random(7);
	std::uniform_real_distribution<f32> where(-1.f, 51.f), radius(0.3f, 6.f);
	for (int i = 0; i < 60; ++i)
	{
		HeldBrush b;
		const BrushEdge edges[3] = {BrushEdge::Flat, BrushEdge::Linear, BrushEdge::Round};
		b.edge = edges[i % 3];
		b.radius = radius(random);
		b.intensity = 0.3f;
		b.raise = i % 4 != 0;
		b.ray = down(where(random), where(random));
		local->modify(b, b);
		whole->modify(b, b);
		whole->recalculateNormals();
	}
	for (u32 i = 0; i < 100 * 100; ++i)
	{
		const video::S3DVertex2TCoords& a = local->vertex(i % 100, i / 100);
		const video::S3DVertex2TCoords& w = whole->vertex(i % 100, i / 100);
		ASSERT_EQ(a.Pos, w.Pos) << i;
		ASSERT_EQ(a.Normal, w.Normal) << i;
	}
	EXPECT_GT(local->getBoundingBox().MaxEdge.Y, 0.f);
}

TEST_F(TerrainTest, HighlightCoversTheBrushSquare)
{
	Terrain* t = make(50.f, 100);
	t->vertex(20, 20).Pos.Y = 1.f;
	HeldBrush b = flatBrush(1.f, 0.1f);
	b.ray = down(10.f, 10.f);
	t->updateHighlight(b, b.ray);
	// radius 1 on cells of 0.5: 3 cells each way, a 7 x 7 grid
	ASSERT_EQ(t->getHighlightVertices().size(), 49u);
	ASSERT_EQ(t->getHighlightIndices().size(), 6u * 36);
	const video::S3DVertex2TCoords& centre = t->getHighlightVertices()[24];
	EXPECT_EQ(centre.Pos, core::vector3df(10.f, 1.2f, 10.f));
	EXPECT_EQ(centre.Color, video::SColor(0xFFFF0000));
	// the square's corner lies outside the circle: transparent
	EXPECT_EQ(t->getHighlightVertices()[0].Color, video::SColor(0x00FF0000));
	EXPECT_EQ(t->getHighlightVertices()[0].Pos, core::vector3df(8.5f, 0.2f, 8.5f));

	// at the corner of the grid the cells off the interior lie flat at y = 0
	b.ray = down(0.f, 0.f);
	t->updateHighlight(b, b.ray);
	const video::S3DVertex2TCoords& off = t->getHighlightVertices()[0];
	EXPECT_EQ(off.Pos, core::vector3df(-1.5f, 0.f, -1.5f));
	EXPECT_EQ(off.Color, video::SColor(0x00FF0000));
	EXPECT_EQ(t->getHighlightVertices()[4 * 7 + 4].Color, video::SColor(0xFFFF0000)); // vertex (1, 1)

	// a miss leaves an empty (all-zero) highlight
	b.ray = down(80.f, 80.f);
	t->updateHighlight(b, b.ray);
	const core::array<video::S3DVertex2TCoords>& missed = t->getHighlightVertices();
	ASSERT_EQ(missed.size(), 49u);
	for (u32 i = 0; i < missed.size(); ++i)
	{
		EXPECT_EQ(missed[i].Pos, core::vector3df(0, 0, 0));
		EXPECT_EQ(missed[i].Color.color, 0u);
	}
}

TEST_F(TerrainTest, PlaceOnTerrainRestsOnTheHighestGroundUnderTheBox)
{
	Terrain* t = make(50.f, 100);
	const core::aabbox3df box(-1.f, -1.f, -1.f, 1.f, 1.f, 1.f);
	EXPECT_EQ(t->placeOnTerrain(box, down(10.1f, 10.2f)), core::vector3df(10.f, 1.f, 10.f));
	// a bump within the footprint (2 cells + 1 = 3 vertices each way) lifts it, one further away doesn't
	t->vertex(23, 20).Pos.Y = 2.f;
	t->vertex(24, 20).Pos.Y = 7.f;
	EXPECT_EQ(t->placeOnTerrain(box, down(10.f, 10.f)), core::vector3df(10.f, 3.f, 10.f));
	// a miss puts it on the plane point
	EXPECT_EQ(t->placeOnTerrain(box, down(70.f, 5.f)), core::vector3df(70.f, 0.f, 5.f));
	// a degenerate box at column 0 rests on the picked vertex rather than far below
	t->vertex(0, 20).Pos.Y = 0.5f;
	const core::aabbox3df empty(-5.f, 0.f, -5.f, -5.f, 0.f, -5.f);
	EXPECT_EQ(t->placeOnTerrain(empty, down(0.f, 10.f)).Y, 0.5f);
}

TEST_F(TerrainTest, HeightStrokeUndoesToTheHeightsBeforeIt)
{
	Terrain* t = make(50.f, 100);
	// raising and lowering by the same amount cancels out
	{
		HeightModificationCmd cmd(t, 100, 100);
		HeldBrush b = flatBrush(1.f, 0.25f);
		b.ray = down(10.f, 10.f);
		b.cmd = &cmd;
		t->modify(b, b);
		b.raise = false;
		t->modify(b, b);
		cmd.finish();
		EXPECT_TRUE(cmd.getChanges().empty());
	}
	// a stroke clamped at its limit: undo returns to the height before, not below it
	t->vertex(20, 20).Pos.Y = 2.9f;
	t->recalculateNormals();
	HeightModificationCmd cmd(t, 100, 100);
	HeldBrush b = flatBrush(1.f, 0.5f);
	b.ray = down(10.f, 10.f);
	b.maxOn = true;
	b.max = 3.f;
	b.cmd = &cmd;
	t->modify(b, b);
	t->modify(b, b);
	EXPECT_EQ(t->vertex(20, 20).Pos.Y, 3.f);
	cmd.finish();
	EXPECT_EQ(cmd.getChanges().size(), 9u);
	cmd.undo();
	EXPECT_NEAR(t->vertex(20, 20).Pos.Y, 2.9f, 1e-6);
	EXPECT_EQ(t->vertex(21, 20).Pos.Y, 0.f);
	EXPECT_EQ(t->getBoundingBox().MaxEdge.Y, t->vertex(20, 20).Pos.Y);
	cmd.redo();
	EXPECT_EQ(t->vertex(20, 20).Pos.Y, 3.f);
	EXPECT_EQ(t->vertex(21, 20).Pos.Y, 1.f);
}

TEST_F(TerrainTest, StrokeClampedAwayLeavesNoEntryButUndoStillRecomputesNormals)
{
	Terrain* t = make(50.f, 100);
	HeldBrush b = flatBrush(1.f, 0.5f);
	b.ray = down(10.f, 10.f);
	b.maxOn = true;
	b.max = 0.f;
	HeightModificationCmd cmd(t, 100, 100);
	b.cmd = &cmd;
	t->modify(b, b);
	cmd.finish();
	EXPECT_TRUE(cmd.getChanges().empty());
	// heights changed behind the normals' back show in them after undo and after redo
	t->vertex(30, 30).Pos.Y = 1.f;
	cmd.undo();
	EXPECT_NE(t->vertex(31, 30).Normal, core::vector3df(0, 1, 0));
	t->vertex(30, 30).Pos.Y = 0.f;
	cmd.redo();
	EXPECT_EQ(t->vertex(31, 30).Normal, core::vector3df(0, 1, 0));
}

TEST_F(TerrainTest, NotifyReplacesGroundLayersOnly)
{
	Terrain* t = make(50.f, 100);
	video::ITexture* tex = driver()->addTexture(core::dimension2du(4, 4), "x.png");
	for (s32 slot : {2, 5, 7})
	{
		t->setTextureSlot(slot);
		t->notify(tex);
		EXPECT_EQ(t->getMaterial(0).getTexture(static_cast<u32>(slot)), tex) << slot;
	}
	// the splat layers and slots off the material change nothing
	for (s32 slot : {-1, 0, 1, 8})
	{
		t->setTextureSlot(slot);
		t->notify(tex);
	}
	EXPECT_EQ(t->getMaterial(0).getTexture(1), t->getSplatTexture());
	EXPECT_EQ(t->getMaterial(0).getTexture(0), t->getSplatTexture());
	EXPECT_EQ(t->getMaterialCount(), 1u);
}

TEST_F(TerrainTest, HiddenTerrainIsStillInTheSceneAndKeepsItsOtherNodes)
{
	Terrain* t = make(50.f, 100);
	EXPECT_EQ(scene()->getSceneNodeFromId(1), t);
	EXPECT_TRUE(t->isTerrainShown());
	EXPECT_FALSE(t->isHighlightShown());
	EXPECT_EQ(t->getAutomaticCulling(), scene::EAC_OFF);
}
