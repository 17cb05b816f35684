// The texture selector on a folder like a real game's: 700 generated textures of
// mixed kinds and sizes (PNG and JPEG, 64 x 64 up to 2048 x 2048, some in subfolders,
// a few damaged), on the real OpenGL driver. In one run, in this order: the start-up
// (names only), the first and a repeated flip of a full page, a search keystroke, and
// as the baseline the start-up that loads every texture of the folder as a GPU texture.
// The figures include the resident memory after each step.
#include "TextureFiles.h"
#include "../OpenGlWindow.h"
#include "gui/TextureSelector.h"
#include "base/GuiIds.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <unistd.h>
#include <string>
#include <atomic>
#include <thread>
#include <vector>

using namespace irr;

namespace
{
const u32 FolderSize = 700;

double residentMb()
{
	std::ifstream status("/proc/self/status");
	std::string line;
	while (std::getline(status, line))
		if (line.rfind("VmRSS:", 0) == 0)
			return std::atof(line.c_str() + 6) / 1024.0;
	return 0;
}

//! The generated folder and the editor-sized window, made once for the whole run.
struct Bench
{
	Bench()
	{
		folder = (std::filesystem::temp_directory_path() / ("vte-bench-textures-" + std::to_string(getpid())))
					 .string();
		makeFolder();
		device = createOpenGlWindow();
		if (!device)
			return;
		device->getFileSystem()->addFileArchive((folder + "/textures").c_str(), false, false, io::EFAT_FOLDER, "",
			&archive);
	}
	~Bench()
	{
		selector.reset();
		if (device)
			device->drop();
		std::error_code ignored;
		if (!std::getenv("VTE_BENCH_KEEP_FOLDER"))
			std::filesystem::remove_all(folder, ignored);
	}

	//! The files are written by a few threads, each with an engine of its own.
	void makeFolder()
	{
		const auto start = std::chrono::steady_clock::now();
		std::mt19937 random(12345);
		// about the mix of a real game's folder: mostly 256 to 1024, a few of 2048
		const u32 sides[] = {64, 128, 256, 512, 1024, 2048};
		const u32 weights[] = {10, 15, 25, 30, 15, 5};
		std::discrete_distribution<u32> side(std::begin(weights), std::end(weights));
		struct File
		{
			std::string path;
			u32 width, height;
			video::SColor tint;
		};
		std::vector<File> files;
		for (u32 i = 0; i < FolderSize; ++i)
		{
			File f;
			f.width = sides[side(random)];
			f.height = random() % 4 == 0 ? f.width / 2 : f.width;
			const bool png = random() % 5 < 2;
			std::string name = "tex" + std::to_string(1000 + i) + (png ? ".png" : ".jpg");
			if (i % 10 == 3)
				name = "sub" + std::to_string(i % 3) + "/" + name;
			f.path = folder + "/textures/" + name;
			f.tint = video::SColor(255, 60 + random() % 160, 60 + random() % 160, 60 + random() % 160);
			megapixels += f.width * static_cast<double>(f.height) / 1e6;
			files.push_back(f);
		}
		std::atomic<u32> next(0);
		auto work = [&] {
			SIrrlichtCreationParameters p;
			p.DriverType = video::EDT_NULL;
			p.LoggingLevel = ELL_NONE;
			IrrlichtDevice* engine = createDeviceEx(p);
			for (u32 i = next++; i < files.size(); i = next++)
				TextureFiles::write(files[i].path, files[i].width, files[i].height, i, files[i].tint, engine);
			engine->drop();
		};
		std::vector<std::thread> threads;
		for (int t = 0; t < 6; ++t)
			threads.emplace_back(work);
		for (std::thread& t : threads)
			t.join();
		for (u32 i = 0; i < files.size(); ++i)
			if (i % 140 == 7)
				TextureFiles::truncate(files[i].path, TextureFiles::fileSize(files[i].path) / 3);
			else if (i % 140 == 77)
				TextureFiles::damage(files[i].path, 40, 200);
		makeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	}

	TextureSelector::Setup setup()
	{
		TextureSelector::Setup s;
		s.device = device;
		s.screenSize = core::dimension2du(1280, 720);
		s.textures = archive;
		s.render = [this] { frame(); };
		return s;
	}

	void frame()
	{
		video::IVideoDriver* driver = device->getVideoDriver();
		device->run();
		driver->beginScene(true, true, video::SColor(255, 130, 130, 130));
		device->getGUIEnvironment()->drawAll();
		driver->endScene();
	}

	//! Until every thumbnail asked for is on its button, then the frame that shows them.
	//! The editor looks once a frame; a millisecond apart keeps the figure close to
	//! the moment the last thumbnail is done without taking the workers' time.
	void finishPage()
	{
		while (selector->isLoading())
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
			selector->update();
		}
		frame();
	}

	std::string folder;
	double megapixels = 0;
	double makeSeconds = 0;
	IrrlichtDevice* device = nullptr;
	io::IFileArchive* archive = nullptr;
	std::unique_ptr<TextureSelector> selector;
	s32 nextFreshPage = 1;
};

Bench& bench()
{
	static Bench b;
	return b;
}

bool ready(benchmark::State& state)
{
	if (!std::getenv("DISPLAY"))
	{
		state.SkipWithError("needs an X display (scripts/bench.sh starts one)");
		return false;
	}
	if (!bench().device)
	{
		state.SkipWithError("no OpenGL device");
		return false;
	}
	return true;
}

void SelectorStartup(benchmark::State& state)
{
	if (!ready(state))
		return;
	Bench& b = bench();
	for (auto _ : state)
	{
		state.PauseTiming();
		if (b.selector)
		{
			b.selector->getWindow()->remove();
			b.selector.reset();
		}
		state.ResumeTiming();
		b.selector = std::make_unique<TextureSelector>(b.setup());
	}
	state.counters["textures"] = static_cast<double>(b.selector->getNames().size());
	state.counters["folder_megapixels"] = b.megapixels;
	state.counters["folder_made_s"] = b.makeSeconds;
	state.counters["resident_MB"] = residentMb();
}
BENCHMARK(SelectorStartup)->Unit(benchmark::kMillisecond)->Iterations(5);

//! Each iteration flips to a page never shown before and waits for all its thumbnails.
void FirstPageFlip(benchmark::State& state)
{
	if (!ready(state))
		return;
	Bench& b = bench();
	b.selector->open();
	b.finishPage();
	double returnMs = 0;
	for (auto _ : state)
	{
		const auto start = std::chrono::steady_clock::now();
		b.selector->buttonClicked(GuiId::TexturesNext);
		returnMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
		b.finishPage();
	}
	b.nextFreshPage = b.selector->getPage() + 1;
	state.counters["click_returns_ms"] = returnMs / static_cast<double>(state.iterations());
	state.counters["page_size"] = b.selector->getPageSize();
	state.counters["resident_MB"] = residentMb();
}
BENCHMARK(FirstPageFlip)->Unit(benchmark::kMillisecond)->Iterations(12);

//! Back and forth between two pages already shown.
void RepeatedPageFlip(benchmark::State& state)
{
	if (!ready(state))
		return;
	Bench& b = bench();
	bool back = true;
	for (auto _ : state)
	{
		b.selector->buttonClicked(back ? GuiId::TexturesPrevious : GuiId::TexturesNext);
		b.finishPage();
		back = !back;
	}
}
BENCHMARK(RepeatedPageFlip)->Unit(benchmark::kMillisecond)->MinTime(1.0);

//! One more character in the search box: the editor's frame is free again when
//! `searchChanged` returns; the thumbnails of the new matches follow. A text whose
//! matches have been shown costs only the filtering.
void SearchKeystroke(benchmark::State& state)
{
	if (!ready(state))
		return;
	Bench& b = bench();
	// the first six find pages no flip has shown; then the same again, all made
	const wchar_t* const texts[] = {L"tex14", L"tex147", L"tex15", L"tex158", L"tex16", L"tex169"};
	u32 i = 0;
	double completeMs = 0;
	s64 fresh = 0;
	for (auto _ : state)
	{
		b.selector->getSearchBox()->setText(texts[i++ % 6]);
		b.selector->searchChanged();
		state.PauseTiming();
		const auto start = std::chrono::steady_clock::now();
		const bool loading = b.selector->isLoading();
		b.finishPage();
		if (loading)
		{
			completeMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
			++fresh;
		}
		state.ResumeTiming();
	}
	state.counters["fresh_pages"] = static_cast<double>(fresh);
	state.counters["fresh_page_complete_ms"] = fresh ? completeMs / static_cast<double>(fresh) : 0;
	b.selector->getSearchBox()->setText(L"");
	b.selector->searchChanged();
	b.finishPage();
}
BENCHMARK(SearchKeystroke)->Unit(benchmark::kMillisecond)->Iterations(12);

//! The baseline: every texture of the folder loaded as a GPU texture at start-up.
void LoadEveryTexture(benchmark::State& state)
{
	if (!ready(state))
		return;
	Bench& b = bench();
	video::IVideoDriver* driver = b.device->getVideoDriver();
	const double before = residentMb();
	u32 loaded = 0;
	for (auto _ : state)
	{
		const io::IFileList* files = b.archive->getFileList();
		for (u32 m = 0; m < files->getFileCount(); ++m)
			if (!files->isDirectory(m) && TextureCatalog::isTextureName(files->getFullFileName(m)))
				loaded += driver->getTexture(files->getFullFileName(m)) ? 1 : 0;
	}
	state.counters["textures"] = loaded;
	state.counters["resident_MB"] = residentMb();
	state.counters["resident_growth_MB"] = residentMb() - before;
}
BENCHMARK(LoadEveryTexture)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
