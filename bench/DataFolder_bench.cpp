// Mounting the data folder as the editor does at start-up: the textures and the
// object library listed whole, the data folder and its editor folder by their own
// files. On the demo data as it is, with a link loop (textures/loop -> ..), and with
// a link to a large tree elsewhere (textures/doc, 6,000 files in 300 folders, the
// size of a system's documentation folder).
// Goal: the loop costs nothing against the demo data as it is; the large tree costs
// its listing only, well under a tenth of a second.
#include "base/FolderArchive.h"

#include "NullDevice.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace irr;
namespace fs = std::filesystem;

namespace
{
enum Variant
{
	AsItIs,
	WithLoop,
	WithLargeTree
};

struct DataFolder
{
	explicit DataFolder(Variant variant)
	{
		root = fs::temp_directory_path() / ("vte-bench-data-" + std::to_string(getpid()) + "-" + std::to_string(variant));
		fs::remove_all(root);
		fs::create_directories(root);
		fs::copy(VTE_DEMO_DATA, root / "data", fs::copy_options::recursive);
		if (variant == WithLoop)
			fs::create_symlink("..", root / "data/textures/loop");
		if (variant == WithLargeTree)
		{
			for (int folder = 0; folder < 300; ++folder)
			{
				const fs::path dir = root / "doc" / ("package" + std::to_string(folder));
				fs::create_directories(dir);
				for (int file = 0; file < 20; ++file)
					std::ofstream(dir / ("file" + std::to_string(file) + ".txt")) << "text";
			}
			fs::create_symlink(root / "doc", root / "data/textures/doc");
		}
	}
	~DataFolder() { fs::remove_all(root); }
	fs::path root;
};

void BM_MountDataFolder(benchmark::State& state)
{
	const DataFolder data(static_cast<Variant>(state.range(0)));
	const NullDevice engine;
	io::IFileSystem* files = engine.files();
	const std::string dir = (data.root / "data/").string();
	const FolderArchive::Warn quiet = [](const std::string&) {};
	u32 listed = 0;
	for (auto _ : state)
	{
		FolderArchive* mounts[] = {
			FolderArchive::mount(files, (dir + "textures").c_str(), FolderArchive::Reach::Tree, quiet),
			FolderArchive::mount(files, (dir + "editor/xml").c_str(), FolderArchive::Reach::Tree, quiet),
			FolderArchive::mount(files, dir.c_str(), FolderArchive::Reach::OwnFiles, quiet),
			FolderArchive::mount(files, (dir + "editor").c_str(), FolderArchive::Reach::OwnFiles, quiet),
		};
		listed = 0;
		for (FolderArchive* archive : mounts)
		{
			listed += archive->getFileCount();
			archive->drop();
		}
		benchmark::DoNotOptimize(listed);
	}
	state.counters["files_listed"] = listed;
}
BENCHMARK(BM_MountDataFolder)->Arg(AsItIs)->Arg(WithLoop)->Arg(WithLargeTree)->Unit(benchmark::kMillisecond);
} // namespace
