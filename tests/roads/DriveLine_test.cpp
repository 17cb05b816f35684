#include "RoadScene.h"

#include "roads/DriveLine.h"
#include "roads/Road.h"
#include "roads/TCR.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace irr;
using core::vector3df;

namespace
{
class DriveLineTest : public ::testing::Test
{
protected:
	template <typename R>
	R* make(std::initializer_list<vector3df> points)
	{
		TCR* spline = new TCR(scene.root(), scene.scene(), 0);
		spline->drop();
		for (const vector3df& p : points)
			spline->addControlPoint(p, vector3df(0, 1, 0));
		R* road = new R(scene.root(), scene.scene(), 0, spline, "DriveLine");
		road->drop();
		road->refresh();
		return road;
	}
	RoadScene scene;
};

// x(t) = 10 (3t^2 - 2t^3) on the two-point Catmull-Rom spline from 0 to 10
const char* const TwoPointQuads =
	"<quads>\n"
	"  <quad  p0=\"0 0 2\" p1=\"0 0 -2\" p2=\"1.5625 0 -2\" p3=\"1.5625 0 2\"/>\n"
	"  <quad  p0=\"0:3\" p1=\"0:2\" p2=\"5 0 -2\" p3=\"5 0 2\"/>\n"
	"  <quad  p0=\"1:3\" p1=\"1:2\" p2=\"8.4375 0 -2\" p3=\"8.4375 0 2\"/>\n"
	"  <quad  p0=\"2:3\" p1=\"2:2\" p2=\"10 0 -2\" p3=\"10 0 2\"/>\n"
	"</quads>\n";
const char* const TwoPointGraph =
	"<graph>\n"
	"  <node-list from-quad=\"0\" to-quad=\"3\"/>\n"
	"  <edge-loop from=\"0\" to=\"3\"/>\n"
	"</graph>\n";
} // namespace

TEST_F(DriveLineTest, StripHasTwoVerticesPerSection)
{
	DriveLine* line = make<DriveLine>({vector3df(0, 0, 0), vector3df(10, 0, 0)});
	EXPECT_EQ(line->getWidth(), 4.f);
	EXPECT_EQ(line->getSegmentCount(), 4u);
	ASSERT_EQ(line->getVertexCount(), 10u);
	const video::S3DVertex2TCoords* v = line->getVertices();
	EXPECT_EQ(v[0].Pos, vector3df(0, 0, -2));
	EXPECT_EQ(v[1].Pos, vector3df(0, 0, 2));
	EXPECT_EQ(v[9].Pos, vector3df(10, 0, 2));
	EXPECT_EQ(v[5].Color, video::SColor(0xFFFF0000));
	EXPECT_EQ(v[5].Normal, vector3df());
	EXPECT_TRUE(line->getMaterial(0).Wireframe);
}

TEST_F(DriveLineTest, ExportWritesTheQuadsAndTheGraphByteForByte)
{
	TempDir dir;
	DriveLine* line = make<DriveLine>({vector3df(0, 0, 0), vector3df(10, 0, 0)});
	ASSERT_TRUE(line->exportQuadGraph(dir.path()));
	EXPECT_EQ(TempDir::read(dir / "quads.xml"), TwoPointQuads);
	EXPECT_EQ(TempDir::read(dir / "graph.xml"), TwoPointGraph);
}

TEST_F(DriveLineTest, FewerThanTwoPointsWriteNoFile)
{
	TempDir dir;
	DriveLine* line = make<DriveLine>({vector3df(3, 0, 0)});
	EXPECT_FALSE(line->exportQuadGraph(dir.path()));
	EXPECT_FALSE(TempDir::exists(dir / "quads.xml"));
	EXPECT_FALSE(TempDir::exists(dir / "graph.xml"));
	EXPECT_EQ(line->getVertexCount(), 0u);
}

TEST_F(DriveLineTest, QuadsContinueEachOtherAlongACurve)
{
	DriveLine* line = make<DriveLine>(
		{vector3df(0, 0, 0), vector3df(20, 0, 10), vector3df(40, 0, 0), vector3df(60, 0, 30)});
	const std::string quads = line->quadsText();
	u32 count = 0;
	for (std::size_t at = quads.find("<quad "); at != std::string::npos; at = quads.find("<quad ", at + 1))
		++count;
	EXPECT_EQ(count, line->getSegmentCount());
	EXPECT_NE(quads.find("p0=\"10:3\" p1=\"10:2\""), std::string::npos);
	EXPECT_NE(line->graphText().find("to=\"11\""), std::string::npos);
}

TEST_F(DriveLineTest, AStripOfNoSegmentsStillNamesItsOneQuad)
{
	DriveLine* line = make<DriveLine>({vector3df(0, 0, 0), vector3df(10, 0, 0)});
	line->setDetail(2.f);
	EXPECT_EQ(line->getSegmentCount(), 0u);
	EXPECT_EQ(line->graphText(), "<graph>\n  <node-list from-quad=\"0\" to-quad=\"0\"/>\n"
								 "  <edge-loop from=\"0\" to=\"0\"/>\n</graph>\n");
}

TEST_F(DriveLineTest, OrientQuadTurnsCornersOneWay)
{
	struct Case
	{
		vector3df a, b, c, d;
		bool swapped;
	};
	const Case cases[] = {
		{vector3df(0, 0, -2), vector3df(0, 0, 2), vector3df(1, 0, 2), vector3df(1, 0, -2), true},
		{vector3df(0, 0, 2), vector3df(0, 0, -2), vector3df(1, 0, -2), vector3df(1, 0, 2), false},
		{vector3df(2, 0, -2), vector3df(2, 0, 2), vector3df(1, 0, -2), vector3df(1, 0, 2), false},
	};
	for (const Case& c : cases)
	{
		vector3df a = c.a, b = c.b, cc = c.c, d = c.d;
		DriveLine::orientQuad(a, b, cc, d, vector3df(0, 1, 0));
		EXPECT_EQ(a, c.swapped ? c.b : c.a);
		EXPECT_EQ(b, c.swapped ? c.a : c.b);
		EXPECT_EQ(cc, c.swapped ? c.d : c.c);
		EXPECT_EQ(d, c.swapped ? c.c : c.d);
	}
}

TEST_F(DriveLineTest, AttachAppendsTheRoadsPointsHalfANormalAbove)
{
	DriveLine* line = make<DriveLine>({vector3df(0, 0, 0), vector3df(10, 0, 0)});
	Road* road = make<Road>({vector3df(0, 1, 50), vector3df(10, 1, 55), vector3df(20, 1, 50)});
	u32 added = 0;
	std::vector<u32> countsSeen;
	road->attachToDriveLine(line, [&] {
		++added;
		countsSeen.push_back(line->getSpline()->getPointCount());
	});
	EXPECT_EQ(added, 3u);
	EXPECT_EQ(countsSeen, (std::vector<u32>{3, 4, 5}));
	ASSERT_EQ(line->getSpline()->getPointCount(), 5u);
	EXPECT_EQ(line->getSpline()->getControlPoint(2).pos, vector3df(0, 1.5f, 50));
	EXPECT_EQ(line->getSpline()->getControlPoint(3).pos, vector3df(10, 1.5f, 55));
	EXPECT_EQ(line->getSpline()->getControlPoint(4).pos, vector3df(20, 1.5f, 50));
	EXPECT_EQ(line->getSegmentCount(), 16u); // rebuilt
	line->attachToDriveLine(line, [&] { ++added; });
	EXPECT_EQ(added, 3u);
}

TEST_F(DriveLineTest, RecordEndsAfterTheSpline)
{
	TempDir dir;
	DriveLine* line = make<DriveLine>({vector3df(0, 0, 0), vector3df(10, 0, 0)});
	io::IWriteFile* out = scene.files()->createAndWriteFile((dir / "line").c_str());
	line->save(out);
	out->drop();
	const std::string bytes = TempDir::read(dir / "line");
	// name, closed, detail, width, "TCR", count, two points
	EXPECT_EQ(bytes.size(), 1u + 10u + 1u + 4u + 4u + 1u + 8u + 4u + 2u * 112u);
	io::IReadFile* in = scene.reader(bytes);
	DriveLine* back = new DriveLine(scene.root(), scene.scene(), 0, in);
	back->drop();
	in->drop();
	ASSERT_TRUE(back->isValid());
	back->refresh();
	EXPECT_EQ(back->quadsText(), TwoPointQuads);
}

TEST_F(DriveLineTest, StoredDetailIsCheckedAndATinyOneBuildsNothing)
{
	struct Case
	{
		const char* what;
		f32 detail;
		bool valid;
		u32 segments;
	};
	const Case cases[] = {
		{"detail 0", 0.f, false, 0},
		{"a negative detail", -0.25f, false, 0},
		{"detail NaN", std::nanf(""), false, 0},
		{"a tiny detail", 1e-7f, true, 0},
		{"the finest detail built", 1.f / 99999.f, true, 99999},
		{"detail 0.25", 0.25f, true, 4},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		Bytes b;
		b.cstr("DriveLine").u8(0).f32(c.detail).f32(4.f).wstr("TCR").u32(2).point(0, 0, 0).point(10, 0, 0);
		io::IReadFile* in = scene.reader(b.str());
		DriveLine* line = new DriveLine(scene.root(), scene.scene(), 0, in);
		line->drop();
		in->drop();
		EXPECT_EQ(line->isValid(), c.valid);
		if (line->isValid())
		{
			testing::internal::CaptureStderr();
			line->refresh();
			const std::string err = testing::internal::GetCapturedStderr();
			EXPECT_EQ(line->getSegmentCount(), c.segments);
			EXPECT_EQ(err.find("too detailed") != std::string::npos, c.segments == 0);
			// the export names as many quads as the strip has, one at the least
			const std::string quads = line->quadsText();
			u32 count = 0;
			for (std::size_t at = quads.find("<quad "); at != std::string::npos; at = quads.find("<quad ", at + 1))
				++count;
			EXPECT_EQ(count, core::max_(c.segments, 1u));
		}
		line->removeWithSpline();
	}
}
