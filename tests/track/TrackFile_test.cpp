// Saving a track and loading it back.
#include "TrackFileScene.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>
#include <filesystem>

using namespace irr;

namespace
{
class TrackFile : public ::testing::Test
{
protected:
	TrackFileScene s;
};

// Counts regular files directly in the folder, not in subfolders. The tests use it to notice a
// temporary file left behind by a save.
size_t filesIn(const std::string& folder)
{
	size_t n = 0;
	for (const auto& entry : std::filesystem::directory_iterator(folder))
		n += entry.is_regular_file() ? 1 : 0;
	return n;
}
} // namespace

// Puts the whole expected file together by hand, so a change to the order, width or default of any
// stored field fails here.
TEST_F(TrackFile, ANewSmallTrackSavesAsTheFileLayoutSays)
{
	Track track(s.scene(), 50.f, 50.f);
	track.name = L"Small";
	track.designer = L"Ann";
	track.fileName = "small";
	Bytes expected;
	expected.u32(0xC44F34B3).u32(0).wstr("Small").wstr("Ann").cstr("small").cstr("Origin.music");
	// A side of 50 has 100 vertices, so 100 * 100 = 10000 heights follow, all 0 on new ground.
	expected.f32(50).f32(50).u32(100).u32(100);
	for (int i = 0; i < 10000; ++i)
		expected.f32(0);
	expected.u32(1024).u32(1024);
	std::string bytes = expected.str();
	// The length 4 is needed: without it the string would end at the first zero byte. Each pixel
	// is three zero color bytes and an alpha of 255.
	for (int i = 0; i < 1024 * 1024; ++i)
		bytes += std::string("\x00\x00\x00\xff", 4);
	Bytes rest;
	for (const char* name : {"dirt.jpg", "grass2.jpg", "rock_brown.jpg", "sand2.jpg", "summersky_t.jpg",
			 "summersky_b.jpg", "summersky_w.jpg", "summersky_e.jpg", "summersky_n.jpg", "summersky_s.jpg"})
		rest.cstr(name);
	rest.u8(0).u8(1); // gravity off, one road
	// Detail and width are taken from the track, so new defaults don't break the test. The 0 after
	// "TCR" is the number of control points.
	rest.cstr("DriveLine").u8(0).f32(track.getDriveLine()->getDetail()).f32(track.getDriveLine()->getWidth());
	rest.wstr("TCR").u32(0);
	rest.u32(0).u32(0); // no checklines, no objects
	bytes += rest.str();

	const std::string file = s.saved(track);
	// Sizes first, then a plain comparison: EXPECT_EQ on the strings would print megabytes when
	// they differ.
	ASSERT_EQ(file.size(), bytes.size());
	EXPECT_TRUE(file == bytes);
	// The marker is stored low byte first: 0xC44F34B3 becomes B3 34 4F C4.
	EXPECT_EQ(file.substr(0, 8), std::string("\xB3\x34\x4F\xC4\0\0\0\0", 8));
	track.removeSceneNodes();
}

// Equal bytes alone would miss a field that saving leaves out, so the loaded values are also
// compared with those richTrack() set.
TEST_F(TrackFile, SavingTheLoadedTrackGivesTheSameBytes)
{
	std::unique_ptr<Track> track = s.richTrack();
	const std::string first = s.saved(*track);
	// Closing resets the object IDs and empties the scene of this track, so the lookups by ID
	// below find the loaded nodes.
	s.close(track);

	TrackReport report;
	std::unique_ptr<Track> loaded = s.load(s.mapsDir() + "/rich", report);
	ASSERT_TRUE(loaded->isValid()) << TrackFileScene::core_string(report.message);
	EXPECT_TRUE(report.ok);
	EXPECT_TRUE(loaded->gravityRoads);
	EXPECT_EQ(loaded->name, core::stringw(L"Caf\u00e9 circuit"));
	ASSERT_EQ(loaded->getRoads().size(), 4u);
	EXPECT_EQ(loaded->getRoads()[0], static_cast<RoadBase*>(loaded->getDriveLine()));
	for (u32 r = 1; r < 4; ++r)
	{
		const Road* road = static_cast<const Road*>(loaded->getRoads()[r]);
		// Road r was made in pass r - 1 of richTrack(), which set 2 + (r - 1) and 7 + (r - 1).
		// Road 3 has 4 and 9, and an offset of 0.5.
		EXPECT_EQ(road->getTexRepeatU(), r + 1);
		EXPECT_EQ(road->getTexRepeatV(), r + 6);
		EXPECT_FLOAT_EQ(road->getTexOffsetU(), 0.25f * static_cast<f32>(r - 1));
		EXPECT_FLOAT_EQ(road->getTexOffsetV(), 0.5f);
		EXPECT_FALSE(road->swapUV) << "swap-UV is not stored";
		EXPECT_EQ(road->getTextureName(), "other.jpg");
	}
	EXPECT_EQ(static_cast<const Road*>(loaded->getRoads()[3])->getCrossSection().size(), 4u);
	// Three were placed and one removed; removed lines aren't saved.
	EXPECT_EQ(loaded->getCheckLines().keptLines().size(), 2u);

	// the deleted banana is gone and the others close up from 8193
	EXPECT_EQ(nextObjectId, 8195);
	// In the order they were added. The three take 8193 to 8195, so nextObjectId holds the last ID
	// given out, not the first free one.
	const char* names[3] = {"library/rocks/boulder/boulder.b3d", "obj/rock.b3d", "big-nitro"};
	for (s32 i = 0; i < 3; ++i)
	{
		scene::ISceneNode* node = s.scene()->getSceneNodeFromId(8193 + i);
		ASSERT_TRUE(node) << i;
		EXPECT_STREQ(node->getName(), names[i]);
	}
	EXPECT_EQ(s.scene()->getSceneNodeFromId(8193)->getRotation(), core::vector3df(0, 90, 0));
	EXPECT_EQ(s.scene()->getSceneNodeFromId(8194)->getScale(), core::vector3df(2, 2, 2));

	const std::string second = s.saved(*loaded);
	EXPECT_EQ(second.size(), first.size());
	EXPECT_TRUE(second == first);
	s.close(loaded);
}

TEST_F(TrackFile, AFailingWriteKeepsTheOldFileAndSaysWhy)
{
	std::unique_ptr<Track> track = s.richTrack();
	const std::string path = s.dir.write("editor/maps/rich", "the designer's previous work");
	// a file-size limit makes the kernel refuse writes, as a full disk would
	std::signal(SIGXFSZ, SIG_IGN);
	rlimit old;
	getrlimit(RLIMIT_FSIZE, &old);
	// 1 << 20 is 1 MiB. The splat map alone takes 1024 * 1024 * 4 bytes, four times that, so the
	// save is sure to hit the limit.
	const rlimit limit = {1 << 20, old.rlim_max};
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
	const TrackReport report = track->save(s.mapsDir().c_str());
	// Restored before the checks, as the limit would also hit later writes of this process.
	setrlimit(RLIMIT_FSIZE, &old);
	EXPECT_FALSE(report.ok);
	const std::string message = TrackFileScene::core_string(report.message);
	EXPECT_EQ(message.rfind("Save failed: ", 0), 0u) << message;
	EXPECT_NE(message.find("File too large"), std::string::npos) << message;
	EXPECT_EQ(TempDir::read(path), "the designer's previous work");
	EXPECT_EQ(filesIn(s.mapsDir()), 1u) << "the temporary file is removed";
	s.close(track);
}

// Each case must fail with its exact message and leave the folder as it was. The last one has a
// good file name, that of an existing file, and a name one character over the limit.
TEST_F(TrackFile, WhatTheReaderWouldRefuseIsNotSaved)
{
	const std::string path = s.dir.write("editor/maps/old", "old");
	struct Case
	{
		const char* fileName;
		size_t nameLength;
		const char* message;
	} cases[] = {
		{"../old", 5, "Save failed: the file name must be a plain file name!\n"},
		{"", 5, "Save failed: the file name must be a plain file name!\n"},
		{"old", 200, "Save failed: a name is longer than 199 characters!\n"},
	};
	for (const Case& c : cases)
	{
		Track track(s.scene(), 10.f, 10.f);
		track.fileName = c.fileName;
		track.name = core::stringw(std::wstring(c.nameLength, L'n').c_str());
		const TrackReport report = track.save(s.mapsDir().c_str());
		EXPECT_FALSE(report.ok);
		EXPECT_EQ(TrackFileScene::core_string(report.message), c.message);
		track.removeSceneNodes();
	}
	EXPECT_EQ(TempDir::read(path), "old");
	EXPECT_EQ(filesIn(s.mapsDir()), 1u);
	// Where "../old" would have landed, seen from editor/maps.
	EXPECT_FALSE(TempDir::exists(s.dir / "editor/old"));
}

TEST_F(TrackFile, NamesBeyondSixteenBitsAreStoredAsPairsAndReadBackWhole)
{
	Track track(s.scene(), 10.f, 10.f);
	track.fileName = "flags";
	track.name = L"Flag \U0001F3C1 Loop";
	track.designer = L"Z\u00FCrich";
	s.saved(track);
	track.removeSceneNodes();
	// The two leading u32 take 8 bytes; then come one count byte and 13 units of 2 bytes, 27 in
	// all. The pair is U+1F3C1 less 0x10000, or F3C1, split into its upper bits (3C, added to
	// D800) and its low ten (3C1, added to DC00).
	const std::string bytes = TempDir::read(s.mapsDir() + "/flags");
	// "Flag " + the pair D83C DFC1 + " Loop" + 0: 13 units
	EXPECT_EQ(bytes.substr(8, 1 + 26), std::string("\x0d" "F\0l\0a\0g\0 \0\x3c\xd8\xc1\xdf \0L\0o\0o\0p\0\0\0", 27));
	TrackReport report;
	std::unique_ptr<Track> loaded = s.load(s.mapsDir() + "/flags", report);
	ASSERT_TRUE(loaded->isValid()) << TrackFileScene::core_string(report.message);
	EXPECT_EQ(loaded->name, core::stringw(L"Flag \U0001F3C1 Loop"));
	EXPECT_EQ(loaded->designer, core::stringw(L"Z\u00FCrich"));
	s.close(loaded);

	// 100 such characters need 200 units: more than the reader takes
	Track wide(s.scene(), 10.f, 10.f);
	wide.fileName = "wide";
	// The string holds just 100 characters, so this save fails only if the limit counts stored
	// units.
	wide.name = core::stringw(std::wstring(100, L'\U0001F3C1').c_str());
	EXPECT_FALSE(wide.save(s.mapsDir().c_str()).ok);
	wide.removeSceneNodes();
}

// The longest name allowed: with the closing zero it makes 200 units, which still fits the
// one-byte count.
TEST_F(TrackFile, ANameOf199CharactersSurvives)
{
	Track track(s.scene(), 10.f, 10.f);
	track.fileName = "long";
	track.name = core::stringw(std::wstring(199, L'x').c_str());
	s.saved(track);
	track.removeSceneNodes();
	TrackReport report;
	std::unique_ptr<Track> loaded = s.load(s.mapsDir() + "/long", report);
	ASSERT_TRUE(loaded->isValid()) << TrackFileScene::core_string(report.message);
	EXPECT_EQ(loaded->name.size(), 199u);
	s.close(loaded);
}
