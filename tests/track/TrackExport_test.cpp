// Exporting a track into the game's tracks folder.
#include "TrackFileScene.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sys/resource.h>
#include <csignal>

using namespace irr;

namespace
{
// Exports tracks into a temporary data folder and reads the results back as text, as file states
// or through the engine's mesh loader. The track's file name becomes the folder's name under
// tracks. Tests that build a track on the stack take its nodes out of the scene themselves before
// it goes; the rich track is closed through s.close(), because the history there still refers to
// its deleted item.
class TrackExport : public ::testing::Test
{
protected:
	TrackReport exportTrack(const Track& track)
	{
		return track.exportTrack(s.tracksDir().c_str(), s.mapsDir().c_str());
	}
	// tracksDir() ends in a slash, so none is added here.
	std::string folder(const char* name) const { return s.tracksDir() + name; }
	std::string read(const char* track, const char* file) const { return TempDir::read(folder(track) + "/" + file); }

	TrackFileScene s;
};

// The ground's entry, expected first in materials.xml whether or not the track has roads.
const std::string SplatLine = "  <material name=\"splatt.png\" shader=\"splatting\" splatting-texture-1=\"dirt.jpg\""
	" splatting-texture-2=\"grass2.jpg\" splatting-texture-3=\"rock_brown.jpg\" splatting-texture-4=\"sand2.jpg\"/>\n";
} // namespace

TEST_F(TrackExport, TheWholeFolderIsWrittenForTheGame)
{
	std::unique_ptr<Track> track = s.richTrack();
	// a road with a single point has no mesh to export
	track->createRoad(SplineKind::CatmullRom, "stub")->getSpline()->addControlPoint(core::vector3df(1, 1, 1), core::vector3df(0, 1, 0));
	const TrackReport report = exportTrack(*track);
	EXPECT_TRUE(report.ok);
	// written whole, though the game would not race it: the track check says why
	EXPECT_EQ(TrackFileScene::core_string(report.message).rfind("Track exported, but the track check found", 0), 0u)
		<< TrackFileScene::core_string(report.message);

	for (const char* file : {"track.b3d", "splatt.png", "quads.xml", "graph.xml", "materials.xml", "track.xml",
			 "scene.xml", "rock.b3d"})
		EXPECT_TRUE(TempDir::exists(folder("rich") + "/" + file)) << file;
	// Three roads share one texture and still get a line each, in step with their mesh buffers.
	// The stub road gets none.
	EXPECT_EQ(read("rich", "materials.xml"), "<materials>\n" + SplatLine
		+ "  <material name=\"other.jpg\" has-gravity=\"yes\" />\n"
		  "  <material name=\"other.jpg\" has-gravity=\"yes\" />\n"
		  "  <material name=\"other.jpg\" has-gravity=\"yes\" />\n"
		  "</materials>\n");
	// The 32 bytes end just after the accented letter and a space; that letter takes two bytes in
	// UTF-8.
	EXPECT_EQ(read("rich", "track.xml").substr(0, 32), "<track  name           = \"Caf\xc3\xa9 ");
	EXPECT_EQ(read("rich", "rock.b3d"), "rock model bytes");
	struct stat st;
	ASSERT_EQ(stat(folder("rich").c_str(), &st), 0);
	// umask can only be read by setting it, so it is set to 0 and put back at once. With a mask of
	// 022, for example, the folder must have mode 0755.
	const mode_t mask = umask(0);
	umask(mask);
	EXPECT_EQ(st.st_mode & 0777, 0777 & ~mask) << "the folder is shared like any other, not private";

	const std::string scene = read("rich", "scene.xml");
	// The object from the obj folder sits inside the track element under its bare file name,
	// without "obj/".
	const std::string head = "<scene>\n"
		"  <track model=\"track.b3d\" x=\"0\" y=\"0\" z=\"0\">\n"
		"    <static-object model=\"rock.b3d\" xyz=\"7 1 7\" hpr=\"0 0 0\" scale=\"2 2 2\"/>\n"
		"  </track>\n";
	EXPECT_EQ(scene.substr(0, head.size()), head);
	EXPECT_NE(scene.find("  <library name=\"boulder\" xyz=\"1.5 0 -2\" hpr=\"0 90 0\" scale=\"1 1 1\"/>\n"
						 "  <big-nitro x=\"0\" y=\"0\" z=\"0\" />\n"
						 "  <sky-box texture=\"summersky_t.jpg summersky_b.jpg summersky_e.jpg summersky_w.jpg "
						 "summersky_s.jpg summersky_n.jpg\"/>\n"
						 "  <checks>\n"),
		std::string::npos) << scene;
	EXPECT_EQ(scene.find("banana"), std::string::npos) << "the deleted item is nowhere";
	// Eight lines are spelled out above; the count catches a line too many or too few among the
	// rest.
	EXPECT_EQ(std::count(scene.begin(), scene.end(), '\n'), 17) << scene;

	// the engine's own loader reads the mesh back: the terrain, then each road with a curve
	scene::IAnimatedMesh* mesh = s.scene()->getMesh((folder("rich") + "/track.b3d").c_str());
	ASSERT_TRUE(mesh);
	ASSERT_EQ(mesh->getMeshBufferCount(), 4u);
	scene::IMeshBuffer* ground = mesh->getMeshBuffer(0);
	EXPECT_EQ(ground->getVertexType(), video::EVT_2TCOORDS);
	EXPECT_EQ(ground->getVertexCount(), track->getTerrain()->getVertexCount());
	ASSERT_TRUE(ground->getMaterial().getTexture(0));
	// find gives -1 on a miss. Part of the path is enough, as the loader may have put a folder in
	// front.
	EXPECT_TRUE(ground->getMaterial().getTexture(0)->getName().getPath().find("splatt.png") >= 0);
	// Buffer 0 is the ground, so buffer r belongs to entry r of the road list, and entry 0 is not
	// compared.
	for (u32 r = 1; r < 4; ++r)
		EXPECT_EQ(mesh->getMeshBuffer(r)->getVertexCount(),
			static_cast<Road*>(track->getRoads()[r])->getMeshBuffer()->getVertexCount()) << r;
	s.close(track);
}

TEST_F(TrackExport, AnUntouchedTrackExportsWithBothWarnings)
{
	Track track(s.scene(), 50.f, 50.f);
	track.fileName = "plain";
	track.name = L"Plain";
	const TrackReport report = exportTrack(track);
	// What the track check finds is told in the message but does not make the export fail.
	EXPECT_TRUE(report.ok);
	EXPECT_EQ(TrackFileScene::core_string(report.message),
		"Track exported, but the track check found 2 problems:\n"
		"1. The drive line has fewer than two points: the export writes no quads.xml, and the game can't load "
		"the track. Give it points (\"Attach to DriveLine\", or R and \"Add ControlPoint\").\n"
		"2. The track has no checklines, so its races never end: the game counts a lap only when a kart has "
		"crossed every checkline. Place them across the road in driving order (Road tab, CHECKLINE).");
	EXPECT_EQ(read("plain", "materials.xml"), "<materials>\n" + SplatLine + "</materials>\n");
	EXPECT_FALSE(TempDir::exists(folder("plain") + "/quads.xml"));
	scene::IAnimatedMesh* mesh = s.scene()->getMesh((folder("plain") + "/track.b3d").c_str());
	ASSERT_TRUE(mesh);
	EXPECT_EQ(mesh->getMeshBufferCount(), 1u) << "the terrain alone; the drive line is never geometry";
	track.removeSceneNodes();
}

TEST_F(TrackExport, FailuresAreReportedInsteadOfSuccess)
{
	Track track(s.scene(), 10.f, 10.f);
	track.fileName = "blocked";
	// a file where the track folder should go
	s.dir.write("tracks/blocked", "in the way");
	TrackReport report = exportTrack(track);
	EXPECT_FALSE(report.ok);
	std::string message = TrackFileScene::core_string(report.message);
	EXPECT_EQ(message.rfind("Export failed: the track folder ", 0), 0u) << message;
	EXPECT_EQ(message.find("Track exported!"), std::string::npos);

	track.removeSceneNodes();

	// a disk that fills up: a file-size limit makes the kernel refuse the large writes
	Track large(s.scene(), 50.f, 50.f);
	large.fileName = "full";
	// By default this signal ends the process when a write passes the limit. Ignored, it lets the
	// write fail with an error that the export can report.
	std::signal(SIGXFSZ, SIG_IGN);
	rlimit old;
	getrlimit(RLIMIT_FSIZE, &old);
	// The soft limit becomes 200 * 1024 = 204800 bytes, which the mesh of the 50 by 50 ground must
	// exceed for the test to work. The hard limit stays, so the old soft one can be set again.
	const rlimit limit = {200 << 10, old.rlim_max};
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
	report = exportTrack(large);
	// Put back before anything is checked, as the limit holds for every file the process writes.
	setrlimit(RLIMIT_FSIZE, &old);
	EXPECT_FALSE(report.ok);
	message = TrackFileScene::core_string(report.message);
	EXPECT_EQ(message.rfind("Export failed: ", 0), 0u) << message;
	EXPECT_NE(message.find("track.b3d could not be written: write failed: File too large"), std::string::npos) << message;
	EXPECT_FALSE(TempDir::exists(folder("full") + "/track.b3d")) << "no half-written mesh";
	large.removeSceneNodes();
}

TEST_F(TrackExport, AStaticObjectCanOnlyBringFilesOfTheObjFolder)
{
	// The file really exists where the path leads: from editor/obj two folders up is the data
	// folder. The copy is thus refused for its path and not because the file is missing.
	s.dir.write("secret", "not for sharing");
	Track track(s.scene(), 10.f, 10.f);
	track.fileName = "sneaky";
	// The mesh is put in the cache under this odd name so that place() can make a node that
	// carries it.
	s.addModel("obj/../../secret");
	s.place(track, "obj/../../secret", core::vector3df());
	const TrackReport report = exportTrack(track);
	EXPECT_FALSE(report.ok);
	const std::string message = TrackFileScene::core_string(report.message);
	EXPECT_NE(message.find("refused to copy \"obj/../../secret\""), std::string::npos) << message;
	EXPECT_FALSE(TempDir::exists(folder("sneaky") + "/secret"));
	// One refused file makes the report a failure, but the rest of the folder is still written.
	EXPECT_TRUE(TempDir::exists(folder("sneaky") + "/scene.xml"));
	track.removeSceneNodes();
}

TEST_F(TrackExport, QuotesAndAmpersandsInNamesStayParsable)
{
	Track track(s.scene(), 10.f, 10.f);
	track.fileName = "quoted";
	track.name = L"Tom & \"Jerry\" <3";
	track.setMusic("a&b.music");
	exportTrack(track);
	const std::string text = read("quoted", "track.xml");
	// The ampersand has to be replaced before the others, or the one in &quot; would be replaced
	// again and give &amp;quot;.
	EXPECT_NE(text.find("name           = \"Tom &amp; &quot;Jerry&quot; &lt;3\""), std::string::npos) << text;
	EXPECT_NE(text.find("music          = \"a&amp;b.music\""), std::string::npos) << text;
	track.removeSceneNodes();
}

TEST_F(TrackExport, OnlyAPlainFileNameIsExported)
{
	Track track(s.scene(), 10.f, 10.f);
	track.fileName = "../outside";
	const TrackReport report = exportTrack(track);
	EXPECT_FALSE(report.ok);
	EXPECT_EQ(TrackFileScene::core_string(report.message), "Export failed: the file name must be a plain file name!");
	// Joined to the tracks folder, the name would lead one level up, which is where this looks.
	EXPECT_FALSE(TempDir::exists(s.dir / "outside"));
	track.removeSceneNodes();
}
