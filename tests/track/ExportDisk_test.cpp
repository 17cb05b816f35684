// Exporting and saving onto disks that don't behave: a file-size limit, and the
// temporary files an editor killed midway leaves behind.
#include "TrackFileScene.h"

#include "base/AtomicFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sys/resource.h>

using namespace irr;
namespace fs = std::filesystem;

namespace
{
class ExportDisk : public ::testing::Test
{
protected:
	TrackReport exportTrack(const Track& track)
	{
		return track.exportTrack(s.tracksDir().c_str(), s.mapsDir().c_str());
	}
	static std::set<std::string> namesIn(const std::string& folder)
	{
		std::set<std::string> names;
		for (const auto& entry : fs::directory_iterator(folder))
			names.insert(entry.path().filename().string());
		return names;
	}
	//! A file as a killed write leaves it, last changed `age` ago.
	static void leave(const std::string& path, std::chrono::seconds age)
	{
		// The stream is a temporary and closes at the end of this statement; writing it out any
		// later would replace the time set next.
		std::ofstream(path) << "killed midway";
		fs::last_write_time(path, fs::file_time_type::clock::now() - age);
	}

	TrackFileScene s;
};

//! Under a limit too small for the mesh and the splat map.
TrackReport exportLimited(const std::function<TrackReport()>& run, rlim_t bytes)
{
	// Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
	// write fail with EFBIG instead, the "File too large" the test looks for.
	std::signal(SIGXFSZ, SIG_IGN);
	rlimit old;
	getrlimit(RLIMIT_FSIZE, &old);
	// The soft limit alone is lowered. A process without privileges couldn't raise the hard one
	// again, and the limit would then hold for later tests too.
	const rlimit limit = {bytes, old.rlim_max};
	setrlimit(RLIMIT_FSIZE, &limit);
	const TrackReport report = run();
	setrlimit(RLIMIT_FSIZE, &old);
	return report;
}
} // namespace

TEST_F(ExportDisk, UnderAFileSizeLimitTheOldFilesStayAndTheFailureIsReported)
{
	Track track(s.scene(), 50.f, 50.f);
	track.fileName = "kept";
	// A full export without the limit, so that there are old files to keep.
	ASSERT_TRUE(exportTrack(track).ok);
	const std::string folder = s.tracksDir() + "kept";
	const rlim_t limit = 4 << 10;
	ASSERT_GT(fs::file_size(folder + "/splatt.png"), limit) << "the limit must stop the splat map";
	// the export before, as the game has it
	std::map<std::string, std::string> before;
	for (const char* name : {"track.b3d", "splatt.png"})
		before[name] = TempDir::read(folder + "/" + name);

	const TrackReport report = exportLimited([&] { return exportTrack(track); }, limit);
	EXPECT_FALSE(report.ok);
	const std::string message = TrackFileScene::core_string(report.message);
	// Both failures are expected in one message, so the export has to go on after the first file
	// it can't write.
	EXPECT_NE(message.find("splatt.png could not be written: File too large"), std::string::npos) << message;
	EXPECT_NE(message.find("track.b3d could not be written"), std::string::npos) << message;
	for (const auto& [name, contents] : before)
	{
		const std::string now = TempDir::read(folder + "/" + name);
		EXPECT_TRUE(now == contents) << name << " is the old one, whole: " << now.size() << " bytes instead of "
									 << contents.size();
	}
	for (const std::string& name : namesIn(folder))
		EXPECT_FALSE(AtomicFile::isTemporaryName(name)) << name << " is left";
	track.removeSceneNodes();
}

TEST_F(ExportDisk, StaleTemporariesGoAtTheNextExportOrSaveThere)
{
	using std::chrono::seconds;
	const std::string folder = s.dir.mkdir("tracks/tidy"), maps = s.mapsDir();
	// The cases pin down which names go. An ending of .vte- and six characters goes whatever the
	// file is called, if it is old enough: 120 seconds is, 5 is not. A bare six-character ending
	// goes just in the export folder, and there after the name of a file the export writes.
	struct Left
	{
		std::string path;
		seconds age;
		bool removed;
	} left[] = {
		{folder + "/track.b3d.AbC123", seconds(120), true}, // the form earlier versions made
		{folder + "/splatt.png.vte-Xy12Zq", seconds(120), true},
		{folder + "/rock.b3d.vte-Qw12Er", seconds(3600), true},
		{folder + "/scene.xml.vte-Yo12Un", seconds(5), false}, // another editor may be writing it
		{folder + "/notes.backup", seconds(3600), false},
		{folder + "/track.b3d.backup1", seconds(3600), false},
		{folder + "/rock.b3d.AbC123", seconds(3600), false}, // no file the export writes
		{maps + "/tidy.vte-Ab12Cd", seconds(120), true},
		{maps + "/tidy.recovery.vte-Ab12Cd", seconds(120), true},
		{maps + "/tidy.backup", seconds(3600), false}, // a designer's copy looks like the old form
		{maps + "/tidy.AbC123", seconds(3600), false},
	};
	for (const Left& l : left)
		leave(l.path, l.age);
	fs::create_symlink(s.dir / "elsewhere", folder + "/graph.xml.vte-Li12Nk");
	s.dir.write("elsewhere", "not ours to remove");
	// Ages the link's target, so a cleanup that took the time through the link would find it old
	// enough to remove.
	fs::last_write_time(s.dir / "elsewhere", fs::file_time_type::clock::now() - seconds(3600));

	Track track(s.scene(), 10.f, 10.f);
	track.fileName = "tidy";
	// Both have to run, as the leftovers lie in two folders: the export covers tracks/tidy, the
	// save the maps folder.
	EXPECT_TRUE(exportTrack(track).ok);
	EXPECT_TRUE(track.save(maps.c_str()).ok);
	for (const Left& l : left)
		EXPECT_EQ(TempDir::exists(l.path), !l.removed) << l.path;
	// symlink_status() looks at the link itself, where status() would describe the file it points
	// to.
	EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder + "/graph.xml.vte-Li12Nk"))) << "a link is never followed";
	EXPECT_TRUE(TempDir::exists(s.dir / "elsewhere"));
	track.removeSceneNodes();
}
