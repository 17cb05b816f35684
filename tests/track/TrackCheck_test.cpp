// The track check on small hand-built tracks, each with one fault and without it,
// and on the sample track.
#include "CheckedRing.h"
#include "CommaLocale.h"
#include "ExportedTrack.h"

#include "base/XmlElements.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace irr;
using Problem = TrackCheck::Problem;

TEST(TrackCheck, TheRingAsTheGuideTeachesItPasses)
{
	for (f32 slope : {0.f, 0.2f})
	{
		RingSettings settings;
		settings.slope = slope;
		CheckedRing ring(settings);
		const TrackCheck check = ring.check();
		EXPECT_TRUE(check.passed()) << "slope " << slope << ":\n" << texts(check);
		EXPECT_EQ(check.report(), "The game can race this track.");
	}
}

TEST(TrackCheck, EachFaultIsFoundAndNamed)
{
	// Each case changes the settings of a ring that passes by default, so what is found comes from
	// that change alone.
	struct Case
	{
		const char* fault;
		std::function<void(RingSettings&)> make;
		// The exact list in the order found: an additional finding fails the case as much as a
		// missing one.
		std::vector<Problem> found;
		//! what the first finding names
		const char* names;
	};
	// Checkline numbers in the texts count from 1. In the case out of order the lines stand at 40,
	// 220, 130 and 300, and the third is named because 130 falls back behind 220.
	const Case cases[] = {
		{"no drive line", [](RingSettings& r) { r.driveLine = false; }, {Problem::DriveLineTooShort}, "fewer than two points"},
		{"no checklines", [](RingSettings& r) { r.lines.clear(); }, {Problem::NoCheckLines}, "no checklines"},
		{"a checkline beside the road", [](RingSettings& r) { r.lines[2] = {220.f, 42.f, 50.f}; },
			{Problem::CheckLineNotCrossed}, "Checkline 3"},
		{"a checkline across the whole ring", [](RingSettings& r) { r.lines[0].across = true; },
			{Problem::CheckLineCrossedAgain}, "Checkline 1"},
		{"a checkline across the whole ring on a slope", [](RingSettings& r) { r.lines[0].across = true; r.slope = 0.2f; },
			{Problem::CheckLineCrossedAgain, Problem::CheckLineHeight}, "Checkline 1"},
		{"checklines out of order", [](RingSettings& r) { r.lines = {{40.f}, {220.f}, {130.f}, {300.f}}; },
			{Problem::CheckLinesOutOfOrder}, "Checkline 3"},
		{"a road standing out of flat ground", [](RingSettings& r) { r.fitted = false; },
			{Problem::RoadStandsOut}, "Road \"ring\" stands up to 0.7 m"},
		{"a road sunk into flat ground", [](RingSettings& r) { r.fitted = false; r.roadAbove = -2.f; },
			{Problem::RoadSinks}, "Road \"ring\" sinks up to 1.5 m"},
		{"a drive line lifted off the road", [](RingSettings& r) { r.raised = 2.f; r.raisedFrom = 5; r.raisedTo = 7; },
			{Problem::DriveLineOffSurface}, "lie up to"},
		{"a drive line not closed", [](RingSettings& r) { r.closedDriveLine = false; },
			{Problem::ClosingStretchOpen}, "The drive line ends at (97, 42)"},
		{"a narrow drive line not closed", [](RingSettings& r) { r.closedDriveLine = false; r.driveLineWidth = 2.5f; },
			{Problem::ClosingStretchOpen, Problem::KartOffQuads}, "The drive line ends at (97, 42)"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.fault);
		// New settings and a new ring for each case, so no fault carries over. The settings are
		// changed before the ring is built from them.
		RingSettings settings;
		c.make(settings);
		CheckedRing ring(settings);
		const TrackCheck check = ring.check();
		EXPECT_EQ(ring.problems(), c.found) << texts(check);
		// Stops before the first finding is read from an empty list.
		ASSERT_FALSE(check.findings().empty());
		EXPECT_NE(check.findings()[0].text.find(c.names), std::string::npos) << texts(check);
	}
}

// Once a file dialog has listed a folder the process runs in the desktop's locale;
// a German one would make the findings read "0,7 m" and "(97, 42)" unchanged.
TEST(TrackCheck, FiguresKeepTheirPointUnderADecimalCommaLocale)
{
	// Declared first, so the locale is in force while the ring is built, checked and put into
	// words.
	CommaLocale comma;
	ASSERT_TRUE(comma.active()) << comma.why();
	char premise[16];
	// Proves that printf really writes a comma now. Without this the test could pass under a
	// locale that changes nothing.
	std::snprintf(premise, sizeof premise, "%.1f", 0.5);
	ASSERT_STREQ(premise, "0,5");

	RingSettings settings;
	// Two faults whose texts need opposite things: "0.7" must have a point, while "(97, 42)" must
	// keep its comma. Replacing commas in the finished text would spoil the second.
	settings.fitted = false;
	settings.closedDriveLine = false;
	CheckedRing ring(settings);
	const std::string found = texts(ring.check());
	EXPECT_NE(found.find("stands up to 0.7 m"), std::string::npos) << found;
	EXPECT_NE(found.find("The drive line ends at (97, 42)"), std::string::npos) << found;
}

TEST(TrackCheck, TheGamesMeasuredFailuresAreFoundOrMendedByTheExport)
{
	// a ring road laid with the default settings on flat ground and not fitted: a
	// box 1 m high and some 2 m wide with the drive line along its top
	{
		RingSettings settings;
		settings.fitted = false;
		settings.roadWidth = 16.f;
		CheckedRing ring(settings);
		const TrackCheck check = ring.check();
		ASSERT_FALSE(check.findings().empty());
		EXPECT_EQ(ring.problems(), (std::vector<Problem>{Problem::RoadStandsOut, Problem::KartOffSurface}))
			<< texts(check);
		// The finding also tells the user which command helps, so this text has to follow if the
		// command is renamed.
		EXPECT_NE(check.findings()[0].text.find("\"Fit terrain to road\""), std::string::npos);
		EXPECT_TRUE(check.findings()[0].placed);
		EXPECT_NE(check.findings()[1].text.find("karts 1 and 3"), std::string::npos) << "the outer two of the row";
	}
	// a checkline whose ends lie on the banks of a cut, 7 m above the road: the
	// export puts it at the drive line's height, where the karts cross it
	{
		RingSettings settings;
		settings.linesAbove = 7.f;
		CheckedRing ring(settings);
		// Passes although the lines lie 7 m up, because the check allows for the height the export
		// will give them.
		EXPECT_TRUE(ring.check().passed()) << texts(ring.check());
		const TrackReport report = ring.track->exportTrack(ring.s.tracksDir().c_str(), ring.s.mapsDir().c_str());
		EXPECT_EQ(TrackFileScene::core_string(report.message), "Track exported!");
		XmlElements scene;
		ASSERT_TRUE(scene.readFile(ring.s.tracksDir() + "ring/scene.xml")) << scene.error();
		int lines = 0;
		for (const XmlElements::Element& e : scene.elements())
			if (e.name == "check-line")
			{
				// Counted because the checks inside the loop would also pass on a file without a
				// single checkline.
				++lines;
				for (const char* end : {"p1", "p2"})
				{
					f32 x = 0, y = 0, z = 0;
					// All three numbers must be read; otherwise y could keep its starting 0 and
					// the next line would report a wrong height instead of an unreadable
					// attribute.
					ASSERT_EQ(std::sscanf(e.attribute(end).c_str(), "%f %f %f", &x, &y, &z), 3);
					EXPECT_NEAR(y, 0.7f, 0.1f) << "on the road's top, where the drive line runs";
				}
			}
		EXPECT_EQ(lines, 4);
		// the track file keeps the ends where they were placed
		const std::list<const CheckLine*> kept = ring.track->getCheckLines().keptLines();
		// Exporting must not move the checklines in the editor: the height is still exactly 7, not
		// the 0.7 written to the scene file.
		EXPECT_EQ(kept.front()->p1->getPosition().Y, 7.f);
	}
}

TEST(TrackCheck, TheSampleTrackPasses)
{
	TrackFileScene s;
	const std::string data = VTE_DEMO_DATA;
	// The track's textures and models are found through these folders, so they are mounted before
	// the load.
	for (const std::string& folder : {data + "/textures", data + "/editor/xml", data, data + "/editor"})
		s.files()->addFileArchive(folder.c_str(), false, false, io::EFAT_FOLDER);
	TrackReport report;
	std::unique_ptr<Track> track = s.load(data + "/editor/maps/vandrel_valley", report);
	ASSERT_TRUE(track->isValid()) << TrackFileScene::core_string(report.message);
	const TrackCheck check(*track);
	EXPECT_TRUE(check.passed()) << texts(check);
	// the drive line is as wide as the road: the game's usual grid fits it
	EXPECT_EQ(StartGrid::fitting(track->getDriveLine()->getQuads()).sceneText(), StartGrid().sceneText());
	s.close(track);
}

TEST(TrackCheck, ATrackWithoutADriveLineIsFoundAndNothingElseIsAskedOfIt)
{
	// what a loader fills from a file: nothing yet, not even the drive line
	struct Bare : Track
	{
		// Uses the base constructor that takes no size, which leaves the track without a drive
		// line. The check has to notice that before it asks for points or quads.
		explicit Bare(scene::ISceneManager* manager) : Track(manager) {}
	};
	TrackFileScene s;
	Bare bare(s.scene());
	const TrackCheck check(bare);
	// Exactly two: the checks that need a drive line, such as the closing stretch and the start
	// grid, add nothing. NoDriveLine is a problem of its own, apart from a drive line with too few
	// points.
	ASSERT_EQ(check.findings().size(), 2u) << texts(check);
	EXPECT_EQ(check.findings()[0].problem, Problem::NoDriveLine);
	// There is no place on the track to show for something that doesn't exist.
	EXPECT_FALSE(check.findings()[0].placed);
	EXPECT_EQ(check.findings()[1].problem, Problem::NoCheckLines);
	EXPECT_EQ(check.listing().rfind("1. The track has no drive line", 0), 0u) << check.listing();
}

TEST(TrackCheck, TheMessageListsTheFirstFewFindingsAndHowManyMore)
{
	RingSettings settings;
	settings.fitted = false;
	settings.closedDriveLine = false;
	// All three lines lie beside the road, like the one in the fault table. One finding for each,
	// with the road standing out and the drive line left open, makes five, one more than the four
	// that are listed.
	settings.lines = {{40.f, 42.f, 50.f}, {130.f, 42.f, 50.f}, {220.f, 42.f, 50.f}};
	CheckedRing ring(settings);
	const TrackCheck check = ring.check();
	ASSERT_GT(check.findings().size(), TrackCheck::Shown) << texts(check);
	const std::string listing = check.listing();
	EXPECT_NE(listing.find("\n4. "), std::string::npos);
	EXPECT_EQ(listing.find("\n5. "), std::string::npos);
	// The rest is the total less those shown: with five findings the last line reads "... and 1
	// more."
	EXPECT_NE(listing.find("\n... and " + std::to_string(check.findings().size() - TrackCheck::Shown) + " more."),
		std::string::npos) << listing;
	// The report's heading gives the total, not the number listed.
	EXPECT_EQ(check.report().rfind("The track check found " + std::to_string(check.findings().size()) + " problems:\n1. ", 0),
		0u);
}

TEST(TrackCheck, TheRingsExportLoopsOnQuadsAllRoundAndStartsTheKartsOnThem)
{
	CheckedRing ring;
	const TrackReport report = ring.track->exportTrack(ring.s.tracksDir().c_str(), ring.s.mapsDir().c_str());
	// Stops here if the export failed, since the rest reads its files.
	ASSERT_EQ(TrackFileScene::core_string(report.message), "Track exported!");
	ExportedTrack exported;
	ASSERT_TRUE(exported.read(ring.s.tracksDir() + "ring")) << exported.error;
	const std::vector<ExportedTrack::Quad>& quads = exported.quads;
	ASSERT_EQ(quads.size(), ring.track->getDriveLine()->getQuads().size());
	// The stretch from the last point back to the first has quads of its own, and they are among
	// those the count above compares.
	EXPECT_GT(ring.track->getDriveLine()->getClosingCount(), 0u);
	// Quads are numbered from 0, so with 10 of them the loop has to run to 9.
	EXPECT_EQ(exported.loopTo, static_cast<int>(quads.size()) - 1) << "the graph's loop runs through every quad";
	EXPECT_LT(ExportedTrack::distance(quads.back().exit(), quads.front().entry()), 0.01)
		<< "the last quad ends where the first begins";
	// the default grid, 3 m apart, would put the outer karts beside a 4 m drive line
	const std::string scene = TempDir::read(ring.s.tracksDir() + "ring/scene.xml");
	// Worked out again from the same quads the export used, so its text must stand in the scene
	// file word for word.
	const StartGrid grid = StartGrid::fitting(ring.track->getDriveLine()->getQuads());
	EXPECT_NE(scene.find(grid.sceneText()), std::string::npos) << scene;
	EXPECT_EQ(grid.kartsPerRow, 3u);
	// Half a kart of room on either side leaves 3 m of a 4 m drive line, and three karts have two
	// gaps: 1.5 m each. At 3 m apart the outer two would be 3 m from the middle, beyond the edge
	// at 2 m.
	EXPECT_LE(grid.sidewards, 1.5f);
}

TEST(TrackCheck, ARoadStandsOutByTheGroundAtItsEdgesNotByTheGroundUnderItsMiddle)
{
	// the ring's road lies flush with the ground at both edges; then a trench is dug
	// under its middle, or the ground beyond its outer edge is lowered
	const struct
	{
		const char* what;
		f32 trench, outside;
		bool standsOut;
	} cases[] = {
		{"flush, over a trench under its middle", 2.f, 0.f, false},
		{"flush inside, 2 m over the ground beside its outer edge", 0.f, 2.f, true},
		{"both", 2.f, 2.f, true},
	};
	for (const auto& c : cases)
	{
		CheckedRing ring;
		Terrain* terrain = ring.track->getTerrain();
		const f32 middle = CheckedRing::Size / 2.f;
		const f32 half = ring.road->outlineWidth() / 2.f;
		const f32 cell = terrain->getSizeX() / static_cast<f32>(terrain->getNX() - 1);
		ASSERT_GT(half, 3.f * cell) << "a trench fits under the road";
		for (u32 z = 0; z < terrain->getNZ(); ++z)
			for (u32 x = 0; x < terrain->getNX(); ++x)
			{
				core::vector3df& p = terrain->vertex(x, z).Pos;
				const f32 out = core::vector2df(p.X - middle, p.Z - middle).getLength() - CheckedRing::Radius;
				// two cells and more inside both edges, and all beyond the outer one
				if (std::fabs(out) < half - 2.5f * cell)
					p.Y -= c.trench;
				if (out > half - 0.5f * cell)
					p.Y -= c.outside;
			}
		std::vector<std::string> outs;
		const TrackCheck check = ring.check();
		for (const TrackCheck::Finding& f : check.findings())
			if (f.problem == Problem::RoadStandsOut)
				outs.push_back(f.text);
		EXPECT_EQ(!outs.empty(), c.standsOut) << c.what << ":\n" << texts(check);
		for (const TrackCheck::Finding& f : check.findings())
			EXPECT_NE(f.problem, Problem::RoadSinks) << c.what << ": the ground nowhere stands over the road";
	}
}

TEST(TrackCheck, AFigureOfEightsLowerPassIsNotTakenForItsBridge)
{
	// one closed road crossing itself in the middle of flat ground: the pass at
	// t = 0 climbs to a bridge 5 m up, the pass at t = pi lies on the ground under it
	// (its points 0.4 m down, as its top stands half a metre over them)
	TrackFileScene s;
	std::unique_ptr<Track> track(new Track(s.scene(), CheckedRing::Size, CheckedRing::Size));
	track->fileName = "eight";
	Road* road = static_cast<Road*>(track->createRoad(SplineKind::CatmullRom, "eight"));
	const u32 points = 32;
	const f32 middle = CheckedRing::Size / 2.f;
	for (u32 i = 0; i < points; ++i)
	{
		// from t = pi / 2, so that the bridge lies whole in the road's middle
		const f32 t = 2.f * core::PI * static_cast<f32>(i) / points + core::HALF_PI;
		const f32 bridge = 5.f * std::pow(core::max_(0.f, std::cos(t)), 2.f);
		road->getSpline()->addControlPoint(
			core::vector3df(middle + 45.f * std::sin(t), bridge - 0.4f, middle + 30.f * std::sin(2.f * t)),
			core::vector3df(0, 1, 0));
	}
	road->closed = true;
	road->setWidth(6.f);
	const TrackCheck check(*track);
	std::vector<const TrackCheck::Finding*> outs;
	for (const TrackCheck::Finding& f : check.findings())
		if (f.problem == Problem::RoadStandsOut)
			outs.push_back(&f);
	// the bridge stands out of the ground beside it, from where it climbs; the lower
	// pass does not, though the bridge is over it
	ASSERT_EQ(outs.size(), 1u) << texts(check);
	EXPECT_NE(outs[0]->text.find("up to 5."), std::string::npos) << outs[0]->text;
	const core::vector2df crossing(middle, middle);
	EXPECT_GT(core::vector2df(outs[0]->x, outs[0]->z).getDistanceFrom(crossing), 20.f) << outs[0]->text;
	s.close(track);
}
