// The object library: reading 1,000 object files at start-up, filtering them by a
// search text, a keystroke in the search box and a page flip of 32 thumbnails,
// each beside reading the bytes of the files involved.
// Goal: a keystroke and a page flip within one frame (16 ms).
#include "gui/ObjectsPanel.h"
#include "gui/ObjectLibrary.h"

#include "OpenGlWindow.h"
#include "NullDevice.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace irr;
namespace fs = std::filesystem;

namespace
{
const int ObjectCount = 1000;
const char* const Words[] = {"tree", "rock", "fence", "house", "barrel", "tyre", "sign", "flag", "tent", "lamp"};
const char* const Categories[] = {"Buildings", "Nature", "Road side", "Signs", "Props", ""};

//! 1,000 object files, each with its own 50 x 50 thumbnail, in a scratch folder.
struct Fixture
{
	Fixture() : engine(core::dimension2du(1280, 720))
	{
		root = fs::temp_directory_path() / ("vte-bench-library-" + std::to_string(getpid()));
		fs::create_directories(root / "xml");
		fs::create_directories(root / "img");
		video::IVideoDriver* driver = device->getVideoDriver();
		video::IImage* image = driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(50, 50));
		for (int i = 0; i < ObjectCount; ++i)
		{
			const std::string id = std::to_string(i);
			const std::string word = Words[i % 10];
			const std::string file = (root / "xml" / ("object" + id + ".xml")).string();
			std::FILE* f = std::fopen(file.c_str(), "wb");
			std::fprintf(f,
				"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<%s name=\"%s %d\" category=\"%s\">\n"
				"  <img path=\"object%d.png\"/>\n  <model path=\"%s/%s%d.b3d\"/>\n"
				"  <tag name=\"%s\"/>\n  <tag name=\"%s\"/>\n  <tag name=\"green\"/>\n</%s>\n",
				i % 2 ? "object" : "library", word.c_str(), i, Categories[i % 6], i, word.c_str(), word.c_str(), i,
				Words[(i + 3) % 10], Words[(i + 7) % 10], i % 2 ? "object" : "library");
			std::fclose(f);
			xmlFiles.push_back(file);
			image->fill(video::SColor(255, i % 256, (i * 7) % 256, (i * 13) % 256));
			const std::string picture = (root / "img" / ("object" + id + ".png")).string();
			driver->writeImageToFile(image, picture.c_str());
			pictures.push_back(picture);
		}
		image->drop();
		device->getFileSystem()->addFileArchive((root / "xml").c_str(), false, false, io::EFAT_FOLDER, "",
			&archive);
	}
	~Fixture() { fs::remove_all(root); }

	//! The objects panel on the files, in a 1280 x 720 editor window.
	std::unique_ptr<ObjectsPanel> panel() { return panelOn(device, archive); }

	std::unique_ptr<ObjectsPanel> panelOn(IrrlichtDevice* on, io::IFileArchive* files) const
	{
		gui::IGUIEnvironment* gui = on->getGUIEnvironment();
		gui::IGUIWindow* window = gui->addWindow(core::recti(0, 0, 250, 670), false, L"Objects");
		return std::unique_ptr<ObjectsPanel>(new ObjectsPanel(window, gui, "no-icons/", (root / "img/").c_str(), files, 720));
	}

	NullDevice engine; // first: everything made from it goes before it
	IrrlichtDevice* device = engine.device();
	io::IFileArchive* archive = nullptr;
	fs::path root;
	std::vector<std::string> xmlFiles;
	std::vector<std::string> pictures;
};

Fixture& fixture()
{
	static Fixture f;
	return f;
}

//! The same files in an OpenGL window, where each page's sheet is uploaded to the GPU.
struct GlWindow
{
	GlWindow()
	{
		if (!std::getenv("DISPLAY"))
			return;
		device = createOpenGlWindow();
		if (device)
			device->getFileSystem()->addFileArchive((fixture().root / "xml").c_str(), false, false,
				io::EFAT_FOLDER, "", &archive);
	}
	~GlWindow()
	{
		if (device)
			device->drop();
	}
	std::unique_ptr<ObjectsPanel> panel() { return fixture().panelOn(device, archive); }

	IrrlichtDevice* device = nullptr;
	io::IFileArchive* archive = nullptr;
};

GlWindow* glWindow(benchmark::State& state)
{
	static GlWindow window;
	if (!window.device)
	{
		state.SkipWithError("the OpenGL variant needs an X display in $DISPLAY");
		return nullptr;
	}
	return &window;
}

std::size_t readBytes(const std::vector<std::string>& files, std::size_t first, std::size_t count)
{
	static std::vector<char> buffer(1 << 16);
	std::size_t total = 0;
	for (std::size_t i = first; i < first + count; ++i)
	{
		std::FILE* f = std::fopen(files[i % files.size()].c_str(), "rb");
		std::size_t n;
		while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0)
			total += n;
		std::fclose(f);
	}
	return total;
}

void ReadLibraryFilesBytes(benchmark::State& state)
{
	Fixture& f = fixture();
	for (auto _ : state)
		benchmark::DoNotOptimize(readBytes(f.xmlFiles, 0, f.xmlFiles.size()));
}
BENCHMARK(ReadLibraryFilesBytes)->Unit(benchmark::kMillisecond);

void BuildLibrary(benchmark::State& state)
{
	Fixture& f = fixture();
	for (auto _ : state)
	{
		ObjectLibrary library(L"env", 32, f.archive);
		benchmark::DoNotOptimize(library.size());
	}
	state.counters["objects"] = static_cast<double>(ObjectLibrary(L"env", 32, f.archive).size());
}
BENCHMARK(BuildLibrary)->Unit(benchmark::kMillisecond);

void FilterBySearchText(benchmark::State& state)
{
	ObjectLibrary library(L"env", 32, fixture().archive);
	const wchar_t* const texts[] = {L"t", L"tr", L"tre", L"tree", L"g", L"gr", L"Nature", L""};
	std::size_t i = 0, found = 0;
	for (auto _ : state)
	{
		library.filter(texts[i++ % 8], L"All");
		found += library.getResults().size();
	}
	benchmark::DoNotOptimize(found);
}
BENCHMARK(FilterBySearchText)->Unit(benchmark::kMicrosecond);

//! What the editor does for one letter typed into the search box: back to the first
//! page, filter, show up to 32 thumbnails.
void SearchKeystroke(benchmark::State& state)
{
	std::unique_ptr<ObjectsPanel> panel = fixture().panel();
	const wchar_t* const texts[] = {L"t", L"tr", L"tre", L"tree", L"tre", L"tr", L"t", L""};
	std::size_t i = 0;
	for (auto _ : state)
	{
		panel->getSearchBox()->setText(texts[i++ % 8]);
		panel->filterChanged();
	}
}
BENCHMARK(SearchKeystroke)->Unit(benchmark::kMicrosecond);

//! Forth and back between two pages whose thumbnails were shown before.
void PageFlip(benchmark::State& state)
{
	std::unique_ptr<ObjectsPanel> panel = fixture().panel();
	panel->changePage(1);
	panel->changePage(-1);
	int direction = 1;
	for (auto _ : state)
	{
		panel->changePage(direction);
		direction = -direction;
	}
}
BENCHMARK(PageFlip)->Unit(benchmark::kMicrosecond);

//! A page never shown before: its 32 thumbnails are read from disk. The engine's
//! texture count stays the same however many pages were shown.
void PageFlipToUnseenPage(benchmark::State& state)
{
	Fixture& f = fixture();
	std::unique_ptr<ObjectsPanel> panel = f.panel();
	for (auto _ : state)
	{
		if (panel->getPage() + 1 >= panel->getLibrary().getPageCount())
		{
			state.PauseTiming();
			panel->getWindow()->remove();
			panel = f.panel();
			state.ResumeTiming();
		}
		panel->changePage(1);
	}
	state.counters["textures"] = f.device->getVideoDriver()->getTextureCount();
}
BENCHMARK(PageFlipToUnseenPage)->Unit(benchmark::kMillisecond);

void PageFlipOnOpenGl(benchmark::State& state)
{
	GlWindow* gl = glWindow(state);
	if (!gl)
		return;
	std::unique_ptr<ObjectsPanel> panel = gl->panel();
	panel->changePage(1);
	panel->changePage(-1);
	int direction = 1;
	for (auto _ : state)
	{
		panel->changePage(direction);
		direction = -direction;
	}
	panel->getWindow()->remove();
}
BENCHMARK(PageFlipOnOpenGl)->Unit(benchmark::kMicrosecond);

void PageFlipToUnseenPageOnOpenGl(benchmark::State& state)
{
	GlWindow* gl = glWindow(state);
	if (!gl)
		return;
	std::unique_ptr<ObjectsPanel> panel = gl->panel();
	for (auto _ : state)
	{
		if (panel->getPage() + 1 >= panel->getLibrary().getPageCount())
		{
			state.PauseTiming();
			panel->getWindow()->remove();
			panel = gl->panel();
			state.ResumeTiming();
		}
		panel->changePage(1);
	}
	panel->getWindow()->remove();
}
BENCHMARK(PageFlipToUnseenPageOnOpenGl)->Unit(benchmark::kMillisecond);

void SearchKeystrokeOnOpenGl(benchmark::State& state)
{
	GlWindow* gl = glWindow(state);
	if (!gl)
		return;
	std::unique_ptr<ObjectsPanel> panel = gl->panel();
	const wchar_t* const texts[] = {L"t", L"tr", L"tre", L"tree", L"tre", L"tr", L"t", L""};
	std::size_t i = 0;
	for (auto _ : state)
	{
		panel->getSearchBox()->setText(texts[i++ % 8]);
		panel->filterChanged();
	}
	panel->getWindow()->remove();
}
BENCHMARK(SearchKeystrokeOnOpenGl)->Unit(benchmark::kMicrosecond);

//! The bytes of one page's 32 thumbnails.
void ReadPageOfThumbnailsBytes(benchmark::State& state)
{
	Fixture& f = fixture();
	std::size_t first = 0;
	for (auto _ : state)
	{
		benchmark::DoNotOptimize(readBytes(f.pictures, first, 32));
		first += 32;
	}
}
BENCHMARK(ReadPageOfThumbnailsBytes)->Unit(benchmark::kMillisecond);
} // namespace
