#include "track/SurfaceMap.h"
#include "terrain/Terrain.h"

#include "NullDeviceTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace irr;

namespace
{
struct Piece
{
	core::vector3df a, b, c;
	u32 part;
};

//! The height of one triangle under (x, z), by the plain formula.
bool under(const Piece& t, f32 x, f32 z, f32& height)
{
	const f32 area = (t.b.X - t.a.X) * (t.c.Z - t.a.Z) - (t.c.X - t.a.X) * (t.b.Z - t.a.Z);
	const f32 wb = ((x - t.a.X) * (t.c.Z - t.a.Z) - (t.c.X - t.a.X) * (z - t.a.Z)) / area;
	const f32 wc = ((t.b.X - t.a.X) * (z - t.a.Z) - (x - t.a.X) * (t.b.Z - t.a.Z)) / area;
	const f32 wa = 1.f - wb - wc;
	if (wa < -1e-4f || wb < -1e-4f || wc < -1e-4f)
		return false;
	height = wa * t.a.Y + wb * t.b.Y + wc * t.c.Y;
	return true;
}

//! A ground of two big triangles, thin strips of road triangles lying densely over
//! it like a road near the vertex budget, and one huge triangle over everything.
std::vector<Piece> pieces(bool partsInOrder)
{
	std::vector<Piece> made;
	made.push_back({{0, 0, 0}, {100, 1, 0}, {100, 2, 100}, SurfaceMap::Ground});
	made.push_back({{0, 0, 0}, {100, 2, 100}, {0, 1, 100}, SurfaceMap::Ground});
	for (u32 road = 1; road <= 3; ++road)
		for (u32 i = 0; i < 2000; ++i)
		{
			const f32 x = 10.f + 0.04f * i, z = 20.f * road, y = 0.5f * road + 0.001f * i;
			made.push_back({{x, y, z}, {x + 0.04f, y, z}, {x + 0.04f, y + 0.2f, z + 6.f}, road});
			made.push_back({{x, y, z}, {x + 0.04f, y + 0.2f, z + 6.f}, {x, y + 0.2f, z + 6.f}, road});
		}
	made.push_back({{-1000, 9, -1000}, {1000, 9, -1000}, {0, 9, 1000}, 4});
	if (!partsInOrder)
		std::swap(made[1], made[made.size() / 2]);
	return made;
}
} // namespace

// The map sorts triangles into cells and, when they came part after part, looks at
// only a part's own run in a cell: either way it must find what a look at every
// triangle finds, also at cell borders, beyond the cells and on edges.
TEST(SurfaceMap, AnswersAsALookAtEveryTriangleWould)
{
	for (bool inOrder : {true, false})
	{
		SCOPED_TRACE(inOrder ? "parts in order" : "parts out of order");
		const std::vector<Piece> all = pieces(inOrder);
		SurfaceMap map;
		for (const Piece& p : all)
			map.addTriangle(p.a, p.b, p.c, p.part);
		map.build();
		std::mt19937 random(7);
		std::uniform_real_distribution<f32> spread(-5.f, 105.f);
		std::vector<core::vector2df> points{{10.f, 20.f}, {90.04f, 26.f}, {50.f, 40.f}, {-500.f, -500.f}, {100.f, 100.f}};
		for (int i = 0; i < 4000; ++i)
			points.push_back({spread(random), spread(random)});
		for (const core::vector2df& at : points)
			for (u32 part = 0; part <= 4; ++part)
			{
				bool expected = false;
				f32 best = 0.f, h = 0.f;
				for (const Piece& p : all)
					if (p.part == part && under(p, at.X, at.Y, h) && (!expected || h > best))
					{
						best = h;
						expected = true;
					}
				f32 found = 0.f;
				ASSERT_EQ(map.highest(at.X, at.Y, part, found), expected) << at.X << ", " << at.Y << " part " << part;
				if (expected)
				{
					EXPECT_FLOAT_EQ(found, best) << at.X << ", " << at.Y << " part " << part;
				}
			}
	}
}

// The terrain is kept as its grid, not as triangles: under every point, on its grid
// lines and diagonals, at its edges and off it, the grid must give what the
// terrain's own triangles give.
class SurfaceMapGround : public NullDeviceTest
{
};

TEST_F(SurfaceMapGround, TheGridAnswersAsTheTerrainsTrianglesWould)
{
	Terrain* terrain = new Terrain(root(), scene(), 1, 40.f, 30.f, 33, 17);
	terrain->drop(); // the scene holds it
	std::mt19937 random(11);
	std::uniform_real_distribution<f32> lift(-3.f, 5.f);
	for (u32 z = 0; z < terrain->getNZ(); ++z)
		for (u32 x = 0; x < terrain->getNX(); ++x)
			terrain->vertex(x, z).Pos.Y = lift(random);
	SurfaceMap grid, asTriangles;
	grid.addTerrain(*terrain);
	const core::array<u32>& index = terrain->getIndices();
	auto at = [&](u32 i) { return terrain->vertex(i % terrain->getNX(), i / terrain->getNX()).Pos; };
	for (u32 i = 0; i + 2 < index.size(); i += 3)
		asTriangles.addTriangle(at(index[i]), at(index[i + 1]), at(index[i + 2]), SurfaceMap::Ground);
	grid.build();
	asTriangles.build();

	const core::vector3df far = at(terrain->getVertexCount() - 1);
	std::vector<core::vector2df> points{{0.f, 0.f}, {far.X, far.Z}, {far.X, 0.f}, {0.f, far.Z}, {far.X + 0.5f, 3.f},
		{-0.5f, 3.f}, {5.f, -0.01f}};
	const core::vector3df a = at(40), b = at(41), c = at(40 + terrain->getNX());
	points.push_back({a.X, a.Z});
	points.push_back({(b.X + c.X) / 2.f, (b.Z + c.Z) / 2.f}); // on a square's diagonal
	points.push_back({(a.X + b.X) / 2.f, a.Z});				   // on a grid line
	std::uniform_real_distribution<f32> spreadX(-2.f, far.X + 2.f), spreadZ(-2.f, far.Z + 2.f);
	for (int i = 0; i < 3000; ++i)
		points.push_back({spreadX(random), spreadZ(random)});
	for (const core::vector2df& p : points)
	{
		f32 expected = 0.f, found = 0.f;
		const bool under = asTriangles.highest(p.X, p.Y, SurfaceMap::Ground, expected);
		ASSERT_EQ(grid.highest(p.X, p.Y, SurfaceMap::Ground, found), under) << p.X << ", " << p.Y;
		if (under)
		{
			EXPECT_NEAR(found, expected, 1e-4f) << p.X << ", " << p.Y;
			ASSERT_TRUE(grid.nearest(p.X, p.Y, 100.f, found));
			EXPECT_NEAR(found, expected, 1e-4f) << p.X << ", " << p.Y;
		}
	}
}
