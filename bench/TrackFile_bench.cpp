// Saving, loading and exporting the sample track, each beside the raw transfer of
// the same number of bytes; the export also beside encoding the splat map alone.
// Goal: save and load within 2 x of the raw transfer; the export spent mostly on
// the splat map's encoding.
#include "terrain/Terrain.h"
#include "track/Track.h"
#include "base/ObjectIds.h"

#include "NullDevice.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>
#include <physfs.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace irr;
namespace fs = std::filesystem;

namespace
{
const std::string Data = VTE_DEMO_DATA;
const std::string Sample = Data + "/editor/maps/vandrel_valley";

//! A null device with the folders the editor mounts.
struct EditorDevice : NullDevice
{
	EditorDevice()
	{
		for (const std::string& folder : {Data + "/textures", Data + "/editor/xml", Data, Data + "/editor"})
			mount(folder);
	}
};

//! The sample track loaded into a null device's scene, and a scratch data folder.
struct Fixture
{
	Fixture()
	{
		PHYSFS_init(nullptr);
		TrackReport report;
		track.reset(new Track(scene, Sample.c_str(), report));
		scratch = fs::temp_directory_path() / ("vte-bench-track-" + std::to_string(getpid()));
		fs::create_directories(scratch / "editor/maps");
		fs::create_directories(scratch / "tracks");
		fs::copy(Data + "/editor/obj", scratch / "editor/obj", fs::copy_options::recursive);
	}
	~Fixture() { fs::remove_all(scratch); }

	std::string maps() const { return (scratch / "editor/maps").string(); }
	std::string tracks() const { return (scratch / "tracks/").string(); }

	EditorDevice engine; // first: the track goes before it
	scene::ISceneManager* scene = engine.scene();
	std::unique_ptr<Track> track;
	fs::path scratch;
};

Fixture& fixture()
{
	static Fixture f;
	return f;
}

std::string readWhole(const std::string& path)
{
	std::string bytes(fs::file_size(path), '\0');
	std::FILE* f = std::fopen(path.c_str(), "rb");
	const size_t got = f ? std::fread(&bytes[0], 1, bytes.size(), f) : 0;
	if (f)
		std::fclose(f);
	bytes.resize(got);
	return bytes;
}

//! Writes the bytes to a new file, synced like every file the editor writes.
void writeWhole(const std::string& path, const std::string& bytes)
{
	std::FILE* f = std::fopen(path.c_str(), "wb");
	std::fwrite(bytes.data(), 1, bytes.size(), f);
	std::fflush(f);
	fsync(fileno(f));
	std::fclose(f);
}

size_t folderBytes(const fs::path& folder)
{
	size_t n = 0;
	for (const auto& entry : fs::directory_iterator(folder))
		n += entry.file_size();
	return n;
}

void BM_TrackSave(benchmark::State& state)
{
	Fixture& f = fixture();
	for (auto _ : state)
		benchmark::DoNotOptimize(f.track->save(f.maps().c_str()).ok);
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(Sample)));
}
BENCHMARK(BM_TrackSave)->Unit(benchmark::kMillisecond);

void BM_TrackSaveRawWrite(benchmark::State& state)
{
	Fixture& f = fixture();
	const std::string bytes = readWhole(Sample);
	for (auto _ : state)
		writeWhole(f.maps() + "/raw", bytes);
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_TrackSaveRawWrite)->Unit(benchmark::kMillisecond);

void BM_TrackLoad(benchmark::State& state)
{
	// a scene of its own: the loaded objects take the IDs from 8193 again
	static const EditorDevice engine;
	scene::ISceneManager* scene = engine.scene();
	for (auto _ : state)
	{
		TrackReport report;
		Track track(scene, Sample.c_str(), report);
		state.PauseTiming();
		track.removeSceneNodes();
		resetObjectIds();
		state.ResumeTiming();
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(Sample)));
}
BENCHMARK(BM_TrackLoad)->Unit(benchmark::kMillisecond);

void BM_TrackLoadRawRead(benchmark::State& state)
{
	for (auto _ : state)
		benchmark::DoNotOptimize(readWhole(Sample).size());
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(Sample)));
}
BENCHMARK(BM_TrackLoadRawRead)->Unit(benchmark::kMillisecond);

void BM_TrackExport(benchmark::State& state)
{
	Fixture& f = fixture();
	for (auto _ : state)
		benchmark::DoNotOptimize(f.track->exportTrack(f.tracks().c_str(), f.maps().c_str()).ok);
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * folderBytes(f.scratch / "tracks/vandrel_valley")));
}
BENCHMARK(BM_TrackExport)->Unit(benchmark::kMillisecond);

void BM_TrackExportRawWrite(benchmark::State& state)
{
	Fixture& f = fixture();
	const fs::path folder = Data + "/tracks/vandrel_valley";
	std::vector<std::pair<std::string, std::string>> files;
	for (const auto& entry : fs::directory_iterator(folder))
		files.emplace_back(entry.path().filename().string(), readWhole(entry.path().string()));
	fs::create_directories(f.scratch / "raw");
	size_t total = 0;
	for (auto _ : state)
		for (const auto& file : files)
		{
			writeWhole((f.scratch / "raw" / file.first).string(), file.second);
			total += file.second.size();
		}
	state.SetBytesProcessed(static_cast<int64_t>(total));
}
BENCHMARK(BM_TrackExportRawWrite)->Unit(benchmark::kMillisecond);

void BM_TrackExportSplatOnly(benchmark::State& state)
{
	Fixture& f = fixture();
	const std::string path = (f.scratch / "splatt.png").string();
	for (auto _ : state)
		benchmark::DoNotOptimize(f.track->getTerrain()->writeSplatImage(path.c_str()));
}
BENCHMARK(BM_TrackExportSplatOnly)->Unit(benchmark::kMillisecond);
} // namespace
