// Names in a track file that lead somewhere a model, texture or music file can't be:
// a folder, a place outside the data folders, a path with odd parts. The loader
// skips each with a warning and loads the rest.
#include "../fuzz/TrackFuzzInput.h"
#include "TrackFileBytes.h"
#include "TrackFileScene.h"

#include "roads/Road.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "track/ExportText.h"
#include "track/TrackCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace irr;
namespace fs = std::filesystem;

namespace
{
// The smallest model that loads. The file outside the data folder holds the same text, so when its
// name is refused the cause is where it lies and not what it holds.
const char* const Triangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";

// Gives each test a data folder mounted in the scene's file system and a second folder that is
// not. load() writes the bytes as a track file and opens it. A bad name must cost only itself, so
// load() also expects the file as a whole to stay valid.
class HostileNames : public ::testing::Test
{
protected:
	HostileNames()
	{
		// a data folder of its own: a model, a folder of models, a link out of it
		data.write("models/cube.obj", Triangle);
		data.write("models/trees/tree.obj", Triangle);
		data.write("music/sub/inner.music", "music");
		data.write("music/Origin.music", "music");
		outside.write("secret.obj", Triangle);
		fs::create_symlink(outside / "secret.obj", data / "models/link-out.obj");
		s.files()->addFileArchive(data.path().c_str(), false, false, io::EFAT_FOLDER);
		// as when the editor runs inside its data folder: a name the folders don't hold
		// is looked for there too
		before = s.files()->getWorkingDirectory();
		s.files()->changeWorkingDirectoryTo(data.path().c_str());
	}
	// The working folder belongs to the whole process, so a test that left it changed would move
	// relative paths for the tests after it. This body runs before the members are destroyed, so s
	// can still do it.
	~HostileNames() override { s.files()->changeWorkingDirectoryTo(before); }
	std::unique_ptr<Track> load(const FileBytes& bytes, TrackReport& report)
	{
		std::unique_ptr<Track> track = s.load(s.dir.write("editor/maps/test", bytes.str()), report);
		EXPECT_TRUE(track->isValid()) << TrackFileScene::core_string(report.message);
		return track;
	}
	//! The terrain record with the ground names given.
	static std::string terrain(const std::string (&names)[4])
	{
		// The fixture's record ends with its four default names. Cutting 10 + 12 + 16 + 11 = 49
		// bytes leaves room for the four given here; if the default names change length, these
		// numbers must change with them, or the reader meets leftover bytes.
		std::string record = terrain_fixture::record(1.f, 1.f, 2, 2);
		record.resize(record.size() - (10 + 12 + 16 + 11)); // the default names' records
		for (const std::string& name : names)
			record += Bytes().cstr(name).str();
		return record;
	}
	static std::string object(const std::string& name)
	{
		return Bytes().u32(1).vec3(1, 2, 3).vec3(0, 0, 0).vec3(1, 1, 1).cstr(name).str();
	}

	TempDir data, outside;
	TrackFileScene s;
	io::path before;
};
} // namespace

TEST_F(HostileNames, AnObjectIsLoadedOnlyFromARegularFileInsideTheDataFolders)
{
	const std::string absolute = data / "models/cube.obj";
	// Only the first row loads. The rows with an empty part, a dot part and a way up and back
	// would all come down to models/cube.obj if tidied, so they show that a name with odd parts is
	// refused and not repaired.
	const struct
	{
		const char* what;
		std::string name;
		bool loads;
	} cases[] = {
		{"a model of the data folder", "models/cube.obj", true},
		{"the working folder", ".", false},
		{"the parent folder", "..", false},
		{"a folder of models", "models/trees", false},
		{"a folder with a slash", "models/trees/", false},
		{"a link to a file outside", "models/link-out.obj", false},
		{"an absolute path", absolute, false},
		{"an empty part", "models//cube.obj", false},
		{"a dot part", "models/./cube.obj", false},
		{"a way up and back", "models/../models/cube.obj", false},
		{"a backslash", "models\\cube.obj", false},
		{"a control character", "models/cube.obj\x01", false},
		{"a device", "/dev/zero", false},
	};
	for (const auto& c : cases)
	{
		FileBytes f;
		f.objects = object(c.name);
		testing::internal::CaptureStderr();
		TrackReport report;
		std::unique_ptr<Track> track = load(f, report);
		const std::string error = testing::internal::GetCapturedStderr();
		scene::ISceneNode* node = s.scene()->getSceneNodeFromId(SceneId::ObjectNone + 1);
		EXPECT_EQ(node != nullptr, c.loads) << c.what;
		if (c.loads)
		{
			EXPECT_EQ(error, "") << c.what;
		}
		else
		{
			// Compared whole, so there is exactly one warning and it repeats the name byte for
			// byte, the control character included.
			EXPECT_EQ(error, "Warning: couldn't load object < " + c.name + " >!\n") << c.what;
		}
		s.close(track);
	}
}

TEST_F(HostileNames, TextureNamesThatLeadToAFolderAreDroppedWithAWarning)
{
	// The name kept and the texture loaded are separate answers: missing.jpg is a proper name
	// without a file, so no texture loads but the sky still holds the name and a save doesn't lose
	// it. A name that leads to a folder is emptied.
	const struct
	{
		const char* what;
		std::string name;
		const char* kept; //!< the name the sky keeps to save again
		bool loads;
	} cases[] = {
		{"a texture", "other.jpg", "other.jpg", true},
		{"the working folder", ".", "", false},
		{"the parent folder", "..", "", false},
		{"a folder after a path", "../../models", "", false},
		{"a texture not there", "missing.jpg", "missing.jpg", false},
	};
	for (const auto& c : cases)
	{
		FileBytes f;
		// The tested name stands first and third, so the good names beside it show that a bad one
		// doesn't disturb its neighbours. Texture layers run two ahead of this array: names 0, 1
		// and 2 are checked below as layers 2, 3 and 4.
		const std::string ground[4] = {c.name, "dirt.jpg", c.name, "sand2.jpg"};
		f.terrain = terrain(ground);
		// The sky counts its faces from 1, so entries 0 and 2 of this list come back as
		// getTextureName(1) and (3), and summersky_b.jpg, entry 1, as (2).
		f.sky = Bytes().cstr(c.name).cstr("summersky_b.jpg").cstr(c.name).cstr("summersky_e.jpg")
					.cstr("summersky_n.jpg").cstr("summersky_s.jpg").str();
		// The second byte is the number of roads and counts the drive line, which comes first; the
		// textured road is therefore getRoads()[1].
		f.roads = Bytes().u8(0).u8(2).str() + FileBytes::driveLine();
		Bytes road;
		road.cstr("road").u8(0).f32(0.25f).f32(8).wstr("TCR").u32(2).point(0, 0, 0).point(10, 0, 0);
		// The byte 1 says that a texture name follows; a road written with 0 there goes straight
		// on to its outline. The 2 after the name is the number of outline points, each given as
		// two floats: (-1, 0) and (1, 0).
		road.u32(1).u32(10).f32(0).f32(0).u8(1).cstr(c.name).u32(2).f32(-1).f32(0).f32(1).f32(0);
		f.roads += road.str();
		testing::internal::CaptureStderr();
		TrackReport report;
		std::unique_ptr<Track> track = load(f, report);
		testing::internal::GetCapturedStderr();
		const Sky* sky = track->getSky();
		ASSERT_TRUE(sky) << c.what;
		EXPECT_EQ(track->getTerrain()->getMaterial(0).getTexture(2) != nullptr, c.loads) << c.what;
		EXPECT_EQ(track->getTerrain()->getMaterial(0).getTexture(4) != nullptr, c.loads) << c.what;
		EXPECT_NE(track->getTerrain()->getMaterial(0).getTexture(3), nullptr) << c.what;
		EXPECT_STREQ(sky->getTextureName(1).c_str(), c.kept) << c.what;
		EXPECT_STREQ(sky->getTextureName(3).c_str(), c.kept) << c.what;
		EXPECT_STREQ(sky->getTextureName(2).c_str(), "summersky_b.jpg") << c.what;
		EXPECT_EQ(sky->getTexture(1) != nullptr, c.loads) << c.what;
		ASSERT_EQ(track->getRoads().size(), 2u) << c.what;
		// Unlike the sky, a road doesn't keep the name of a missing texture: for missing.jpg the
		// sky answers missing.jpg and the road an empty name.
		EXPECT_EQ(static_cast<Road*>(track->getRoads()[1])->getTextureName(), c.loads ? c.name.c_str() : "")
			<< c.what;
		s.close(track);
	}
}

TEST_F(HostileNames, TheMusicIsAFileNameOfTheMusicFolderOrNothing)
{
	// Music comes back as the part after the last slash or backslash: ../../etc/x gives x, and
	// music/ leaves nothing. A name that isn't in the folder is kept, as Elsewhere.music is, but
	// one that is a folder there, as sub is, is dropped.
	const struct
	{
		const char* what;
		std::string name;
		const char* music;
	} cases[] = {
		{"a music file", "Origin.music", "Origin.music"},
		{"a path", "../../etc/x", "x"},
		{"a path with backslashes", "..\\..\\etc\\Origin.music", "Origin.music"},
		{"a name not in the folder", "Elsewhere.music", "Elsewhere.music"},
		{"a folder of the music folder", "sub", ""},
		{"the folder itself", ".", ""},
		{"a path ending in a slash", "music/", ""},
		{"a byte that is not UTF-8", "caf\xe9.ogg", ""},
		{"a control character", "a\x0b.ogg", ""},
	};
	for (const auto& c : cases)
	{
		FileBytes f;
		f.head = Bytes().u32(0xC44F34B3).u32(0).wstr("Test").wstr("Ann").cstr("test").cstr(c.name).str();
		testing::internal::CaptureStderr();
		TrackReport report;
		std::unique_ptr<Track> track = load(f, report);
		const std::string error = testing::internal::GetCapturedStderr();
		// The row with backslashes gives Origin.music just as the first row does, but it was cut
		// down to that, so it has to warn where the first is silent.
		EXPECT_STREQ(track->getMusic().c_str(), c.music) << c.what;
		// a name used in part, or not at all, is told
		EXPECT_EQ(error.empty(), c.name == c.music) << c.what << ": " << error;
		s.close(track);
	}
}

TEST_F(HostileNames, TheFuzzSeedsOfFolderNamesLoadWithTheNamesSkipped)
{
	for (const char* seed : {"object-named-dot", "names-of-folders"})
	{
		const std::string input = TempDir::read(std::string(VTE_SOURCE_DIR) + "/tests/fuzz/corpus/track/" + seed);
		ASSERT_FALSE(input.empty()) << seed;
		testing::internal::CaptureStderr();
		TrackReport report;
		// A seed is fuzzer input and not a track file: TrackFuzzInput::expand makes the file's
		// bytes from it, so this test depends on expand staying in step with the corpus.
		std::unique_ptr<Track> track = s.load(s.dir.write("editor/maps/seed",
			TrackFuzzInput::expand(reinterpret_cast<const std::uint8_t*>(input.data()), input.size())), report);
		const std::string error = testing::internal::GetCapturedStderr();
		ASSERT_TRUE(track->isValid()) << seed << ": " << TrackFileScene::core_string(report.message);
		EXPECT_NE(error.find("Warning: couldn't load object < "), std::string::npos) << seed << ": " << error;
		s.close(track);
	}
}

namespace
{
//! A name of a file of the data folders, as a track file may give it.
struct HostileName
{
	const char* what;
	std::string name;
	// One question mark stands for each byte that can't be shown, so a Latin-1 name becomes
	// caf?.jpg here, while the name held by the track keeps the raw byte.
	const char* shown; //!< as the messages show it
	const char* reason;
};

const HostileName Hostile[] = {
	{"an absolute path", "/etc/x", "/etc/x", "is an absolute path"},
	{"a way out", "../../etc/x", "../../etc/x", "climbs out of the data folders with \"..\""},
	{"a Latin-1 byte", "caf\xe9.jpg", "caf?.jpg", "holds bytes the export's XML can't carry"},
	{"a control byte", "a\x01.jpg", "a?.jpg", "holds bytes the export's XML can't carry"},
};

//! Where in a track file a name stands, and how the check names it.
struct NamePlace
{
	UnusableName::Kind kind;
	const char* finding; //!< how the finding begins
	const char* fix; //!< how it ends
};

// The texts depend on where withName puts the name: the first ground texture, the first sky face,
// a road called "road". Moving it there changes what is expected here. A refused object is not in
// the scene, so its advice is to place it again.
const NamePlace Places[] = {
	{UnusableName::Kind::Ground, "Ground texture 1", "pick a texture in the terrain panel"},
	{UnusableName::Kind::Sky, "Sky texture Up", "pick a texture in the terrain panel"},
	{UnusableName::Kind::RoadTexture, "Road \"road\"'s texture", "select the road and pick a texture in the road panel"},
	{UnusableName::Kind::Music, "The music", "pick music with the tool bar's Music button"},
	{UnusableName::Kind::Object, "Object 1", "and the editor left it out; place it again from the objects panel"},
};

bool endsWith(const std::string& text, const std::string& end)
{
	// The length is tested first because the subtraction is unsigned: for a text of 3 and an
	// ending of 5 characters it would wrap round to a huge start, and compare would throw.
	return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
} // namespace

// Puts one bad name into an otherwise good file and compares what the loader, the track check and
// the export say of it. One bad name per file is what lets the tests demand exactly one finding.
class UnusableNames : public HostileNames
{
protected:
	//! A whole track file with the name at the place, and good names everywhere else.
	static FileBytes withName(UnusableName::Kind kind, const std::string& name)
	{
		FileBytes f;
		const std::string ground[4] = {kind == UnusableName::Kind::Ground ? name : "dirt.jpg", "grass2.jpg",
			"rock_brown.jpg", "sand2.jpg"};
		f.terrain = terrain(ground);
		Bytes sky;
		sky.cstr(kind == UnusableName::Kind::Sky ? name : SkyNames[0]);
		for (int i = 1; i < 6; ++i)
			sky.cstr(SkyNames[i]);
		f.sky = sky.str();
		if (kind == UnusableName::Kind::Music)
			f.head = Bytes().u32(0xC44F34B3).u32(0).wstr("Test").wstr("Ann").cstr("test").cstr(name).str();
		Bytes road;
		road.cstr("road").u8(0).f32(0.25f).f32(8).wstr("TCR").u32(2).point(0, 0, 0).point(10, 0, 0);
		road.u32(1).u32(10).f32(0).f32(0).u8(1).cstr(kind == UnusableName::Kind::RoadTexture ? name : "other.jpg");
		road.u32(2).f32(-1).f32(0).f32(1).f32(0);
		f.roads = Bytes().u8(0).u8(2).str() + FileBytes::driveLine() + road.str();
		f.objects = object(kind == UnusableName::Kind::Object ? name : "models/cube.obj");
		return f;
	}
	// Other findings on such a small track are left out. A new TrackCheck is made on each call, so
	// a call after a change to the track sees that change.
	std::vector<std::string> nameFindings(const Track& track) const
	{
		std::vector<std::string> out;
		const TrackCheck check(track);
		for (const TrackCheck::Finding& f : check.findings())
			if (f.problem == TrackCheck::Problem::UnusableName)
				out.push_back(f.text);
		return out;
	}
};

TEST_F(UnusableNames, EachIsToldOnOpeningNamedByTheCheckAndByTheExport)
{
	for (const NamePlace& place : Places)
		for (const HostileName& c : Hostile)
		{
			const std::string where = std::string(place.finding) + ", " + c.what;
			const FileBytes f = withName(place.kind, c.name);
			testing::internal::CaptureStderr();
			TrackReport report;
			std::unique_ptr<Track> track = load(f, report);
			const std::string error = testing::internal::GetCapturedStderr();

			// on opening: one name, said with what is wrong and what the editor does instead
			ASSERT_EQ(track->getUnusableNames().size(), 1u) << where << ": " << error;
			const UnusableName& unusable = track->getUnusableNames()[0];
			EXPECT_EQ(unusable.kind, place.kind) << where;
			EXPECT_EQ(unusable.name, c.name) << where;
			EXPECT_EQ(unusable.reason, c.reason) << where;
			const std::string told = unusable.warning();
			EXPECT_NE(told.find(std::string("'") + c.shown + "' of the track file " + c.reason + ": the editor "),
				std::string::npos) << where << ": " << told;
			// For an object the loader's own line with the raw name is expected, and the fuller
			// text is checked only on the UnusableName itself; for the other kinds that text must
			// be printed.
			EXPECT_NE(error.find(place.kind == UnusableName::Kind::Object
					? "Warning: couldn't load object < " + c.name + " >!\n" : told + "\n"),
				std::string::npos) << where << ": " << error;
			// nothing is written back until the designer saves
			EXPECT_EQ(TempDir::read(s.dir / "editor/maps/test"), f.str()) << where;

			const std::vector<std::string> found = nameFindings(*track);
			ASSERT_EQ(found.size(), 1u) << where;
			// rfind with position 0 can match only at the very start, so this means "begins with".
			EXPECT_EQ(found[0].rfind(std::string(place.finding) + " is '" + c.shown + "': ", 0), 0u) << where << ": " << found[0];
			EXPECT_TRUE(endsWith(found[0], place.fix)) << where << ": " << found[0];

			track->fileName = "hostile";
			const std::string exported = ExportText::utf8(track->exportTrack(s.tracksDir().c_str(), s.mapsDir().c_str()).message);
			EXPECT_EQ(exported.rfind("Track exported, but the track check found", 0), 0u) << where << ": " << exported;
			EXPECT_NE(exported.find(found[0]), std::string::npos) << where << ": " << exported;
			s.close(track);
		}
}

TEST_F(UnusableNames, AnAbsoluteGroundTextureIsSaidInTheseWords)
{
	testing::internal::CaptureStderr();
	TrackReport report;
	std::unique_ptr<Track> track = load(withName(UnusableName::Kind::Ground, "/etc/x"), report);
	const std::string error = testing::internal::GetCapturedStderr();
	EXPECT_EQ(error, "Warning: ground texture 1 '/etc/x' of the track file is an absolute path: the editor uses no "
					 "texture there.\n");
	EXPECT_EQ(nameFindings(*track),
		std::vector<std::string>{"Ground texture 1 is '/etc/x': the game can't load it; pick a texture in the terrain panel"});
	// the export writes no name there, and says why
	track->fileName = "hostile";
	track->exportTrack(s.tracksDir().c_str(), s.mapsDir().c_str());
	EXPECT_NE(TempDir::read(s.tracksDir() + "hostile/materials.xml").find("splatting-texture-1=\"\""), std::string::npos);
	s.close(track);
}

TEST_F(UnusableNames, AShortenedNameIsSaidWithWhatTheExportWrites)
{
	// the sky keeps a face's file name alone: the export writes that, and the check says so
	testing::internal::CaptureStderr();
	TrackReport report;
	std::unique_ptr<Track> track = load(withName(UnusableName::Kind::Sky, "/etc/x"), report);
	const std::string error = testing::internal::GetCapturedStderr();
	EXPECT_EQ(error, "Warning: sky texture Up '/etc/x' of the track file is an absolute path: the editor uses 'x' "
					 "instead.\n");
	EXPECT_STREQ(track->getSky()->getTextureName(1).c_str(), "x");
	EXPECT_EQ(nameFindings(*track), std::vector<std::string>{"Sky texture Up is '/etc/x': the game can't load it; the "
															 "export names 'x' instead; pick a texture in the terrain panel"});
	s.close(track);
}

TEST_F(UnusableNames, TheFindingGoesOnceTheDesignerPicksSomethingElse)
{
	// An object has no case, since it was left out and there is nothing to pick anew. The indexes
	// are the track's own: layer 2 is ground texture 1, face 1 is Up, and road 1 follows the drive
	// line.
	const struct
	{
		UnusableName::Kind kind;
		std::function<void(Track&)> pick;
	} cases[] = {
		{UnusableName::Kind::Ground,
			[this](Track& t) { t.getTerrain()->setGroundTexture(2, s.scene()->getVideoDriver()->getTexture("dirt.jpg")); }},
		{UnusableName::Kind::Sky,
			[this](Track& t) { t.getSky()->setFace(1, s.scene()->getVideoDriver()->getTexture("summersky_t.jpg"), "summersky_t.jpg"); }},
		{UnusableName::Kind::RoadTexture,
			[this](Track& t) { static_cast<Road*>(t.getRoads()[1])->notify(s.scene()->getVideoDriver()->getTexture("other.jpg")); }},
		{UnusableName::Kind::Music, [](Track& t) { t.setMusic("Origin.music"); }},
	};
	for (const auto& c : cases)
	{
		testing::internal::CaptureStderr();
		TrackReport report;
		std::unique_ptr<Track> track = load(withName(c.kind, "../../etc/x"), report);
		testing::internal::GetCapturedStderr();
		// Without a finding before the pick, its absence afterwards would prove nothing.
		EXPECT_EQ(nameFindings(*track).size(), 1u) << static_cast<int>(c.kind);
		c.pick(*track);
		EXPECT_TRUE(nameFindings(*track).empty()) << static_cast<int>(c.kind);
		s.close(track);
	}
}

// A good name given to withName makes a file with no bad name at all, and the console, the track's
// list and the check must all stay silent. This catches a rule grown too strict.
TEST_F(UnusableNames, NamesTheEditorUsesAsWrittenAreNoneOfThem)
{
	testing::internal::CaptureStderr();
	TrackReport report;
	std::unique_ptr<Track> track = load(withName(UnusableName::Kind::Ground, "dirt.jpg"), report);
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
	EXPECT_TRUE(track->getUnusableNames().empty());
	EXPECT_TRUE(nameFindings(*track).empty());
	s.close(track);
}
