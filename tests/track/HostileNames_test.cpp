// Names in a track file that lead somewhere a model, texture or music file can't be:
// a folder, a place outside the data folders, a path with odd parts. The loader
// skips each with a warning and loads the rest.
#include "../fuzz/TrackFuzzInput.h"
#include "TrackFileBytes.h"
#include "TrackFileScene.h"

#include "roads/Road.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace irr;
namespace fs = std::filesystem;

namespace
{
// A complete model in the OBJ format: three vertices and one face, numbered from 1.
const char* const Triangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";

// Lays out a small data folder and loads track files against it. A bad name must cost only the
// thing it names, so load() expects a valid track in every case.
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
		// The link's target exists and is a good model, so a refusal is due to where it leads and
		// not to a broken link.
		fs::create_symlink(outside / "secret.obj", data / "models/link-out.obj");
		// The two false arguments keep upper and lower case and the folder part of names, so a
		// file is found only under its full relative path.
		s.files()->addFileArchive(data.path().c_str(), false, false, io::EFAT_FOLDER);
		// as when the editor runs inside its data folder: a name the folders don't hold
		// is looked for there too
		before = s.files()->getWorkingDirectory();
		s.files()->changeWorkingDirectoryTo(data.path().c_str());
	}
	// The body of the destructor runs before the members are destroyed, so the working directory
	// is back in place before the folder it pointed to is deleted.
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
		// The fixture builds a whole record of 2 by 2 with the default names at its end. Those 49
		// bytes are cut off and the test's names put in their place, so the sizes below must
		// follow any change to the defaults.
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
	// A full path to the very model that loads under its relative name: only the form of the path
	// can be the reason to refuse it.
	const std::string absolute = data / "models/cube.obj";
	// Several refused names, such as those with an empty part, a dot or a way up and back, lead to
	// the same good model as the first case. They are refused for their spelling, not for a
	// missing file.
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
		// The file holds one object, so if it loads it gets the first id after ObjectNone.
		scene::ISceneNode* node = s.scene()->getSceneNodeFromId(SceneId::ObjectNone + 1);
		EXPECT_EQ(node != nullptr, c.loads) << c.what;
		if (c.loads)
		{
			EXPECT_EQ(error, "") << c.what;
		}
		else
		{
			// The whole of stderr is compared, so a second warning or a message from the mesh
			// loader would fail the test too.
			EXPECT_EQ(error, "Warning: couldn't load object < " + c.name + " >!\n") << c.what;
		}
		// The next case looks for the same id, and a node left in the scene would be taken for its
		// object.
		s.close(track);
	}
}

TEST_F(HostileNames, TextureNamesThatLeadToAFolderAreDroppedWithAWarning)
{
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
		// The tested name stands first and third, between names that are good. This shows that a
		// dropped name neither shifts its neighbours nor stops them from loading.
		const std::string ground[4] = {c.name, "dirt.jpg", c.name, "sand2.jpg"};
		f.terrain = terrain(ground);
		f.sky = Bytes().cstr(c.name).cstr("summersky_b.jpg").cstr(c.name).cstr("summersky_e.jpg")
					.cstr("summersky_n.jpg").cstr("summersky_s.jpg").str();
		// The 2 counts the drive line as well, so one ordinary road follows it.
		f.roads = Bytes().u8(0).u8(2).str() + FileBytes::driveLine();
		Bytes road;
		road.cstr("road").u8(0).f32(0.25f).f32(8).wstr("TCR").u32(2).point(0, 0, 0).point(10, 0, 0);
		road.u32(1).u32(10).f32(0).f32(0).u8(1).cstr(c.name).u32(2).f32(-1).f32(0).f32(1).f32(0);
		f.roads += road.str();
		testing::internal::CaptureStderr();
		TrackReport report;
		std::unique_ptr<Track> track = load(f, report);
		// The captured warnings are thrown away here, and the checks look only at what the track
		// holds.
		testing::internal::GetCapturedStderr();
		const Sky* sky = track->getSky();
		ASSERT_TRUE(sky) << c.what;
		// The ground textures start at layer 2: names 0 and 2 of the list are in layers 2 and 4,
		// and the good name 1 is in layer 3.
		EXPECT_EQ(track->getTerrain()->getMaterial(0).getTexture(2) != nullptr, c.loads) << c.what;
		EXPECT_EQ(track->getTerrain()->getMaterial(0).getTexture(4) != nullptr, c.loads) << c.what;
		EXPECT_NE(track->getTerrain()->getMaterial(0).getTexture(3), nullptr) << c.what;
		// Sky slots count from 1. A file that is merely missing keeps its name, so saving the
		// track doesn't lose it, while a name that leads to a folder becomes empty.
		EXPECT_STREQ(sky->getTextureName(1).c_str(), c.kept) << c.what;
		EXPECT_STREQ(sky->getTextureName(3).c_str(), c.kept) << c.what;
		EXPECT_STREQ(sky->getTextureName(2).c_str(), "summersky_b.jpg") << c.what;
		EXPECT_EQ(sky->getTexture(1) != nullptr, c.loads) << c.what;
		ASSERT_EQ(track->getRoads().size(), 2u) << c.what;
		// The road differs from the sky: it reports no name whenever the texture didn't load, so
		// "missing.jpg" gives an empty string here.
		EXPECT_EQ(static_cast<Road*>(track->getRoads()[1])->getTextureName(), c.loads ? c.name.c_str() : "")
			<< c.what;
		s.close(track);
	}
}

TEST_F(HostileNames, TheMusicIsAFileNameOfTheMusicFolderOrNothing)
{
	// Only what follows the last slash or backslash counts: "../../etc/x" becomes "x", and
	// "music/" leaves nothing. The file needn't exist, but the name mustn't be a folder or hold
	// characters that aren't allowed.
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
		// The music is the last text of the head, after the track's name, the designer and the
		// file name.
		f.head = Bytes().u32(0xC44F34B3).u32(0).wstr("Test").wstr("Ann").cstr("test").cstr(c.name).str();
		testing::internal::CaptureStderr();
		TrackReport report;
		std::unique_ptr<Track> track = load(f, report);
		const std::string error = testing::internal::GetCapturedStderr();
		EXPECT_STREQ(track->getMusic().c_str(), c.music) << c.what;
		// A warning appears exactly when the music ends up empty. A path cut down to its last
		// part, or a name not in the folder, passes silently.
		EXPECT_EQ(error.empty(), *c.music != 0) << c.what << ": " << error;
		s.close(track);
	}
}

TEST_F(HostileNames, TheFuzzSeedsOfFolderNamesLoadWithTheNamesSkipped)
{
	for (const char* seed : {"object-named-dot", "names-of-folders"})
	{
		const std::string input = TempDir::read(std::string(VTE_SOURCE_DIR) + "/tests/fuzz/corpus/track/" + seed);
		// An unreadable or empty seed stops the test here, as going on would say nothing about the
		// names in it.
		ASSERT_FALSE(input.empty()) << seed;
		testing::internal::CaptureStderr();
		TrackReport report;
		// The seed isn't a track file yet: expand() makes one of its bytes, which is then loaded
		// like any other.
		std::unique_ptr<Track> track = s.load(s.dir.write("editor/maps/seed",
			TrackFuzzInput::expand(reinterpret_cast<const std::uint8_t*>(input.data()), input.size())), report);
		const std::string error = testing::internal::GetCapturedStderr();
		ASSERT_TRUE(track->isValid()) << seed << ": " << TrackFileScene::core_string(report.message);
		EXPECT_NE(error.find("Warning: couldn't load object < "), std::string::npos) << seed << ": " << error;
		s.close(track);
	}
}
