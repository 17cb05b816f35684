// Reading the settings happens at every start and every welcome screen.
#include "editor/ConfigFile.h"
#include "editor/RecentFiles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace
{
std::string writeTemp(const std::string& name, const std::string& text)
{
	const std::string path = "/tmp/vte-bench-" + name;
	std::FILE* f = std::fopen(path.c_str(), "wb");
	std::fwrite(text.data(), 1, text.size(), f);
	std::fclose(f);
	return path;
}

void ReadConfig(benchmark::State& state)
{
	// Written once before the loop, so the timing covers only constructing a ConfigFile and
	// reading into it.
	const std::string path = writeTemp("config.xml", ConfigFile::format("/home/me/vandrel/data/",
		"/usr/games/vandrel", true, 1280, 720));
	for (auto _ : state)
	{
		ConfigFile config;
		benchmark::DoNotOptimize(config.read(path));
	}
	std::remove(path.c_str());
}
BENCHMARK(ReadConfig);

void AddRecent(benchmark::State& state)
{
	const std::string path = "/tmp/vte-bench-recent.xml";
	// Clears a file that an interrupted run may have left, before RecentFiles is given the path.
	std::remove(path.c_str());
	RecentFiles recent(path);
	int n = 0;
	// The names cycle from track0 to track6: the eighth add (n = 7) is track0 again, so from there
	// on each add repeats an earlier name.
	for (auto _ : state)
		recent.add("track" + std::to_string(n++ % 7) + ".vdl");
	std::remove(path.c_str());
}
BENCHMARK(AddRecent);
} // namespace
