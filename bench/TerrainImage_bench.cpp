// The extra panel's terrain pictures on the largest terrain a track file holds,
// 400 x 400 vertices: heights to a 16-bit grey PNG file and back, the 1024 x 1024
// splat map to an RGBA PNG file and back, each with its file on disk (the null
// driver keeps the splat data in an image, so no texture upload is timed).
#include "images/PngImage.h"
#include "terrain/HeightImage.h"
#include "terrain/HeightSetCmd.h"
#include "terrain/PaintImage.h"
#include "terrain/ReplaceSplatCmd.h"
#include "terrain/Terrain.h"

#include "NullDevice.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace irr;

namespace
{
struct Scene
{
	Scene()
	{
		scene::ISceneManager* smgr = engine.scene();
		terrain = new Terrain(smgr->getRootSceneNode(), smgr, 1, 350.f, 350.f, 400, 400);
		terrain->drop();
		for (u32 z = 1; z + 1 < 400; ++z)
			for (u32 x = 1; x + 1 < 400; ++x)
				terrain->vertex(x, z).Pos.Y = 4.f * std::sin(x * 0.05f) * std::cos(z * 0.07f) + 0.01f * x;
		u8* pixels = terrain->lockSplat(false);
		for (u32 i = 0; i < Terrain::SplatBytes; ++i)
			pixels[i] = static_cast<u8>((i / 4096) ^ (i % 4096) / 16);
		terrain->unlockSplat();
		char pattern[] = "/tmp/vte-bench-XXXXXX";
		folder = mkdtemp(pattern) ? pattern : "/tmp";
	}
	~Scene()
	{
		std::error_code ignored;
		if (folder != "/tmp")
			std::filesystem::remove_all(folder, ignored);
	}

	NullDevice engine; // first: everything made from it goes before it
	Terrain* terrain = nullptr;
	std::string folder;
};

void BM_ExportHeights400(benchmark::State& state)
{
	Scene scene;
	std::string error;
	for (auto _ : state)
	{
		HeightImage::Range range;
		const PngImage image = HeightImage::exportHeights(*scene.terrain, range);
		if (!image.writeFile(scene.folder + "/heights.png", error))
			state.SkipWithError(error.c_str());
	}
}
BENCHMARK(BM_ExportHeights400)->Unit(benchmark::kMillisecond);

void BM_ImportHeights400(benchmark::State& state)
{
	Scene scene;
	std::string error;
	HeightImage::Range range;
	HeightImage::exportHeights(*scene.terrain, range).writeFile(scene.folder + "/heights.png", error);
	bool upsideDown = false;
	for (auto _ : state)
	{
		PngImage image;
		if (!PngImage::readFile(scene.folder + "/heights.png", PngImage::Form::Grey16, image, error))
			state.SkipWithError(error.c_str());
		// black and white change places each time, so that every import changes every height
		upsideDown = !upsideDown;
		std::unique_ptr<HeightSetCmd> cmd(HeightImage::importHeights(*scene.terrain, image,
			upsideDown ? range.white : range.black, upsideDown ? range.black : range.white));
		benchmark::DoNotOptimize(cmd.get());
	}
}
BENCHMARK(BM_ImportHeights400)->Unit(benchmark::kMillisecond);

void BM_ExportPaint(benchmark::State& state)
{
	Scene scene;
	std::string error;
	for (auto _ : state)
	{
		PngImage image;
		if (!PaintImage::exportPaint(*scene.terrain, image, error) || !image.writeFile(scene.folder + "/paint.png", error))
			state.SkipWithError(error.c_str());
	}
}
BENCHMARK(BM_ExportPaint)->Unit(benchmark::kMillisecond);

//! Two paint pictures of the map's own size, each the other's negative, so that
//! every import changes every pixel; returns their byte count.
std::size_t writeTwoPaintPictures(Scene& scene)
{
	std::string error;
	PngImage first;
	PaintImage::exportPaint(*scene.terrain, first, error);
	first.writeFile(scene.folder + "/first.png", error);
	for (std::size_t i = 0; i < first.rgba.size(); ++i)
		first.rgba[i] = static_cast<u8>(255 - first.rgba[i]);
	first.writeFile(scene.folder + "/second.png", error);
	return first.rgba.size();
}

void BM_ImportPaint(benchmark::State& state)
{
	Scene scene;
	std::string error;
	writeTwoPaintPictures(scene);
	bool second = false;
	for (auto _ : state)
	{
		second = !second;
		PngImage image;
		if (!PngImage::readFile(scene.folder + (second ? "/second.png" : "/first.png"), PngImage::Form::Rgba8, image, error))
			state.SkipWithError(error.c_str());
		std::unique_ptr<ReplaceSplatCmd> cmd(PaintImage::importPaint(*scene.terrain, image, error));
		benchmark::DoNotOptimize(cmd.get());
	}
}
BENCHMARK(BM_ImportPaint)->Unit(benchmark::kMillisecond);

//! The floor of an import of paint: libpng reading the same two files into RGBA,
//! nothing checked, nothing kept.
void BM_ImportPaintPlainRead(benchmark::State& state)
{
	Scene scene;
	std::vector<u8> pixels(writeTwoPaintPictures(scene));
	bool second = false;
	for (auto _ : state)
	{
		second = !second;
		png_image image{};
		image.version = PNG_IMAGE_VERSION;
		const std::string path = scene.folder + (second ? "/second.png" : "/first.png");
		if (!png_image_begin_read_from_file(&image, path.c_str()))
			state.SkipWithError("libpng could not read the file");
		image.format = PNG_FORMAT_RGBA;
		png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
		benchmark::DoNotOptimize(pixels.data());
	}
}
BENCHMARK(BM_ImportPaintPlainRead)->Unit(benchmark::kMillisecond);
} // namespace
