/*
 * Checks the strip of quads a drive line builds along its spline, and what is derived from it: the
 * drawn vertices, the exported quad and graph texts, the crossings with a line, and the stored
 * record. The fixture builds a spline, hangs a road on it and refreshes it, since the strip exists
 * only after a refresh. Sections are four to a stretch by default, and neighbouring quads share a
 * section, which both the exact export texts and the tests of closed lines depend on.
 */
#include "RoadScene.h"

#include "roads/DriveLine.h"
#include "roads/Road.h"
#include "roads/CatmullRom.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace irr;
using core::vector3df;

namespace
{
// Holds only the scene; each test makes the lines it needs with make(), and the scene keeps them
// alive.
class DriveLineTest : public ::testing::Test
{
protected:
	// Works for a road type R whose constructor takes the same arguments as DriveLine's. Normals
	// point straight up, so a strip along x is spread out along z.
	template <typename R>
	R* make(std::initializer_list<vector3df> points)
	{
		CatmullRom* spline = new CatmullRom(scene.root(), scene.scene(), 0);
		spline->drop();
		for (const vector3df& p : points)
			spline->addControlPoint(p, vector3df(0, 1, 0));
		R* road = new R(scene.root(), scene.scene(), 0, spline, "DriveLine");
		road->drop();
		// Must follow the last point: the strip is built from the points present at this moment.
		// With a single point it stays empty.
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
// Four quads are numbered 0 to 3; the node list spans them and the edge loop joins the first to
// the last.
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
	// Four segments have five sections between and around them, two vertices each. Section s owns
	// vertices 2s and 2s + 1, on the -z and +z side, half the width of 4 from the middle.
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
	// The texts are compared whole, so spaces and line breaks count too. The section positions
	// come from t = 0.25, 0.5 and 0.75: at 0.25, x = 10 * (0.1875 - 0.03125) = 1.5625. After the
	// first quad, "0:3" and "0:2" name corners 3 and 2 of quad 0 in place of repeating
	// coordinates.
	EXPECT_EQ(TempDir::read(dir / "quads.xml"), TwoPointQuads);
	EXPECT_EQ(TempDir::read(dir / "graph.xml"), TwoPointGraph);
}

TEST_F(DriveLineTest, FewerThanTwoPointsWriteNoFile)
{
	TempDir dir;
	DriveLine* line = make<DriveLine>({vector3df(3, 0, 0)});
	// The failure has to come before either file is created, so an export that cannot work leaves
	// the folder as it was.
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
	// The space in the search text keeps the enclosing <quads> tag out of the count.
	for (std::size_t at = quads.find("<quad "); at != std::string::npos; at = quads.find("<quad ", at + 1))
		++count;
	EXPECT_EQ(count, line->getSegmentCount());
	// Four points make three stretches of four quads, numbered 0 to 11, so the last one refers
	// back to quad 10.
	EXPECT_NE(quads.find("p0=\"10:3\" p1=\"10:2\""), std::string::npos);
	EXPECT_NE(line->graphText().find("to=\"11\""), std::string::npos);
}

TEST_F(DriveLineTest, AStripOfNoSegmentsStillNamesItsOneQuad)
{
	DriveLine* line = make<DriveLine>({vector3df(0, 0, 0), vector3df(10, 0, 0)});
	// A step of 2 is longer than the whole stretch, which runs from 0 to 1, so no segment fits.
	// The graph then falls back to quad 0 for both ends.
	line->setDetail(2.f);
	EXPECT_EQ(line->getSegmentCount(), 0u);
	EXPECT_EQ(line->graphText(), "<graph>\n  <node-list from-quad=\"0\" to-quad=\"0\"/>\n"
								 "  <edge-loop from=\"0\" to=\"0\"/>\n</graph>\n");
}

TEST_F(DriveLineTest, AClosedDriveLineHasQuadsOverItsClosingStretchAndItsGraphLoopsThroughThem)
{
	// three sides of a square, 20 units a side; the fourth side closes it
	const std::initializer_list<vector3df> points = {vector3df(0, 0, 0), vector3df(20, 0, 0),
		vector3df(20, 0, 20), vector3df(0, 0, 20)};
	// Same points, left open: the measure for how many quads and vertices closing adds.
	DriveLine* open = make<DriveLine>(points);
	DriveLine* closed = make<DriveLine>(points);
	closed->closed = true;
	// Setting the flag alone does not rebuild the strip; the refresh does.
	closed->refresh();
	EXPECT_EQ(open->getClosingCount(), 0u);
	const std::vector<DriveLine::Quad>& quads = closed->getQuads();
	ASSERT_EQ(quads.size(), open->getQuads().size() + closed->getClosingCount());
	// about as long as the other quads: a 20-unit stretch in quads of some 5 units
	EXPECT_GE(closed->getClosingCount(), 3u);
	EXPECT_LE(closed->getClosingCount(), 6u);
	// Corners 0 and 1 of a quad are corners 3 and 2 of the one before. The comparison is exact, so
	// shared corners must be the same values and not merely close.
	for (std::size_t i = 1; i < quads.size(); ++i)
	{
		EXPECT_EQ(quads[i].p[0], quads[i - 1].p[3]) << "quad " << i << " starts where the one before ends";
		EXPECT_EQ(quads[i].p[1], quads[i - 1].p[2]) << "quad " << i;
	}
	EXPECT_EQ(quads.back().p[3], quads.front().p[0]) << "the last quad ends where the first starts";
	EXPECT_EQ(quads.back().p[2], quads.front().p[1]);
	// The closing quads come last in the list. The side they cover runs from (0, 0, 20) back to
	// the start, so their centres lie at x = 0.
	for (u32 i = 0; i < closed->getClosingCount(); ++i)
		EXPECT_NEAR(quads[quads.size() - 1 - i].centre().X, 0.f, 0.01f) << "over the closing side";
	const std::string last = std::to_string(quads.size() - 1);
	EXPECT_EQ(closed->graphText(), "<graph>\n  <node-list from-quad=\"0\" to-quad=\"" + last
		+ "\"/>\n  <edge-loop from=\"0\" to=\"" + last + "\"/>\n</graph>\n");
	const std::string text = closed->quadsText();
	EXPECT_NE(text.find("p0=\"" + std::to_string(quads.size() - 2) + ":3\""), std::string::npos) << text;
	// the strip drawn in the 3D view goes round too
	EXPECT_EQ(closed->getVertexCount(), open->getVertexCount() + 2 * closed->getClosingCount());
}

TEST_F(DriveLineTest, CrossingsAreFoundInDrivingOrderWithTheDriveLinesHeight)
{
	DriveLine* line = make<DriveLine>({vector3df(0, 0, 0), vector3df(10, 2, 0), vector3df(20, 4, 0)});
	// The line runs at height 9 and the drive line passes at 3, so crossings are judged from
	// above, ignoring height. The distance along is measured on the slope: 15 units of x rising
	// 0.2 per unit is 15 * 1.02 = 15.3.
	const std::vector<DriveLine::Crossing> once = line->crossings(vector3df(15, 9, -5), vector3df(15, 9, 5));
	ASSERT_EQ(once.size(), 1u);
	EXPECT_NEAR(once[0].at.X, 15.f, 0.01f);
	EXPECT_NEAR(once[0].at.Y, 3.f, 0.1f) << "the drive line's own height there";
	EXPECT_NEAR(once[0].along, 15.3f, 0.2f);
	EXPECT_TRUE(line->crossings(vector3df(25, 0, -5), vector3df(25, 0, 5)).empty()) << "beyond its end";
	// At z = 1 this line lies within the strip's width but does not meet its middle, so the
	// strip's edges and sections do not count as crossings.
	EXPECT_TRUE(line->crossings(vector3df(5, 0, 1), vector3df(15, 0, 1)).empty()) << "alongside it";
	// a U-turn crossed by one line twice: the crossings come in driving order
	DriveLine* u = make<DriveLine>({vector3df(0, 0, 0), vector3df(20, 0, 0), vector3df(20, 0, 10), vector3df(0, 0, 10)});
	// The line starts at z = 15 and so meets the far side at z = 10 first. The side at z = 0 must
	// still be listed first, because it is driven first.
	const std::vector<DriveLine::Crossing> twice = u->crossings(vector3df(5, 0, 15), vector3df(5, 0, -5));
	ASSERT_EQ(twice.size(), 2u);
	EXPECT_NEAR(twice[0].at.Z, 0.f, 1.f);
	EXPECT_NEAR(twice[1].at.Z, 10.f, 1.f);
	EXPECT_LT(twice[0].along, twice[1].along);
}

TEST_F(DriveLineTest, OrientQuadTurnsCornersOneWay)
{
	struct Case
	{
		vector3df a, b, c, d;
		bool swapped;
	};
	// In the first row (b - a) x (c - a) points up, along the normal given, and the corners are
	// swapped; in the other two it points down and they stay.
	const Case cases[] = {
		{vector3df(0, 0, -2), vector3df(0, 0, 2), vector3df(1, 0, 2), vector3df(1, 0, -2), true},
		{vector3df(0, 0, 2), vector3df(0, 0, -2), vector3df(1, 0, -2), vector3df(1, 0, 2), false},
		{vector3df(2, 0, -2), vector3df(2, 0, 2), vector3df(1, 0, -2), vector3df(1, 0, 2), false},
	};
	for (const Case& c : cases)
	{
		vector3df a = c.a, b = c.b, cc = c.c, d = c.d;
		// Works on its arguments in place, hence the copies. A swap exchanges a with b and c with
		// d together, so each pair still belongs to the same end.
		DriveLine::orientQuad(a, b, cc, d, vector3df(0, 1, 0));
		EXPECT_EQ(a, c.swapped ? c.b : c.a);
		EXPECT_EQ(b, c.swapped ? c.a : c.b);
		EXPECT_EQ(cc, c.swapped ? c.d : c.c);
		EXPECT_EQ(d, c.swapped ? c.c : c.d);
	}
}

TEST_F(DriveLineTest, RecordEndsAfterTheSpline)
{
	TempDir dir;
	DriveLine* line = make<DriveLine>({vector3df(0, 0, 0), vector3df(10, 0, 0)});
	io::IWriteFile* out = scene.files()->createAndWriteFile((dir / "line").c_str());
	line->save(out);
	// Dropping the last reference closes the file, so its bytes are on disk before they are read
	// back.
	out->drop();
	const std::string bytes = TempDir::read(dir / "line");
	// name, closed, detail, width, "CatmullRom", count, two points
	EXPECT_EQ(bytes.size(), 1u + 10u + 1u + 4u + 4u + 1u + 8u + 4u + 2u * 112u);
	io::IReadFile* in = scene.reader(bytes);
	DriveLine* back = new DriveLine(scene.root(), scene.scene(), 0, in);
	back->drop();
	in->drop();
	ASSERT_TRUE(back->isValid());
	// Reading the record restores the points and settings; the quads come from this refresh.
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
		// The fields must stand in the order in which the loading constructor reads them: name,
		// closed, detail, width, spline type, count, points.
		b.cstr("DriveLine").u8(0).f32(c.detail).f32(4.f).wstr("TCR").u32(2).point(0, 0, 0).point(10, 0, 0);
		io::IReadFile* in = scene.reader(b.str());
		DriveLine* line = new DriveLine(scene.root(), scene.scene(), 0, in);
		line->drop();
		in->drop();
		EXPECT_EQ(line->isValid(), c.valid);
		if (line->isValid())
		{
			// Capturing starts just before the refresh, so that only its own messages are
			// searched.
			testing::internal::CaptureStderr();
			line->refresh();
			const std::string err = testing::internal::GetCapturedStderr();
			EXPECT_EQ(line->getSegmentCount(), c.segments);
			// The message has to appear exactly when nothing was built. A detail of 1e-7 would
			// need ten million segments on one stretch and is valid to load, but is not built.
			EXPECT_EQ(err.find("too detailed") != std::string::npos, c.segments == 0);
			// the export names as many quads as the strip has, one at the least
			const std::string quads = line->quadsText();
			u32 count = 0;
			for (std::size_t at = quads.find("<quad "); at != std::string::npos; at = quads.find("<quad ", at + 1))
				++count;
			EXPECT_EQ(count, core::max_(c.segments, 1u));
		}
		// Also done for lines that failed to load, as those nodes are in the scene too.
		line->removeWithSpline();
	}
}
