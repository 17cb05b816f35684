// A ring road with a straight road across it, laid in the real editor with the mouse
// and the keys: the crossing road is never attached to the drive line, yet the export
// gives the karts a way along it, whichever road the ground is fitted to first, and
// the track check finds the track raceable.
#include "AcceptanceSteps.h"
#include "AcceptanceTrack.h"
#include "B3DFile.h"
#include "ExportedTrack.h"
#include "Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

using namespace acceptance;

namespace
{
//! The ring's middle and radius on screen in the close-up of a large track (some
//! 5 pixels a metre): a ring of 41 m.
const Point Middle{540, 390};
const int Radius = 210;

//! The point of the ring at the angle (degrees, anticlockwise from the right as
//! seen from above), `out` pixels from the middle.
Point onRing(double degrees, int out = Radius)
{
	const double a = degrees * M_PI / 180.0;
	return {Middle.x + static_cast<int>(std::lround(out * std::cos(a))),
		Middle.y - static_cast<int>(std::lround(out * std::sin(a)))};
}

//! The ring's points, laid clockwise from the left: the karts start there, pass the
//! top a quarter of the way round and the bottom at three quarters.
const double RingAngles[8] = {180, 135, 90, 45, 0, -45, -90, -135};
//! The crossing road, from the top of the ring, where the karts may turn off, down
//! through the middle to the bottom, where they rejoin.
const Point Crossing[5] = {{540, 180}, {540, 285}, {540, 390}, {540, 495}, {540, 600}};
//! Checklines across the left half, which every way round passes, in driving order.
const double CheckAngles[2] = {160, 250};
const int CheckInside = 180, CheckOutside = 240;
//! The crossing's middle stretch, clear of the ring.
const Area CrossingMiddle{515, 270, 566, 511};
//! In the road list: the drive line, then the roads in the order they were made.
const int DriveLineRow = 0, RingRow = 1, CrossingRow = 2;
//! the names the road panel proposes for them
const std::string RingName = "RoadMesh_1", CrossingName = "RoadMesh_2";

//! The road's asphalt (a colourless dark grey) or an edited road's red frame.
int roadPixels(const EditorSession& s, const Area& a)
{
	return count(s, a, [](SColor c) {
		const irr::u32 hi = irr::core::max_(c.getRed(), c.getGreen(), c.getBlue());
		const irr::u32 lo = irr::core::min_(c.getRed(), c.getGreen(), c.getBlue());
		return (hi < 110 && hi - lo <= 12) || redLine(c);
	}, 2);
}

//! The race overlay's amber band.
bool amber(SColor c) { return c.getRed() > 200 && c.getGreen() > 110 && c.getGreen() < 210 && c.getBlue() < 90; }

struct FitOrder
{
	const char* name;
	//! the ring is fitted before the crossing road
	bool ringFirst;
	//! the run that keeps the guide's picture
	bool picture;
};

void PrintTo(const FitOrder& order, std::ostream* out) { *out << order.name; }

class ShortcutRun
{
public:
	EditorSession s;

	void start()
	{
		s.writeConfig(EditorSession::configText(s.copyDemoData(), {1280, 720}));
		s.start();
		ASSERT_TRUE(s.waitForWindow()) << s.stderrText();
		ASSERT_TRUE(s.waitForFirstScreen()) << evidence(s, "the welcome screen on the empty view");
		ASSERT_NO_FATAL_FAILURE(newLargeTrack(s, "Shortcut Ring", "shortcut_ring"));
	}

	//! Clicks the points of a new road, then the right button, and waits until the
	//! road shows in `shown` and placing has ended; then widens it.
	void layRoad(const std::vector<Point>& points, const Area& shown, const std::string& what)
	{
		s.click(CreateRoad.x, CreateRoad.y);
		for (const Point& p : points)
			viewClick(s, p);
		viewClick(s, points.back(), 3);
		rest(s);
		ASSERT_TRUE(waitFor(s, [&] { return shownInUse(s, SelectButton) && roadPixels(s, shown) > 15; }))
			<< evidence(s, what + " is laid");
		// the width bar sets the road just made, the one chosen in the list
		drag(s, WidthThumb, WidthThumb.x + 25);
	}

	void layRing()
	{
		s.click(RoadTab.x, RoadTab.y);
		s.click(SplineType.x, SplineType.y);
		s.click(CatmullRom.x, CatmullRom.y);
		std::vector<Point> ring;
		for (double a : RingAngles)
			ring.push_back(onRing(a));
		ASSERT_NO_FATAL_FAILURE(layRoad(ring, around(onRing(22.5), 10), "the ring"));
		// the stretch from the last point back to the first comes with "Closed Road"
		const Point last = ring.back(), first = ring.front();
		const Area closing = around({(last.x + first.x) / 2, (last.y + first.y) / 2}, 10);
		ASSERT_EQ(roadPixels(s, closing), 0) << evidence(s, "the ring is open");
		s.click(ClosedRoad.x, ClosedRoad.y);
		ASSERT_TRUE(waitFor(s, [&] { return roadPixels(s, closing) > 15; })) << evidence(s, "the ring is closed");
	}

	void layCrossing()
	{
		ASSERT_NO_FATAL_FAILURE(layRoad({Crossing, Crossing + 5}, CrossingMiddle, "the crossing road"));
	}

	//! Chooses a row of "Selected Road:"; the chosen road is edited in the view.
	void choose(int row)
	{
		s.click(RoadTab.x, RoadTab.y);
		s.click(RoadList.x, RoadList.y);
		s.click(RoadListFirst.x, RoadListFirst.y + 21 * row);
	}

	//! Chooses a road and waits until it alone shows its red frame.
	void edit(int row)
	{
		choose(row);
		rest(s);
		const Area ring = around(onRing(0), 12);
		const bool crossing = row == CrossingRow;
		ASSERT_TRUE(waitFor(s, [&] {
			const int onCrossing = count(s, CrossingMiddle, redLine, 2), onRing = count(s, ring, redLine, 2);
			return crossing ? onCrossing > 20 && onRing == 0 : onRing > 20 && onCrossing == 0;
		})) << evidence(s, "road " + num(row) + " is edited");
	}

	void driveLine()
	{
		ASSERT_NO_FATAL_FAILURE(edit(RingRow));
		// the drive line starts where the ring does, its "Start" written there on a
		// dark box
		const Area start = around(onRing(RingAngles[0]), 24);
		const auto dark = [](SColor c) { return irr::core::max_(c.getRed(), c.getGreen(), c.getBlue()) < 100; };
		s.grab();
		const int before = count(s, start, dark, 1);
		s.click(Attach.x, Attach.y);
		ASSERT_TRUE(waitFor(s, [&] { return count(s, start, dark, 1) > before + 40; }))
			<< evidence(s, "the drive line follows the ring");
		choose(DriveLineRow);
		s.click(ClosedRoad.x, ClosedRoad.y);
	}

	void checklines()
	{
		s.click(Checkline.x, Checkline.y);
		for (int i = 0; i < 2; ++i)
		{
			const Point in = onRing(CheckAngles[i], CheckInside), out = onRing(CheckAngles[i], CheckOutside);
			const Area a{std::min(in.x, out.x) - 3, std::min(in.y, out.y) - 3, std::max(in.x, out.x) + 3,
				std::max(in.y, out.y) + 3};
			const std::vector<SColor> before = settled(s, a, 1);
			viewClick(s, in);
			viewClick(s, out);
			if (i == 1)
				viewClick(s, out, 3);
			rest(s);
			ASSERT_TRUE(waitFor(s, [&] { return differing(look(s, a, 1), before) >= 20; }))
				<< evidence(s, "checkline " + num(i + 1));
		}
	}

	void fit(int row)
	{
		ASSERT_NO_FATAL_FAILURE(edit(row));
		s.click(FitTerrain.x, FitTerrain.y);
	}

	//! Escape lets go of the edited road, so that both show as the game will see
	//! them, with the race overlay over them: the crossing has a band of its own.
	void overlayPicture(bool keep)
	{
		rest(s);
		s.key("Escape");
		// no road frame left (the checklines stay red)
		const Area ring = around(onRing(0), 12);
		ASSERT_TRUE(waitFor(s, [&] {
			return count(s, CrossingMiddle, redLine, 1) == 0 && count(s, ring, redLine, 1) == 0
				&& count(s, CrossingMiddle, amber, 1) > 100;
		})) << evidence(s, "the shortcut's band along the crossing road");
		// the pointer off the view, so that no place under it is written in its corner
		s.xdotool({"mousemove", "1150", "712"});
		ASSERT_TRUE(waitFor(s, [&] { return sandy(s.pixel(80, 67)); })) << evidence(s, "the view's corner is clear");
		pause(500);
		const std::string shot = s.screenshot("shortcut");
		if (keep)
		{
			EXPECT_TRUE(keepPicture(shot, "shortcut"));
		}
	}

	static Area View() { return {80, 60, 1020, 705}; }
};

//! The heights of the terrain's vertices within `radius` of the point, seen from above.
std::vector<float> groundNear(const B3DFile& mesh, ExportedTrack::Point at, double radius)
{
	std::vector<float> out;
	for (const B3DFile::Vertex& v : mesh.nodes[0].vertices)
		if (ExportedTrack::distance({v.pos[0], v.pos[2]}, at) < radius)
			out.push_back(v.pos[1]);
	return out;
}

//! Twice the area the quad's corners enclose seen from above, signed by the way they turn.
double turning(const ExportedTrack::Quad& q)
{
	double sum = 0;
	for (int k = 0; k < 4; ++k)
		sum += q.corner[k].x * q.corner[(k + 1) % 4].z - q.corner[(k + 1) % 4].x * q.corner[k].z;
	return sum;
}

void checkGraph(const ExportedTrack& track)
{
	const int loop = track.loopTo + 1, total = static_cast<int>(track.quads.size());
	EXPECT_EQ(track.loopFrom, 0);
	ASSERT_GT(loop, 8) << "the loop round the ring";
	ASSERT_GT(total, loop + 2) << "the shortcut's quads after the loop's";
	EXPECT_EQ(track.nodesTo, total - 1) << "the shortcut's quads are nodes of the graph";
	ASSERT_EQ(track.links.size(), 3u) << "into the side chain, along it and back";
	const ExportedTrack::Link &in = track.links[0], &along = track.links[1], &back = track.links[2];
	EXPECT_EQ(in.kind, "edge");
	EXPECT_EQ(along.kind, "edge-line");
	EXPECT_EQ(back.kind, "edge");
	EXPECT_EQ(in.to, loop);
	EXPECT_EQ(along.from, loop);
	EXPECT_EQ(along.to, total - 1);
	EXPECT_EQ(back.from, total - 1);
	const int a = in.from, b = back.to;
	ASSERT_TRUE(a >= 0 && a < b && b < loop) << "it leaves the loop at " << a << " and rejoins it at " << b;
	// the top of the ring a quarter of the way round, the bottom at three quarters
	EXPECT_NEAR(a, loop / 4, loop / 8);
	EXPECT_NEAR(b, 3 * loop / 4, loop / 8);

	// joined on the edges of the quads it leaves and rejoins, wound as they are
	const ExportedTrack::Quad &first = track.quads[loop], &last = track.quads[total - 1];
	EXPECT_LT(ExportedTrack::distance(first.corner[0], track.quads[a].corner[3]), 0.01);
	EXPECT_LT(ExportedTrack::distance(first.corner[1], track.quads[a].corner[2]), 0.01);
	EXPECT_LT(ExportedTrack::distance(last.corner[2], track.quads[b].corner[1]), 0.01);
	EXPECT_LT(ExportedTrack::distance(last.corner[3], track.quads[b].corner[0]), 0.01);
	const bool loopTurn = turning(track.quads[0]) > 0;
	const double crossingX = AcceptanceTrack::world(Crossing[0].x, Crossing[0].y).x;
	for (int i = loop; i < total; ++i)
	{
		EXPECT_EQ(turning(track.quads[i]) > 0, loopTurn) << "quad " << i << " is wound as the loop's";
		if (i > loop && i < total - 1)
		{
			EXPECT_NEAR(track.quads[i].centre().x, crossingX, 1.5) << "quad " << i << " lies along the crossing road";
		}
	}
	// every checkline on the stretch all ways pass, in driving order
	ASSERT_EQ(track.checklines.size(), 2u);
	const int one = track.quadCrossedBy(track.checklines[0]), two = track.quadCrossedBy(track.checklines[1]);
	EXPECT_TRUE(one >= 0 && one < a) << "checkline 1 crosses quad " << one << ", before the turn-off";
	EXPECT_TRUE(two > b && two < loop) << "checkline 2 crosses quad " << two << ", after the way back";
}

//! The ground at both junctions lies as it does under the ring elsewhere: fitting
//! one road sank no part of the other.
void checkJunctions(const ExportedTrack& track, const B3DFile& mesh)
{
	const int a = track.links[0].from, b = track.links[2].to;
	const auto mean = [](const std::vector<float>& heights) {
		double sum = 0;
		for (float h : heights)
			sum += h;
		return heights.empty() ? 0.0 : sum / static_cast<double>(heights.size());
	};
	// under the ring at the start, and halfway round the stretch the shortcut bypasses
	const std::vector<float> start = groundNear(mesh, track.quads[0].centre(), 1.5);
	const std::vector<float> far = groundNear(mesh, track.quads[(a + b) / 2].centre(), 1.5);
	ASSERT_FALSE(start.empty());
	ASSERT_FALSE(far.empty());
	EXPECT_NEAR(mean(start), mean(far), 0.1) << "the ring's ground is level";
	const double level = (mean(start) + mean(far)) / 2;
	for (const ExportedTrack::Point& at : {track.quads[a].exit(), track.quads[b].entry()})
	{
		const std::vector<float> ground = groundNear(mesh, at, 2.0);
		ASSERT_FALSE(ground.empty());
		const auto [low, high] = std::minmax_element(ground.begin(), ground.end());
		EXPECT_NEAR(*low, level, 0.25) << "the ground at the junction at (" << at.x << ", " << at.z << ") sank";
		EXPECT_NEAR(*high, level, 0.25) << "the ground at the junction at (" << at.x << ", " << at.z << ") rose";
	}
}

class Shortcut : public testing::TestWithParam<FitOrder>
{
};
} // namespace

TEST_P(Shortcut, ARoadAcrossTheRingLaidInTheGuiBecomesABranchTheGameRaces)
{
	const FitOrder order = GetParam();
	ShortcutRun run;
	const std::string folder = run.s.dataDir() + "tracks/shortcut_ring";
	ASSERT_NO_FATAL_FAILURE(run.start());
	ASSERT_NO_FATAL_FAILURE(run.layRing());
	ASSERT_NO_FATAL_FAILURE(run.layCrossing());
	ASSERT_NO_FATAL_FAILURE(run.driveLine());
	ASSERT_NO_FATAL_FAILURE(run.checklines());
	ASSERT_NO_FATAL_FAILURE(run.fit(order.ringFirst ? RingRow : CrossingRow));
	std::string verdict;
	ASSERT_NO_FATAL_FAILURE(checkTrack(run.s, verdict));
	// the road not fitted yet stands out of the ground
	const std::string unfitted = order.ringFirst ? CrossingName : RingName;
	EXPECT_NE(verdict.find("Road \"" + unfitted + "\" stands"), std::string::npos) << verdict;
	ASSERT_NO_FATAL_FAILURE(run.fit(order.ringFirst ? CrossingRow : RingRow));
	ASSERT_NO_FATAL_FAILURE(exportTrack(run.s, folder));
	ASSERT_NO_FATAL_FAILURE(checkTrack(run.s, verdict));
	EXPECT_EQ(verdict, "The game can race this track.");
	ASSERT_NO_FATAL_FAILURE(run.overlayPicture(order.picture));
	run.s.closeWindow();
	EXPECT_EQ(run.s.waitForExit(60), 0) << run.s.stderrText();

	// kept for inspection beside the build
	const std::string kept = std::string(VTE_BINARY_DIR) + "/shortcut/" + order.name;
	std::filesystem::remove_all(kept);
	std::filesystem::create_directories(kept);
	std::filesystem::copy(folder, kept, std::filesystem::copy_options::recursive);

	ExportedTrack track;
	ASSERT_TRUE(track.read(folder)) << track.error;
	ASSERT_NO_FATAL_FAILURE(checkGraph(track));
	B3DFile mesh;
	ASSERT_TRUE(mesh.read(folder + "/track.b3d")) << mesh.error;
	ASSERT_GE(mesh.nodes.size(), 3u) << "the terrain and both roads";
	checkJunctions(track, mesh);
}

INSTANTIATE_TEST_SUITE_P(FitOrder, Shortcut,
	testing::Values(FitOrder{"RingFirst", true, true}, FitOrder{"CrossingFirst", false, false}),
	[](const testing::TestParamInfo<FitOrder>& info) { return std::string(info.param.name); });
