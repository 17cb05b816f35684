/*
 * Checks the curves CatmullRom and Bezier against values worked out by hand, and the editing,
 * saving and loading of their control points. Points go in through addControlPoint or a stored
 * record, and the tests then read positions, widths and normals back at a parameter t that runs
 * from 0 at the first point to 1 at the last. Each point has three marker nodes in the scene. A
 * test that moves a marker must call updateFromMarkers before the point's own values follow.
 * GoogleTest builds a new fixture for each test, so no scene is shared between them.
 */
#include "RoadScene.h"

#include "roads/Bezier.h"
#include "roads/CatmullRom.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace irr;
using core::vector3df;

namespace
{
const vector3df Up(0, 1, 0);

class SplineTest : public ::testing::Test
{
protected:
	// Builds a spline of type S under the scene's root and gives it the points in order, with Up
	// as the normal of each. The returned pointer is borrowed: it stays good while the scene holds
	// the node, so after remove() it must not be used.
	template <typename S>
	S* make(std::initializer_list<vector3df> points)
	{
		S* s = new S(scene.root(), scene.scene(), 0);
		// The parent took its own reference when the node was constructed, so giving up the one
		// from new leaves the scene as the owner.
		s->drop();
		for (const vector3df& p : points)
			s->addControlPoint(p, Up);
		return s;
	}
	RoadScene scene;
};

// Compares by component with an absolute tolerance, because the curve sums round in f32 and exact
// equality would fail on harmless last digits.
void expectNear(const vector3df& a, const vector3df& b)
{
	EXPECT_NEAR(a.X, b.X, 1e-5f);
	EXPECT_NEAR(a.Y, b.Y, 1e-5f);
	EXPECT_NEAR(a.Z, b.Z, 1e-5f);
}
} // namespace

TEST_F(SplineTest, TcrThroughTwoPointsIsTheCubicWithZeroEndTangents)
{
	CatmullRom* s = make<CatmullRom>({vector3df(0, 0, 0), vector3df(10, 4, 0)});
	EXPECT_EQ(s->getControlPoint(0).vel, vector3df());
	EXPECT_EQ(s->getControlPoint(1).vel, vector3df());
	expectNear(s->getPoint(0), vector3df(0, 0, 0));
	expectNear(s->getPoint(1), vector3df(10, 4, 0));
	// 3t^2 - 2t^3 at t = 0.25
	expectNear(s->getPoint(0.25f), vector3df(10, 4, 0) * 0.15625f);
}

TEST_F(SplineTest, TcrPassesEveryPointAndHoldsTheLastBeyondTheEnd)
{
	CatmullRom* s = make<CatmullRom>({vector3df(0, 0, 0), vector3df(5, 2, 3), vector3df(10, 0, 0)});
	// Parameters are spread evenly by index, so the middle one of three points lies at 1 / 2,
	// whatever the distances between them.
	EXPECT_FLOAT_EQ(s->getControlPoint(1).t, 0.5f);
	expectNear(s->getPoint(0.5f), vector3df(5, 2, 3));
	EXPECT_EQ(s->getPoint(2.f), vector3df(10, 0, 0));
	// 0.75 times the sum of the two difference quotients, (10, 4, 6) and (10, -4, -6)
	expectNear(s->getControlPoint(1).vel, vector3df(15, 0, 0));
}

TEST_F(SplineTest, TcrInterpolatesNormalsAndWidthsThroughThePoints)
{
	CatmullRom* s = make<CatmullRom>({vector3df(0, 0, 0), vector3df(5, 0, 0), vector3df(10, 0, 0)});
	// A marker's position is relative to its point, and the X of the width marker is the width:
	// the widths along the curve become 1, 3, 1.
	s->getControlPoint(1).widthNode->setPosition(vector3df(3, 0, 0));
	s->getControlPoint(2).normalNode->setPosition(vector3df(0, 0, 2));
	s->updateFromMarkers();
	EXPECT_NEAR(s->getWidth(0.5f), 3.f, 1e-5f);
	EXPECT_NEAR(s->getWidth(0.f), 1.f, 1e-5f);
	expectNear(s->getNormal(1.f), vector3df(0, 0, 1)); // normalised when read from the marker
	expectNear(s->getNormal(5.f), vector3df(0, 0, 1)); // clamped to the end
}

TEST_F(SplineTest, BezierOfThreePointsIsTheQuadraticThroughTheEndsOnly)
{
	const vector3df a(0, 0, 0), b(4, 8, 0), c(8, 0, 4);
	Bezier* s = make<Bezier>({a, b, c});
	expectNear(s->getPoint(0), a);
	expectNear(s->getPoint(1), c);
	// The weights are (1-t)^2, 2t(1-t) and t^2. At t = 0.5 they are 0.25, 0.5 and 0.25, which
	// gives (4, 4, 1); at t = 0.3 they are 0.49, 0.42 and 0.09.
	expectNear(s->getPoint(0.5f), a * 0.25f + b * 0.5f + c * 0.25f);
	expectNear(s->getPoint(0.3f), a * 0.49f + b * 0.42f + c * 0.09f);
	// The middle point pulls the curve without lying on it: (4, 4, 1) is about 4.1 away from (4,
	// 8, 0).
	EXPECT_GT(s->getPoint(0.5f).getDistanceFrom(b), 1.f);
	// The weights add up to 1 at any t, so equal widths must come out unchanged.
	EXPECT_NEAR(s->getWidth(0.7f), 1.f, 1e-5f);
}

TEST_F(SplineTest, InsertGoesBesideTheNearestPoint)
{
	struct Case
	{
		vector3df click;
		s32 index;
	};
	// The nearest point is chosen first, then the side. An end point always takes the new one on
	// its outer side; the middle point takes it on the side of the closer neighbour. A click at 6
	// is 1 from the middle, 4 from the last and 6 from the first, so it lands at index 2.
	const Case cases[] = {
		{vector3df(-1, 0, 0), 0}, // near the first: prepended
		{vector3df(1, 0, 0), 0},  // near the first, even towards the second
		{vector3df(11, 0, 0), 3}, // near the last: appended
		{vector3df(9, 0, 0), 3},  // near the last, even towards the middle
		{vector3df(6, 0, 0), 2},  // near the middle, nearer the last
		{vector3df(4, 0, 0), 1},  // near the middle, nearer the first
	};
	for (const Case& c : cases)
	{
		CatmullRom* s = make<CatmullRom>({vector3df(0, 0, 0), vector3df(5, 0, 0), vector3df(10, 0, 0)});
		EXPECT_EQ(s->insertControlPoint(c.click), c.index) << c.click.X;
		// An assertion, not an expectation, since the lines below index into the list and need all
		// four points.
		ASSERT_EQ(s->getPointCount(), 4u);
		EXPECT_EQ(s->getControlPoint(c.index).pos, c.click);
		// The parameters are spread anew after an insertion, so the last of four points must be at
		// 1 again.
		EXPECT_FLOAT_EQ(s->getControlPoint(3).t, 1.f);
		// Takes the spline out of the scene, which held the last reference, so this also destroys
		// it before the next case.
		s->remove();
	}
	CatmullRom* empty = make<CatmullRom>({});
	EXPECT_EQ(empty->insertControlPoint(vector3df(1, 2, 3)), 0);
	CatmullRom* one = make<CatmullRom>({vector3df(0, 0, 0)});
	// With a single point there is no neighbour to choose a side by, and the new point is appended
	// even when clicked at a negative X.
	EXPECT_EQ(one->insertControlPoint(vector3df(-5, 0, 0)), 1);
}

TEST_F(SplineTest, MarkersCarryTheirIdsColoursAndPlaces)
{
	CatmullRom* s = make<CatmullRom>({vector3df(1, 2, 3), vector3df(4, 5, 6)});
	// The IDs come in threes, so this second point has 12294 for its position, 12295 for its
	// normal and 12296 for its width.
	const ControlPoint& p = s->getControlPoint(1); // n = 2
	EXPECT_EQ(p.node->getID(), 3 * 2 + 12288);
	EXPECT_EQ(p.normalNode->getID(), 3 * 2 + 12289);
	EXPECT_EQ(p.widthNode->getID(), 3 * 2 + 12290);
	EXPECT_EQ(p.node->getParent(), s);
	EXPECT_EQ(p.normalNode->getParent(), p.node);
	EXPECT_EQ(p.widthNode->getParent(), p.node);
	EXPECT_EQ(p.node->getPosition(), vector3df(4, 5, 6));
	EXPECT_EQ(p.normalNode->getPosition(), Up);
	EXPECT_EQ(p.widthNode->getPosition(), vector3df(1, 0, 0));
	EXPECT_EQ(p.node->getColour(), video::SColor(0xFFFF0000));
	EXPECT_EQ(p.normalNode->getColour(), video::SColor(0xFF00FF00));
	EXPECT_EQ(p.widthNode->getColour(), video::SColor(0xFF0000FF));
	EXPECT_FLOAT_EQ(p.node->getRadius(), 0.2f);
	EXPECT_FLOAT_EQ(p.normalNode->getRadius(), 0.1f);
	EXPECT_FLOAT_EQ(p.widthNode->getRadius(), 0.1f);
	// every marker draws the one sphere of the scene
	EXPECT_EQ(s->getControlPoint(0).node->getMesh(), p.widthNode->getMesh());
	EXPECT_EQ(s->getControlPointIndex(3 * 2 + 12288), 1);
	// Only the ID of a position marker finds its point here; that of the normal marker gives -1,
	// as for no point.
	EXPECT_EQ(s->getControlPointIndex(3 * 2 + 12289), -1);
	// Indices start at 0, so 2 is one past the end of two points and must give null.
	EXPECT_EQ(s->getNode(2), nullptr);
}

TEST_F(SplineTest, ADraggedWidthMarkerSnapsBackToItsAxis)
{
	CatmullRom* s = make<CatmullRom>({vector3df(0, 0, 0), vector3df(10, 0, 0)});
	// Pulled off its axis on purpose: updateFromMarkers keeps X = 2.5 as the width and sets Y and
	// Z back to 0.
	s->getControlPoint(0).widthNode->setPosition(vector3df(2.5f, 1, -3));
	s->getControlPoint(1).node->setPosition(vector3df(10, 0, 7));
	// Three units long but still pointing up, so the stored normal must come out with length 1.
	s->getControlPoint(1).normalNode->setPosition(vector3df(0, 3, 0));
	s->updateFromMarkers();
	EXPECT_EQ(s->getControlPoint(0).widthNode->getPosition(), vector3df(2.5f, 0, 0));
	EXPECT_FLOAT_EQ(s->getControlPoint(0).width, 2.5f);
	EXPECT_EQ(s->getControlPoint(1).pos, vector3df(10, 0, 7));
	EXPECT_EQ(s->getControlPoint(1).normal, Up);
}

TEST_F(SplineTest, RemovedPointsKeepTheirMarkersHiddenUntilPutBack)
{
	CatmullRom* s = make<CatmullRom>({vector3df(0, 0, 0), vector3df(5, 0, 0), vector3df(10, 0, 0)});
	// A copy of the point, whose marker pointers stay good because the hidden nodes remain
	// children of the spline.
	const ControlPoint removed = s->removeControlPoint(1);
	EXPECT_EQ(s->getPointCount(), 2u);
	EXPECT_FALSE(removed.node->isVisible());
	EXPECT_FALSE(removed.widthNode->isVisible());
	EXPECT_EQ(removed.node->getParent(), s);
	EXPECT_FLOAT_EQ(s->getControlPoint(1).t, 1.f);
	s->insertControlPointAt(removed, 1);
	EXPECT_EQ(s->getPointCount(), 3u);
	EXPECT_TRUE(removed.node->isVisible());
	// The same node must return; a newly made marker would have another address.
	EXPECT_EQ(s->getControlPoint(1).node, removed.node);
	// The argument is evaluated first, so the list shrinks to two before the append, and the
	// former first point ends at index 2.
	s->appendControlPoint(s->removeControlPoint(0));
	EXPECT_EQ(s->getControlPoint(2).pos, vector3df(0, 0, 0));
}

TEST_F(SplineTest, RecordRoundTripsThroughAFile)
{
	TempDir dir;
	Bezier* s = make<Bezier>({vector3df(1, 2, 3), vector3df(4, 5, 6), vector3df(7, 8, 9)});
	s->getControlPoint(2).widthNode->setPosition(vector3df(2, 0, 0));
	s->getControlPoint(1).normalNode->setPosition(vector3df(0, 0, 1));
	s->getControlPoint(0).node->setRotation(vector3df(0, 45, 0));
	// Copies the moved width and normal markers into the points before they are saved.
	s->updateFromMarkers();
	io::IWriteFile* out = scene.files()->createAndWriteFile((dir / "spline").c_str());
	s->save(out);
	// Closes the file, so that its buffered bytes are on disk before they are read back.
	out->drop();
	const std::string bytes = TempDir::read(dir / "spline");
	// "Bezier" with its zero as UTF-16, the count, 112 bytes a point
	ASSERT_EQ(bytes.size(), 1u + 14u + 4u + 3u * 112u);
	EXPECT_EQ(bytes[0], 7);
	// The explicit length keeps the zero bytes; without it the string would end after the B.
	EXPECT_EQ(bytes.substr(1, 4), std::string("B\0e\0", 4));

	// Skips the length byte and the 14 bytes of the name, because the constructor reads from the
	// point count on.
	io::IReadFile* in = scene.reader(bytes.substr(15));
	Bezier* back = new Bezier(scene.root(), scene.scene(), 0, in);
	back->drop();
	in->drop();
	ASSERT_TRUE(back->isValid());
	ASSERT_EQ(back->getPointCount(), 3u);
	EXPECT_EQ(back->getControlPoint(2).pos, vector3df(7, 8, 9));
	EXPECT_EQ(back->getControlPoint(1).normal, vector3df(0, 0, 1));
	EXPECT_FLOAT_EQ(back->getControlPoint(2).width, 2.f);
	EXPECT_EQ(back->getControlPoint(0).node->getRotation(), vector3df(0, 45, 0));
	EXPECT_FLOAT_EQ(back->getControlPoint(1).t, 0.5f);
}

TEST_F(SplineTest, StoredPointCountsAreChecked)
{
	struct Case
	{
		const char* what;
		u32 count;
		u32 stored;
		bool valid;
	};
	// A record is refused above 3000 points or when its count asks for more points than follow it;
	// an empty one is valid.
	const Case cases[] = {
		{"3000 points", 3000, 3000, true},
		{"3001 points", 3001, 3001, false},
		{"a count the file cannot hold", 5, 4, false},
		{"an absurd count", 0xFFFFFFFF, 1, false},
		{"no points", 0, 0, true},
	};
	for (const Case& c : cases)
	{
		Bytes b;
		b.u32(c.count);
		for (u32 i = 0; i < c.stored; ++i)
			b.point(static_cast<f32>(i), 0, 0);
		io::IReadFile* in = scene.reader(b.str());
		CatmullRom* s = new CatmullRom(scene.root(), scene.scene(), 0, in);
		in->drop();
		EXPECT_EQ(s->isValid(), c.valid) << c.what;
		if (c.valid)
		{
			EXPECT_EQ(s->getPointCount(), c.count) << c.what;
		}
		// The reference from new was kept until here, so the node outlives its removal from the
		// scene and is freed by the drop.
		s->remove();
		s->drop();
	}
}

TEST_F(SplineTest, NonFiniteMarkersMakeTheSplineInvalid)
{
	Bytes b;
	b.u32(2).point(0, 0, 0).point(std::nanf(""), 0, 0);
	io::IReadFile* in = scene.reader(b.str());
	CatmullRom* s = new CatmullRom(scene.root(), scene.scene(), 0, in);
	s->drop();
	in->drop();
	EXPECT_FALSE(s->isValid());
}

// In the plain formula the binomial factors outgrow the number types: for 200 points the largest
// is about 4.5e58, beyond f32, and for 1500 points it is beyond a double too.
TEST_F(SplineTest, LongBezierCurvesStayFinite)
{
	// a straight, evenly spaced Bezier curve is the line itself: x(t) = 10 (n - 1) t
	for (u32 n : {200u, 1000u, 1500u})
	{
		Bezier* s = new Bezier(scene.root(), scene.scene(), 0);
		s->drop();
		for (u32 i = 0; i < n; ++i)
			s->addControlPoint(vector3df(10.f * i, 0, 0), Up);
		for (f32 t : {0.f, 0.01f, 0.5f, 0.93f, 1.f})
		{
			// For n = 200 and t = 0.5 the expected X is 10 * 199 * 0.5 = 995. The tolerance grows
			// with n, as the curve's length does, and is 0.2 here.
			EXPECT_NEAR(s->getPoint(t).X, 10.f * (n - 1) * t, 1e-3f * n) << n << " " << t;
			EXPECT_NEAR(s->getWidth(t), 1.f, 1e-3f) << n << " " << t;
		}
		s->remove();
	}
}
