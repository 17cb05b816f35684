// Loading track files that are damaged, hostile or just unusual.
#include "../fuzz/TrackFuzzInput.h"
#include "SceneCount.h"
#include "TrackFileBytes.h"
#include "TrackFileScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace irr;

namespace
{
// Tests here hand whole files as byte strings to the loader. A FileBytes starts as a loadable
// track, and a test swaps out single records before str() joins them, so the swapped record alone
// accounts for the result.
class TrackLoad : public ::testing::Test
{
protected:
	//! Loads the bytes from a file; the scene must be as before when it fails.
	std::unique_ptr<Track> load(const std::string& bytes, TrackReport& report)
	{
		// Counted before the load, so nodes already in the scene don't matter and only what this
		// load left behind shows up as a difference.
		const size_t before = SceneCount::all(s.root());
		std::unique_ptr<Track> track = s.load(s.dir.write("editor/maps/test", bytes), report);
		if (!track->isValid())
		{
			// EXPECT rather than ASSERT, because gtest's ASSERT macros return void and can't be
			// used in a function that returns a track.
			EXPECT_FALSE(report.ok);
			EXPECT_EQ(track->getSky(), nullptr);
			EXPECT_EQ(SceneCount::all(s.root()), before) << "a failed load leaves nothing in the scene";
			// The object counter must stand at its start again, however many records were read
			// before the failure.
			EXPECT_EQ(nextObjectId, SceneId::ObjectNone);
			EXPECT_TRUE(track->getCheckLines().getLines().empty());
		}
		return track;
	}
	std::string message(const TrackReport& report) const { return TrackFileScene::core_string(report.message); }

	// gtest makes a new fixture for each test, but cases looped over inside one test share this
	// scene.
	TrackFileScene s;
};
} // namespace

TEST_F(TrackLoad, EachRefusalSaysWhy)
{
	FileBytes longName;
	// The count byte says 201, one past the limit, and 201 characters of two bytes fill the 402
	// bytes after it. The text is all there, so the count itself is refused and not a file that
	// ends too soon.
	longName.head = Bytes().u32(0xC44F34B3).u32(0).str() + std::string(1, char(201)) + std::string(402, 'x')
		+ Bytes().wstr("Ann").cstr("test").cstr("Origin.music").str();
	FileBytes signature;
	signature.head[0] = '\xB2';
	FileBytes reserved;
	// Byte 4 is the first one after the four-byte signature. It is 0 in a good file, and any
	// failure here is reported in the same words as a wrong signature.
	reserved.head[4] = 1;
	FileBytes wideGrid;
	// One vertex over the limit of 400 on one side, while the other side has the smallest allowed
	// count, 2.
	wideGrid.terrain = terrain_fixture::record(50.f, 50.f, 401, 2);
	FileBytes path;
	path.head = Bytes().u32(0xC44F34B3).u32(0).wstr("T").wstr("A").cstr("../../x").cstr("m").str();
	FileBytes objects;
	// The largest u32, far over the limit of 4095, so it must be refused before anything is
	// reserved or looped over by it.
	objects.objects = Bytes().u32(0xFFFFFFFF).str();
	FileBytes roomless;
	// A count of 2 passes the 4095 limit, but only one object's bytes follow. The loader compares
	// the count with the bytes left in the file, which is why the message speaks of at most 1.
	roomless.objects = Bytes().u32(2).vec3(0, 0, 0).vec3(0, 0, 0).vec3(1, 1, 1).cstr("tree").str();
	FileBytes objectName;
	objectName.objects = Bytes().u32(1).vec3(0, 0, 0).vec3(0, 0, 0).vec3(1, 1, 1).u8(0).str();
	FileBytes checkLines;
	checkLines.checkLines = Bytes().u32(1000).str();
	FileBytes noDesigner;
	noDesigner.head = Bytes().u32(0xC44F34B3).u32(0).wstr("T").u8(0).cstr("test").cstr("m").str();
	FileBytes longMusic;
	// The count covers the closing zero: 229 letters and the zero make 230. As with the long name,
	// all counted bytes are present.
	longMusic.head = Bytes().u32(0xC44F34B3).u32(0).wstr("T").wstr("A").cstr("test").str() + std::string(1, char(230))
		+ std::string(229, 'm') + std::string(1, '\0');
	FileBytes tinyTerrain;
	tinyTerrain.terrain = terrain_fixture::record(0.5f, 50.f, 2, 2);
	FileBytes infiniteHeight;
	// Infinity is refused with the same message as a height that is not a number.
	infiniteHeight.terrain = terrain_fixture::record(50.f, 50.f, 2, 2, 1024, std::numeric_limits<float>::infinity());

	const struct
	{
		const char* what;
		std::string bytes;
		const char* message;
		// What the loader prints to stderr besides the report. Only the string size refusals print
		// something; the other cases expect silence.
		const char* error;
	} cases[] = {
		{"signature", signature.str(), "File can not be opened: signature failed.", ""},
		{"reserved word", reserved.str(), "File can not be opened: signature failed.", ""},
		{"name count 201", longName.str(),
			"File loading failed: the track's name has an invalid size: its count is 201, it must be 1 to 200.",
			"File loading failed: File contains invalid string size.\n"},
		{"designer count 0", noDesigner.str(),
			"File loading failed: the track's designer has an invalid size: its count is 0, it must be 1 to 200.",
			"File loading failed: File contains invalid string size.\n"},
		{"music count 230", longMusic.str(),
			"File loading failed: the track's music has an invalid size: its count is 230, it must be 1 to 200.",
			"File loading failed: File contains invalid string size.\n"},
		{"nx = 401", wideGrid.str(),
			"Loading failed :invalid terrain! Its grid is 401 x 2 vertices, each side must be 2 to 400.", ""},
		{"sizeX 0.5", tinyTerrain.str(),
			"Loading failed :invalid terrain! Its size is 0.5 x 50 m, each side must be 1 to 500 m.", ""},
		{"an infinite height", infiniteHeight.str(), "Loading failed :invalid terrain! A height is not a number.", ""},
		{"file name with a path", path.str(), "File loading failed: its file name is not a plain file name.", ""},
		{"object count", objects.str(),
			"File loading failed: invalid object count: 4294967295 objects, the limit is 4095.", ""},
		{"object count past the file's end", roomless.str(),
			"File loading failed: invalid object count: 2 objects, the rest of the file holds at most 1.", ""},
		{"object name count 0", objectName.str(),
			"File loading failed: object 1's name has an invalid size: its count is 0, it must be 1 to 200.",
			"File loading failed: File contains invalid string size.\n"},
		{"checkline count", checkLines.str(), "File loading failed: the checklines are damaged.", ""},
		{"empty file", "", "File can not be opened: signature failed.", ""},
	};
	for (const auto& c : cases)
	{
		// gtest allows one stderr capture at a time, so each case must fetch its text before the
		// next one starts capturing.
		testing::internal::CaptureStderr();
		TrackReport report;
		std::unique_ptr<Track> track = load(c.bytes, report);
		const std::string error = testing::internal::GetCapturedStderr();
		EXPECT_FALSE(track->isValid()) << c.what;
		// The whole text is compared, so rewording a message in the loader means changing the
		// table too.
		EXPECT_EQ(message(report), c.message) << c.what;
		EXPECT_EQ(error, c.error) << c.what;
	}
}

TEST_F(TrackLoad, TracksOfManyControlPointsOpenWhole)
{
	const struct
	{
		const char* what;
		u32 roads;
		u32 points;
	} cases[] = {
		{"twenty roads of 700 points", 20, 700},
		{"five roads of the most points a road may hold", 5, 3000},
	};
	for (const auto& c : cases)
	{
		FileBytes f;
		// The second byte counts the drive line along with the roads: twenty roads are written as
		// 21.
		f.roads = Bytes().u8(0).u8(static_cast<u8>(1 + c.roads)).str() + FileBytes::driveLine();
		for (u32 r = 0; r < c.roads; ++r)
		{
			Bytes b;
			b.cstr("long").u8(0).f32(0.25f).f32(4).wstr("TCR").u32(c.points);
			for (u32 p = 0; p < c.points; ++p)
				b.point(static_cast<f32>(p), 0, static_cast<f32>(r * 10));
			b.u32(1).u32(1).f32(0).f32(0).u8(0).u32(2).f32(-1).f32(0).f32(1).f32(0);
			f.roads += b.str();
		}
		TrackReport report;
		std::unique_ptr<Track> track = load(f.str(), report);
		ASSERT_TRUE(track->isValid()) << c.what << ": " << message(report);
		ASSERT_EQ(track->getRoads().size(), 1 + c.roads) << c.what;
		// Taken from the first road's first point and compared by address below, so an equal copy
		// of the mesh would fail.
		const scene::IMesh* sphere = track->getRoads()[1]->getSpline()->getControlPoint(0).node->getMesh();
		for (u32 r = 1; r <= c.roads; ++r)
		{
			const Spline* spline = track->getRoads()[r]->getSpline();
			ASSERT_EQ(spline->getPointCount(), c.points) << c.what;
			const ControlPoint& last = spline->getControlPoint(c.points - 1);
			// Index 0 is the drive line, so road r was written as number r - 1. For r = 20 with
			// 700 points the last point is at (699, 0, 190).
			EXPECT_EQ(last.node->getPosition(), core::vector3df(static_cast<f32>(c.points - 1), 0, static_cast<f32>((r - 1) * 10)))
				<< c.what;
			EXPECT_EQ(last.widthNode->getMesh(), sphere) << c.what << ": every marker shares one sphere";
		}
		s.close(track);
	}
}

// Calls the scene's own load, since the fixture's would first write the file that has to be
// missing.
TEST_F(TrackLoad, AMissingFileIsNamed)
{
	TrackReport report;
	std::unique_ptr<Track> track = s.load(s.dir / "editor/maps/none", report);
	EXPECT_FALSE(track->isValid());
	EXPECT_EQ(message(report), "Editor failed to open file:\n \"" + (s.dir / "editor/maps/none") + "\"");
}

// A bad road costs only itself and a warning. The reader still has to get past all its bytes, or
// the road called "after" and the objects behind it would be read from the wrong place.
TEST_F(TrackLoad, ABadRoadIsSkippedWholeAndTheNextOneReadFromItsStart)
{
	FileBytes tooLongName, tooWide, badDriveLine, longDriveLineName;
	tooLongName.roads = Bytes().u8(0).u8(3).str() + FileBytes::driveLine() + FileBytes::road("", 41)
		+ FileBytes::road("after");
	tooWide.roads = Bytes().u8(0).u8(3).str() + FileBytes::driveLine() + FileBytes::road("wide", 0, 201.f)
		+ FileBytes::road("after");
	// The count is 2 here and 3 above, yet two roads remain in each case: a dropped road is gone,
	// while a bad drive line is replaced by an empty one.
	badDriveLine.roads = Bytes().u8(0).u8(2).str() + FileBytes::driveLine(-1.f) + FileBytes::road("after");
	longDriveLineName.roads = Bytes().u8(0).u8(2).str() + FileBytes::driveLine(0.25f, 41) + FileBytes::road("after");
	const struct
	{
		const char* what;
		std::string bytes;
		const char* warning;
		// Also tells which record was bad: 0 means the drive line, which then bears the default
		// name instead of the one in the file.
		u32 driveLinePoints;
	} cases[] = {
		{"road name count 41", tooLongName.str(), "Warning: invalid road - skipped :(\n", 2},
		{"width 201", tooWide.str(), "Warning: invalid road - skipped :(\n", 2},
		{"drive line detail -1", badDriveLine.str(), "Warning: invalid driveline!\n", 0},
		{"drive line name count 41", longDriveLineName.str(), "Warning: invalid driveline!\n", 0},
	};
	for (const auto& c : cases)
	{
		testing::internal::CaptureStderr();
		TrackReport report;
		std::unique_ptr<Track> track = load(c.bytes, report);
		// Exactly one warning; a reader that lost its place would be likely to complain about the
		// following road as well.
		EXPECT_EQ(testing::internal::GetCapturedStderr(), c.warning) << c.what;
		ASSERT_TRUE(track->isValid()) << c.what << ": " << message(report);
		ASSERT_EQ(track->getRoads().size(), 2u) << c.what;
		EXPECT_STREQ(track->getRoads()[0]->getName(), c.driveLinePoints ? "abcdefghi" : "DriveLine") << c.what;
		EXPECT_EQ(track->getDriveLine()->getSpline()->getPointCount(), c.driveLinePoints) << c.what;
		EXPECT_STREQ(track->getRoads()[1]->getName(), "after") << c.what;
		EXPECT_EQ(track->getRoads()[1]->getSpline()->getPointCount(), 3u) << c.what;
		ASSERT_TRUE(s.scene()->getSceneNodeFromId(8193)) << c.what << ": the objects after the roads are read";
		EXPECT_EQ(s.scene()->getSceneNodeFromId(8193)->getPosition(), core::vector3df(1, 2, 3)) << c.what;
		// The next case looks up id 8193 in the same scene, so this track's object must be gone by
		// then.
		s.close(track);
	}
}

TEST_F(TrackLoad, NoRoadsGiveAnEmptyDriveLine)
{
	FileBytes none;
	none.roads = Bytes().u8(1).u8(0).str();
	TrackReport report;
	std::unique_ptr<Track> track = load(none.str(), report);
	ASSERT_TRUE(track->isValid()) << message(report);
	EXPECT_TRUE(track->gravityRoads);
	ASSERT_EQ(track->getRoads().size(), 1u);
	// The list holds the drive line itself, not a second road that resembles it.
	EXPECT_EQ(track->getRoads()[0], static_cast<RoadBase*>(track->getDriveLine()));
	EXPECT_STREQ(track->getDriveLine()->getName(), "DriveLine");
	EXPECT_EQ(track->getDriveLine()->getSpline()->getPointCount(), 0u);
	s.close(track);
}

// Four records fail in different ways: a position that is not a number, an infinite scale, a path
// that climbs out of its folder and a model that doesn't exist. Each gives a warning, in file
// order, and loading goes on.
TEST_F(TrackLoad, ObjectsThatCantBePlacedTakeNoID)
{
	const f32 nan = std::numeric_limits<f32>::quiet_NaN();
	const f32 inf = std::numeric_limits<f32>::infinity();
	FileBytes f;
	f.objects = Bytes()
					.u32(5)
					.vec3(nan, 0, 0).vec3(0, 0, 0).vec3(1, 1, 1).cstr("banana")
					.vec3(0, 0, 0).vec3(0, 0, 0).vec3(1, inf, 1).cstr("obj/rock.b3d")
					.vec3(0, 0, 0).vec3(0, 0, 0).vec3(1, 1, 1).cstr("obj/../../../etc/passwd")
					.vec3(0, 0, 0).vec3(0, 0, 0).vec3(1, 1, 1).cstr("nowhere/missing.b3d")
					.vec3(5, 0, 5).vec3(0, 0, 0).vec3(1, 1, 1).cstr("obj/rock.b3d")
					.str();
	testing::internal::CaptureStderr();
	TrackReport report;
	std::unique_ptr<Track> track = load(f.str(), report);
	const std::string error = testing::internal::GetCapturedStderr();
	ASSERT_TRUE(track->isValid()) << message(report);
	EXPECT_EQ(error, "Warning: couldn't load object < banana >!\n"
					 "Warning: couldn't load object < obj/rock.b3d >!\n"
					 "Warning: couldn't load object < obj/../../../etc/passwd >!\n"
					 "Warning: couldn't load object < nowhere/missing.b3d >!\n");
	EXPECT_EQ(nextObjectId, SceneId::ObjectNone + 5);
	// The rock is the fifth record but has 8193, the id a file's first object gets in the tests
	// above. Its model is also the second record's, so there it was the scale that was refused.
	scene::ISceneNode* rock = s.scene()->getSceneNodeFromId(8193);
	ASSERT_TRUE(rock);
	EXPECT_EQ(rock->getPosition(), core::vector3df(5, 0, 5));
	EXPECT_FALSE(s.scene()->getSceneNodeFromId(8194));
	s.close(track);
}

TEST_F(TrackLoad, AFileCutAnywhereIsRefusedWithoutATrace)
{
	std::unique_ptr<Track> rich = s.richTrack();
	const std::string whole = s.saved(*rich);
	s.close(rich);
	// cuts all through the records around the big terrain record, a sample inside
	// it, and the last bytes of all
	std::vector<size_t> cuts;
	// Takes the records behind the terrain to fit in the last 1500 bytes. The subtraction is
	// unsigned, so the saved track must be longer than that.
	const size_t terrainEnd = whole.size() - 1500;
	for (size_t n = 0; n < 400; n += 3)
		cuts.push_back(n);
	// Each cut is a full load, hence the wide steps. The odd step also shifts the cut within a
	// four-byte value: 400, 200399 and 400398 leave remainders 0, 3 and 2.
	for (size_t n = 400; n < terrainEnd; n += 199999)
		cuts.push_back(n);
	for (size_t n = terrainEnd; n < whole.size(); n += 7)
		cuts.push_back(n);
	// Byte by byte up to one byte short of the whole file, the cut that is easiest to miss.
	for (size_t n = whole.size() - 40; n < whole.size(); ++n)
		cuts.push_back(n);
	testing::internal::CaptureStderr();
	for (size_t n : cuts)
	{
		TrackReport report;
		std::unique_ptr<Track> track = load(whole.substr(0, n), report);
		EXPECT_FALSE(track->isValid()) << n;
		EXPECT_FALSE(report.message.empty()) << n;
		// A refused track has left nothing to close. One accepted by mistake is closed, so it
		// doesn't disturb the cuts after it.
		if (track->isValid())
			s.close(track);
	}
	// Ends the capture and drops the text: what a cut file prints on the way to its refusal is not
	// checked.
	testing::internal::GetCapturedStderr();
	TrackReport report;
	std::unique_ptr<Track> track = load(whole, report);
	// Shows that the refusals above came from the cuts and not from a file that was bad anyway.
	EXPECT_TRUE(track->isValid()) << "the whole file still loads";
	s.close(track);
}

// A seed that is refused early would lead a fuzzer no further than that refusal. The seeds are
// listed by name, so a new one has to be added here to be checked.
TEST_F(TrackLoad, TheFuzzSeedsAreValidTracks)
{
	for (const char* seed : {"empty", "roads", "objects"})
	{
		const std::string input = TempDir::read(std::string(VTE_SOURCE_DIR) + "/tests/fuzz/corpus/track/" + seed);
		ASSERT_FALSE(input.empty()) << seed;
		TrackReport report;
		// The seeds are stored in a compact form; expand() turns one into the bytes of a track
		// file, which then load like any other.
		std::unique_ptr<Track> track = load(
			TrackFuzzInput::expand(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), report);
		EXPECT_TRUE(track->isValid()) << seed << ": " << message(report);
		if (track->isValid())
			s.close(track);
	}
}
