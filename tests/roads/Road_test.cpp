/*
 * Checks the mesh a road builds along its spline, the rules for its settings, its picking data and
 * its file record. The fixture's make() lays out the points, sets the detail and so has the mesh
 * built; tests then read vertices and indices straight from the mesh buffer. Vertices are stored
 * section by section, one per outline point, so vertex s * 12 + k is point k of section s for the
 * default outline. The record tests either save a road and load it again or assemble the bytes by
 * hand and ask isValid() after construction.
 */
#include "RoadScene.h"

#include "roads/Bezier.h"
#include "roads/Road.h"
#include "roads/CatmullRom.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace irr;
using core::vector3df;

namespace
{
class RoadTest : public ::testing::Test
{
protected:
	//! A road along +x through points 10 apart, on a Catmull-Rom spline.
	Road* make(u32 points, f32 detail = 0.25f, bool closed = false)
	{
		CatmullRom* spline = new CatmullRom(scene.root(), scene.scene(), 0);
		spline->drop();
		// Odd points are shifted to z = 3, so a road of more than one segment bends; a two-point
		// road runs from (0, 0, 0) to (10, 0, 3).
		for (u32 i = 0; i < points; ++i)
			spline->addControlPoint(vector3df(10.f * i, 0, (i % 2) * 3.f), vector3df(0, 1, 0));
		Road* road = new Road(scene.root(), scene.scene(), 0, spline, "RoadMesh_1");
		road->drop();
		road->closed = closed;
		road->setDetail(detail);
		return road;
	}
	static const video::S3DVertex2TCoords& vertex(const Road* road, u32 i)
	{
		return static_cast<const video::S3DVertex2TCoords*>(road->getMeshBuffer()->getVertices())[i];
	}
	static u32 index(const Road* road, u32 i)
	{
		// The index type has to be asked first: a road whose vertex numbers fit 16 bits stores u16
		// values, a larger one u32, and reading with the wrong width would yield unrelated
		// numbers.
		const scene::IDynamicMeshBuffer* b = road->getMeshBuffer();
		return b->getIndexType() == video::EIT_32BIT
			? static_cast<const u32*>(b->getIndexBuffer().getData())[i]
			: static_cast<const u16*>(b->getIndexBuffer().getData())[i];
	}
	RoadScene scene;
};
} // namespace

TEST_F(RoadTest, DefaultCrossSectionIsAFlatClosedBox)
{
	const core::array<core::vector2df> p = Road::defaultCrossSection(12);
	ASSERT_EQ(p.size(), 12u);
	// The upper row runs from left to right and the lower one back from right to left, so point 11
	// - i lies straight below point i. With six points per row the x values are (2i - 5) / 6.
	const f32 xs[] = {-5 / 6.f, -1 / 2.f, -1 / 6.f, 1 / 6.f, 1 / 2.f, 5 / 6.f};
	for (u32 i = 0; i < 6; ++i)
	{
		EXPECT_NEAR(p[i].X, xs[i], 1e-6f);
		EXPECT_EQ(p[i].Y, 0.5f);
		EXPECT_NEAR(p[11 - i].X, xs[i], 1e-6f);
		EXPECT_EQ(p[11 - i].Y, -0.5f);
	}
	EXPECT_EQ(Road::defaultCrossSection(1).size(), 0u);
}

TEST_F(RoadTest, MeshSizesFollowPointsDetailAndClosed)
{
	struct Case
	{
		u32 points;
		f32 detail;
		bool closed;
		u32 vertices, indices;
	};
	// An open road has floor((points - 1) / detail) + 1 sections, and each gap between two of them
	// takes 12 quads of 6 indices. Four points at 0.25 give 3 / 0.25 + 1 = 13 sections and 12
	// gaps; closing adds a thirteenth gap but no vertices. At detail 100 only the section at t = 0
	// remains, so there is nothing to connect.
	const Case cases[] = {
		{2, 0.25f, false, 5 * 12, 4 * 12 * 6},
		{2, 0.25f, true, 5 * 12, 4 * 12 * 6}, // closing needs more than three points
		{4, 0.25f, false, 13 * 12, 12 * 12 * 6},
		{4, 0.25f, true, 13 * 12, 13 * 12 * 6},
		{2, 0.3f, false, 4 * 12, 3 * 12 * 6},
		{2, 100.f, false, 12, 0},
	};
	for (const Case& c : cases)
	{
		Road* road = make(c.points, c.detail, c.closed);
		EXPECT_EQ(road->getMeshBuffer()->getVertexCount(), c.vertices) << c.points << " " << c.detail;
		EXPECT_EQ(road->getMeshBuffer()->getIndexCount(), c.indices) << c.points << " " << c.detail;
		EXPECT_EQ(road->getMeshBuffer()->getIndexType(), video::EIT_16BIT);
		road->removeWithSpline();
	}
}

TEST_F(RoadTest, ClosedRoadJoinsTheLastSectionToTheFirst)
{
	Road* road = make(4, 0.25f, true);
	// b = 144 is the first vertex of the last section and tail = 864 the first index of the
	// joining row. The row's first quad therefore uses vertices 0 and 1 of the first section with
	// 144 and 145 of the last.
	const u32 m = 12, b = 12 * m, tail = 12 * m * 6; // 13 sections, the join after 12 quads rows
	EXPECT_EQ(index(road, tail + 0), 1u);
	EXPECT_EQ(index(road, tail + 1), 0u);
	EXPECT_EQ(index(road, tail + 2), b + 1);
	EXPECT_EQ(index(road, tail + 3), b);
	EXPECT_EQ(index(road, tail + 4), b + 1);
	EXPECT_EQ(index(road, tail + 5), 0u);
	const u32 last = tail + 11 * 6; // the quad that closes the outline loop
	// The corner pattern of the first quad again, with outline point 11 in place of 0 and point 0
	// in place of 1, because the neighbour of the last point wraps round to the first.
	const u32 expected[] = {0, m - 1, b, b + m - 1, b, m - 1};
	for (u32 i = 0; i < 6; ++i)
		EXPECT_EQ(index(road, last + i), expected[i]);
}

TEST_F(RoadTest, SectionsLieAtMultiplesOfTheDetailAndStopShort)
{
	Road* road = make(2, 0.3f);
	ASSERT_EQ(road->getMeshBuffer()->getVertexCount(), 48u);
	// The next multiple, 1.2, lies past the end of the single segment at t = 1. No extra section
	// is added at the end itself, so the road stops at 0.9.
	const f32 ts[] = {0.f, 0.3f, 0.6f, 0.9f};
	for (u32 s = 0; s < 4; ++s)
	{
		EXPECT_NEAR(vertex(road, s * 12).TCoords.Y, 10.f * ts[s], 1e-5f); // V = texRepeatV * t
		// the two upper points either side of the middle: the centre, raised by half a unit
		const vector3df centre = (vertex(road, s * 12 + 2).Pos + vertex(road, s * 12 + 3).Pos) / 2.f;
		const vector3df expected = road->getSpline()->getPoint(ts[s]) + vector3df(0, 0.5f, 0);
		EXPECT_NEAR(centre.getDistanceFrom(expected), 0.f, 1e-4f) << s;
		if (s == 3)
		{
			EXPECT_LT(centre.X, 9.9f); // short of the second control point
		}
	}
}

TEST_F(RoadTest, VerticesFollowTheCrossSection)
{
	Road* road = make(2);
	const core::array<core::vector2df> outline = road->getCrossSection();
	for (u32 k = 0; k < 12; ++k)
	{
		const video::S3DVertex2TCoords& v = vertex(road, 12 + k); // section 1, t = 0.25
		// The colour depends on the side of the outline: points above its middle are white, the
		// others black.
		EXPECT_EQ(v.Color, video::SColor(outline[k].Y > 0 ? 0xFFFFFFFF : 0xFF000000)) << k;
		EXPECT_NEAR(v.Pos.Y, outline[k].Y, 1e-4f) << k; // y offsets are not scaled by the width
		EXPECT_EQ(v.TCoords2, core::vector2df());
	}
	// side offsets scale by width / m: the upper edge spans 16/12 * 5/3
	EXPECT_NEAR(vertex(road, 0).Pos.getDistanceFrom(vertex(road, 5).Pos), 16.f / 12.f * 5.f / 3.f,
		1e-4f);
	// U is the distance travelled along the outline divided by its length. The edge from the last
	// point back to the first is not part of that length, otherwise point 11 would stay below 1.
	EXPECT_FLOAT_EQ(vertex(road, 0).TCoords.X, 0.f);
	EXPECT_FLOAT_EQ(vertex(road, 11).TCoords.X, 1.f); // the last point ends the outline's length
}

TEST_F(RoadTest, SwapUvExchangesTheCoordinatesOfEveryVertex)
{
	Road* road = make(3);
	// Without an offset the first vertex would have U and V both 0, and a swap there could not be
	// seen. The offset also shows that the exchange comes after offsets are applied.
	road->setTexOffsetU(0.5f);
	std::vector<core::vector2df> before;
	for (u32 i = 0; i < road->getMeshBuffer()->getVertexCount(); ++i)
		before.push_back(vertex(road, i).TCoords);
	// A plain field, so setting it rebuilds nothing; the vertices change with the refresh() that
	// follows.
	road->swapUV = true;
	road->refresh();
	for (u32 i = 0; i < before.size(); ++i)
	{
		EXPECT_EQ(vertex(road, i).TCoords.X, before[i].Y);
		EXPECT_EQ(vertex(road, i).TCoords.Y, before[i].X);
	}
}

TEST_F(RoadTest, FewerThanTwoPointsKeepTheOldMesh)
{
	Road* road = make(3);
	const vector3df first = vertex(road, 0).Pos;
	// The higher index goes first, since removing point 1 would move point 2 down to its place.
	road->getSpline()->removeControlPoint(2);
	road->getSpline()->removeControlPoint(1);
	road->refresh();
	EXPECT_EQ(road->getMeshBuffer()->getVertexCount(), 9u * 12u);
	EXPECT_EQ(vertex(road, 0).Pos, first);
}

TEST_F(RoadTest, ValuesTheFileCouldNotReadBackAreRefused)
{
	Road* road = make(2);
	EXPECT_FALSE(road->setDetail(0.f));
	EXPECT_FALSE(road->setDetail(-1.f));
	EXPECT_FALSE(road->setDetail(100.5f));
	// NaN compares false with every bound, so a check that only looks for values too low or too
	// high would let it through.
	EXPECT_FALSE(road->setDetail(std::nanf("")));
	EXPECT_EQ(road->getDetail(), 0.25f);
	EXPECT_FALSE(road->setWidth(200.5f));
	EXPECT_FALSE(road->setWidth(-0.5f));
	// The upper bound itself is allowed. The width is then set back to 16, and the mesh still has
	// its 5 * 12 = 60 vertices.
	EXPECT_TRUE(road->setWidth(200.f));
	EXPECT_TRUE(road->setWidth(16.f));
	EXPECT_EQ(road->getMeshBuffer()->getVertexCount(), 60u);
}

TEST_F(RoadTest, ATinyDetailIsBoundedAndKeepsTheOldMesh)
{
	Road* road = make(3);
	testing::internal::CaptureStderr();
	// True means that the value is in range, not that a mesh was built: two segments at this step
	// would need about two million sections, or 24 million vertices. The road reports this and
	// keeps its nine sections.
	EXPECT_TRUE(road->setDetail(1e-6f));
	const std::string err = testing::internal::GetCapturedStderr();
	EXPECT_NE(err.find("too detailed"), std::string::npos);
	EXPECT_EQ(road->getMeshBuffer()->getVertexCount(), 9u * 12u);
}

TEST_F(RoadTest, MoreThan65536VerticesAreIndexedWith32Bits)
{
	// 7 points at detail 1/1024: 6145 sections of 12 points
	Road* road = make(7, 1.f / 1024.f);
	const scene::IDynamicMeshBuffer* b = road->getMeshBuffer();
	ASSERT_EQ(b->getVertexCount(), 6145u * 12u);
	ASSERT_EQ(b->getIndexType(), video::EIT_32BIT);
	ASSERT_EQ(b->getIndexCount(), 6144u * 12u * 6u);
	u32 highest = 0;
	for (u32 i = 0; i < b->getIndexCount(); ++i)
		highest = core::max_(highest, index(road, i));
	// The last vertex is number 6145 * 12 - 1 = 73739. Indices cut to 16 bits could not get past
	// 65535.
	EXPECT_EQ(highest, b->getVertexCount() - 1);
	// the picking data sees the far end of the road too
	road->setWireFrame(false);
	// The ray falls half a unit before the last control point at x = 60, where the vertex numbers
	// are beyond 65535, and should meet the upper face at y = 0.5.
	const core::line3df down(vector3df(59.5f, 10, 0), vector3df(59.5f, -10, 0));
	vector3df hit;
	core::triangle3df triangle;
	scene::ISceneNode* node = nullptr;
	EXPECT_TRUE(scene.scene()->getSceneCollisionManager()->getCollisionPoint(down,
		road->getTriangleSelector(), hit, triangle, node));
	EXPECT_NEAR(hit.Y, 0.5f, 0.05f);
}

TEST_F(RoadTest, PickingCopyOfAWideRoadSharesItsVertices)
{
	// a copy of three vertices per triangle would hold six times the road's vertices;
	// closed, so the last triangles join the last section to the first
	Road* road = make(7, 1.f / 1024.f, true);
	road->setWireFrame(false);
	const scene::IMesh* picking = road->getPickingMesh();
	u32 vertices = 0, triangles = 0;
	for (u32 i = 0; i < picking->getMeshBufferCount(); ++i)
	{
		const scene::IMeshBuffer* chunk = picking->getMeshBuffer(i);
		// The picking mesh is split into chunks so that each can keep 16-bit indices, which reach
		// at most 65536 vertices.
		ASSERT_EQ(chunk->getIndexType(), video::EIT_16BIT);
		ASSERT_LE(chunk->getVertexCount(), 65536u);
		vertices += chunk->getVertexCount();
		triangles += chunk->getIndexCount() / 3;
	}
	const scene::IDynamicMeshBuffer* b = road->getMeshBuffer();
	EXPECT_EQ(triangles, b->getIndexCount() / 3);
	// Vertices on the border of two chunks may be stored in both; a tenth more than the road's own
	// 73740 is allowed for that.
	EXPECT_LT(vertices, b->getVertexCount() + b->getVertexCount() / 10);
	// every triangle of the copy is the road's own, corner for corner, the join included
	const scene::IMeshBuffer* last = picking->getMeshBuffer(picking->getMeshBufferCount() - 1);
	const u16* local = static_cast<const u16*>(last->getIndices());
	// The chunks follow the order of the road's triangles, so the last chunk matches the final
	// stretch of the road's indices, which starts here.
	const u32 tail = b->getIndexCount() - last->getIndexCount();
	for (u32 i = 0; i < last->getIndexCount(); ++i)
		ASSERT_EQ(last->getPosition(local[i]), b->getPosition(index(road, tail + i))) << i;
}

TEST_F(RoadTest, DisplayModesSwitchMaterialAndPicking)
{
	Road* road = make(2);
	// A reference to the live material, so the checks below see each switch of mode without
	// fetching it again.
	const video::SMaterial& m = road->getMeshBuffer()->getMaterial();
	EXPECT_TRUE(m.Wireframe);
	EXPECT_FALSE(m.Lighting);
	EXPECT_EQ(road->getTriangleSelector(), nullptr);
	road->setWireFrame(false);
	EXPECT_FALSE(m.Wireframe);
	EXPECT_TRUE(m.Lighting);
	EXPECT_TRUE(m.BackfaceCulling);
	ASSERT_NE(road->getTriangleSelector(), nullptr);
	// Four gaps between five sections, 12 quads each and two triangles per quad: 96.
	EXPECT_EQ(road->getTriangleSelector()->getTriangleCount(), 4u * 12u * 2u);
	road->setWidth(20.f);
	// Changing the width puts the road back into wireframe, although it was shown solid just
	// before.
	EXPECT_TRUE(m.Wireframe);
}

TEST_F(RoadTest, NotifyTakesTheTextureAndShowsTheRoadSolid)
{
	Road* road = make(2);
	video::IImage* image = scene.scene()->getVideoDriver()->createImage(video::ECF_A8R8G8B8,
		core::dimension2du(4, 4));
	video::ITexture* texture = scene.scene()->getVideoDriver()->addTexture("textures/asphalt.png", image);
	image->drop();
	road->notify(texture);
	const video::SMaterial& m = road->getMeshBuffer()->getMaterial();
	EXPECT_EQ(m.getTexture(0), texture);
	EXPECT_EQ(m.TextureLayer[0].TextureWrapV, video::ETC_REPEAT);
	EXPECT_FALSE(m.Wireframe);
	// The folder part is cut off: "textures/asphalt.png" is reported as "asphalt.png".
	EXPECT_EQ(road->getTextureName(), "asphalt.png");
}

TEST_F(RoadTest, RecordRoundTripsButForSwapUv)
{
	TempDir dir;
	Road* road = make(3, 0.5f, true);
	road->setWidth(12.f);
	road->setTexRepeatU(3);
	road->setTexRepeatV(7);
	road->setTexOffsetU(0.25f);
	road->setTexOffsetV(-2.f);
	road->swapUV = true;
	core::array<core::vector2df> outline;
	outline.push_back(core::vector2df(-1, 0));
	outline.push_back(core::vector2df(0, 0.25f));
	outline.push_back(core::vector2df(1, 0));
	road->setCrossSection(outline);
	io::IWriteFile* out = scene.files()->createAndWriteFile((dir / "road").c_str());
	road->save(out);
	// Dropping the file closes it, which must happen before it is opened for reading.
	out->drop();

	io::IReadFile* in = scene.files()->createAndOpenFile((dir / "road").c_str());
	Road* back = new Road(scene.root(), scene.scene(), 0, in);
	back->drop();
	EXPECT_EQ(in->getPos(), in->getSize()); // read exactly to the end
	in->drop();
	ASSERT_TRUE(back->isValid());
	EXPECT_STREQ(back->getName(), "RoadMesh_1");
	EXPECT_TRUE(back->closed);
	// swapUV was set before saving but has no place in the record, so a loaded road starts without
	// it.
	EXPECT_FALSE(back->swapUV);
	EXPECT_EQ(back->getDetail(), 0.5f);
	EXPECT_EQ(back->getWidth(), 12.f);
	EXPECT_EQ(back->getTexRepeatU(), 3u);
	EXPECT_EQ(back->getTexRepeatV(), 7u);
	EXPECT_EQ(back->getTexOffsetU(), 0.25f);
	EXPECT_EQ(back->getTexOffsetV(), -2.f);
	ASSERT_EQ(back->getCrossSection().size(), 3u);
	EXPECT_EQ(back->getCrossSection()[1], core::vector2df(0, 0.25f));
	EXPECT_EQ(back->getSpline()->getSplineType(), L"TCR");
	EXPECT_EQ(back->getSpline()->getPointCount(), 3u);
}

TEST_F(RoadTest, LoadingChecksEveryField)
{
	struct Case
	{
		const char* what;
		std::string name;
		f32 detail, width;
		u32 outlineCount;
		f32 outlineX;
		bool valid;
	};
	// The limits are tested from both sides, each case changing one field of a good record. The
	// length byte of a name counts its terminator, so 39 characters make 40 bytes and are the
	// longest accepted.
	const Case cases[] = {
		{"a good road", "Road", 0.25f, 16.f, 4, 0.f, true},
		{"a name of 39 characters", std::string(39, 'r'), 0.25f, 16.f, 4, 0.f, true},
		{"a name of 40 characters", std::string(40, 'r'), 0.25f, 16.f, 4, 0.f, false},
		{"detail 0", "Road", 0.f, 16.f, 4, 0.f, false},
		{"detail 100", "Road", 100.f, 16.f, 4, 0.f, true},
		{"detail above 100", "Road", 100.5f, 16.f, 4, 0.f, false},
		{"detail NaN", "Road", std::nanf(""), 16.f, 4, 0.f, false},
		{"width above 200", "Road", 0.25f, 201.f, 4, 0.f, false},
		{"negative width", "Road", 0.25f, -1.f, 4, 0.f, false},
		{"a one-point outline", "Road", 0.25f, 16.f, 1, 0.f, false},
		{"an outline of 1025 points", "Road", 0.25f, 16.f, 1025, 0.f, false},
		{"an outline of 1024 points", "Road", 0.25f, 16.f, 1024, 0.f, true},
		{"an infinite outline point", "Road", 0.25f, 16.f, 4, INFINITY, false},
	};
	for (const Case& c : cases)
	{
		Bytes b;
		b.cstr(c.name).u8(0).f32(c.detail).f32(c.width);
		b.wstr("Bezier").u32(2).point(0, 0, 0).point(10, 0, 0);
		// The byte 1 announces a texture name, and a 0 there means that none follows. A name with
		// folders in it does not make the record invalid.
		b.u32(1).u32(10).f32(0).f32(0).u8(1).cstr("../../etc/asphalt.png");
		b.u32(c.outlineCount);
		// Only the x of point 1 is replaced. In the good records it is 0, the same as point 0, so
		// two equal neighbours in an outline are accepted.
		for (u32 i = 0; i < c.outlineCount; ++i)
			b.f32(i == 1 ? c.outlineX : static_cast<f32>(i)).f32(0.5f);
		io::IReadFile* in = scene.reader(b.str());
		Road* road = new Road(scene.root(), scene.scene(), 0, in);
		in->drop();
		EXPECT_EQ(road->isValid(), c.valid) << c.what;
		if (road->isValid())
		{
			EXPECT_EQ(road->getSpline()->getSplineType(), L"Bezier");
			EXPECT_EQ(road->getCrossSection().size(), c.outlineCount);
		}
		// A road that failed to load is still a node in the scene and has to be taken out like a
		// good one. The creator's reference is dropped last because isValid() was needed after
		// construction.
		road->removeWithSpline();
		road->drop();
	}
}

TEST_F(RoadTest, ATruncatedRecordIsInvalid)
{
	Bytes b;
	b.cstr("Road").u8(0).f32(0.25f).f32(16.f).wstr("TCR").u32(2).point(0, 0, 0).point(10, 0, 0);
	b.u32(1).u32(10).f32(0).f32(0).u8(0).u32(4).f32(0).f32(0);
	// Even the whole text is too short, since it promises four outline points and holds one. The
	// cuts end inside the name (3), inside the first control point (40), and between the texture
	// repeats and the texture offsets (260).
	for (std::size_t cut : {b.str().size(), std::size_t(3), std::size_t(40), std::size_t(260)})
	{
		io::IReadFile* in = scene.reader(b.str().substr(0, cut));
		Road* road = new Road(scene.root(), scene.scene(), 0, in);
		in->drop();
		EXPECT_FALSE(road->isValid()) << cut;
		road->removeWithSpline();
		road->drop();
	}
}
