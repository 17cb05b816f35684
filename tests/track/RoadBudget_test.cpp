// What the roads of one track may cost together: a file beyond it is refused, and
// a detail that would pass it is refused as it is set.
#include "TrackFileBytes.h"
#include "TrackFileScene.h"

#include "roads/IRoadBudget.h"

#include <gtest/gtest.h>

#include <string>

using namespace irr;

namespace
{
class RoadBudget : public ::testing::Test
{
protected:
	//! A road of a few hundred bytes whose tiny detail asks for 147 000 vertices.
	static std::string tinyDetailRoad()
	{
		Bytes b;
		// The detail is the step along each stretch between control points: 1 / 0.000244 gives
		// about 4098 rings on each of 3 stretches, and 12 outline points to a ring make some 147
		// 500 vertices. Seven such roads, about 1 033 000, stay under the limit of 1 048 576;
		// eight, about 1 180 000, pass it.
		b.cstr("tiny").u8(0).f32(0.000244f).f32(8).wstr("TCR").u32(4);
		for (int p = 0; p < 4; ++p)
			b.point(10.f * p, 0, (p % 2) * 3.f);
		b.u32(1).u32(10).f32(0).f32(0).u8(0).u32(12);
		for (int i = 0; i < 12; ++i)
			b.f32(i * 0.1f).f32(i % 2 ? 0.5f : -0.5f);
		return b.str();
	}
	Road* road(Track& track, u32 points)
	{
		Road* r = static_cast<Road*>(track.createRoad(SplineKind::CatmullRom, "road"));
		for (u32 p = 0; p < points; ++p)
			r->getSpline()->addControlPoint(core::vector3df(10.f * p, 0, (p % 2) * 3.f), core::vector3df(0, 1, 0));
		r->refresh();
		return r;
	}
	// The first entry of getRoads() is the drive line, which is counted by itself, so the loop
	// starts at 1.
	static u64 vertices(const Track& track)
	{
		u64 n = track.getDriveLine()->getVertexCount();
		for (u32 i = 1; i < track.getRoads().size(); ++i)
			n += static_cast<Road*>(track.getRoads()[i])->getMeshBuffer()->getVertexCount();
		return n;
	}
	TrackFileScene s;
};
} // namespace

TEST_F(RoadBudget, AFileWhoseRoadsPassTheBudgetIsRefused)
{
	// Shows that the size of a file gives no hint of what its roads cost.
	EXPECT_LT(tinyDetailRoad().size(), 600u);
	const struct
	{
		const char* what;
		u32 copies;
		bool loads;
	} cases[] = {
		{"one tiny-detail road", 1, true},
		{"seven of them", 7, true},
		{"eight of them", 8, false},
		{"sixteen of them", 16, false},
		{"sixty-four of them", 64, false},
	};
	for (const auto& c : cases)
	{
		FileBytes f;
		f.roads = Bytes().u8(0).u8(static_cast<u8>(1 + c.copies)).str() + FileBytes::driveLine();
		for (u32 i = 0; i < c.copies; ++i)
			f.roads += tinyDetailRoad();
		TrackReport report;
		std::unique_ptr<Track> track = s.load(s.dir.write("editor/maps/tiny", f.str()), report);
		ASSERT_EQ(track->isValid(), c.loads) << c.what;
		if (c.loads)
		{
			EXPECT_EQ(track->getRoads().size(), 1 + c.copies) << c.what;
			EXPECT_GT(vertices(*track), 147000u * c.copies) << c.what;
			EXPECT_LE(vertices(*track), IRoadBudget::MaxTrackVertices) << c.what;
			s.close(track);
		}
		else
		{
			// the message names the file's figure and the limit
			const std::string text = TrackFileScene::core_string(report.message);
			const std::string head = "File loading failed: the roads are too detailed for the editor to build: they need ";
			const std::string tail = " vertices, the limit is 1048576.";
			ASSERT_EQ(text.compare(0, head.size(), head), 0) << text;
			// Makes sure at least one character lies between head and tail; otherwise the length
			// taken below could wrap round, or stoull would throw.
			ASSERT_GT(text.size(), head.size() + tail.size()) << text;
			EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
			const u64 need = std::stoull(text.substr(head.size(), text.size() - head.size() - tail.size()));
			EXPECT_GT(need, 147000u * c.copies) << c.what;
			// The upper bound leaves 10 000 for the drive line: eight copies must give between 1
			// 176 000 and 1 194 000.
			EXPECT_LT(need, 148000u * c.copies + 10000u) << c.what;
		}
	}
}

TEST_F(RoadBudget, ADetailThatWouldPassTheBudgetIsRefusedAndChangesNothing)
{
	Track track(s.scene(), 50.f, 50.f);
	Road* first = road(track, 1000);
	Road* second = road(track, 1000);
	// 1000 points and 12 outline points: detail 0.02 takes 599 412 vertices, 0.05 takes 239 772
	const struct
	{
		const char* what;
		Road* road;
		f32 detail;
		bool taken;
	} steps[] = {
		{"the first road finer", first, 0.02f, true},
		{"the second as fine", second, 0.02f, false},
		{"the second less fine", second, 0.05f, true},
		{"the first finer still", first, 0.01f, false},
		{"the first coarser", first, 0.5f, true},
		{"then the second finer", second, 0.02f, true},
	};
	// Each step starts from what the one before left, so their order matters. With the first road
	// at 599 412, the second can't have as much, since 1 198 824 passes the limit, but its 239 772
	// fits. Detail 0.01 would take about 1 198 800 for the first road alone. Once that road is
	// down to about 24 000, the second can have its 599 412.
	for (const auto& step : steps)
	{
		const f32 before = step.road->getDetail();
		const u32 built = step.road->getMeshBuffer()->getVertexCount();
		EXPECT_EQ(step.road->setDetail(step.detail), step.taken) << step.what;
		EXPECT_EQ(step.road->getDetail(), step.taken ? step.detail : before) << step.what;
		if (!step.taken)
		{
			EXPECT_EQ(step.road->getMeshBuffer()->getVertexCount(), built) << step.what;
		}
		EXPECT_LE(vertices(track), IRoadBudget::MaxTrackVertices) << step.what;
	}
	track.removeSceneNodes();
}

TEST_F(RoadBudget, APointThatWouldPassTheBudgetLeavesTheRoadAsItWasBuilt)
{
	Track track(s.scene(), 50.f, 50.f);
	Road* big = road(track, 1000);
	ASSERT_TRUE(big->setDetail(0.02f));
	Road* other = road(track, 700);
	ASSERT_TRUE(other->setDetail(0.02f)); // 419 412 vertices: 1 018 824 in all
	const u32 built = other->getMeshBuffer()->getVertexCount();
	testing::internal::CaptureStderr();
	// Each new point adds 50 rings of 12 vertices. The total would be 1 054 824, only 6 248 past
	// the limit, and neither road passes it alone, so the sum over both is what counts.
	for (int p = 0; p < 60; ++p) // 36 000 vertices more
		other->getSpline()->addControlPoint(core::vector3df(7000.f + p, 0, 0), core::vector3df(0, 1, 0));
	other->refresh();
	const std::string warning = testing::internal::GetCapturedStderr();
	EXPECT_NE(warning.find("would take the track past"), std::string::npos) << warning;
	// The mesh still has the vertices of 700 points although 60 more were added.
	EXPECT_EQ(other->getMeshBuffer()->getVertexCount(), built);
	EXPECT_LE(vertices(track), IRoadBudget::MaxTrackVertices);
	track.removeSceneNodes();
}
