#include "terrain/PaintImage.h"

#include "base/PngImage.h"
#include "terrain/ImageResampler.h"
#include "terrain/ReplaceSplatCmd.h"
#include "terrain/Terrain.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

using namespace irr;

namespace
{
//! The terrain keeps blue, green, red, alpha; the picture red, green, blue, alpha.
void swapRedBlue(u8* pixels, std::size_t count)
{
	for (std::size_t i = 0; i < count; ++i, pixels += 4)
		std::swap(pixels[0], pixels[2]);
}
} // namespace

bool PaintImage::exportPaint(Terrain& terrain, PngImage& out, std::string& error)
{
	const u8* pixels = terrain.lockSplat(true);
	if (!pixels)
	{
		error = "the splat map can't be read";
		return false;
	}
	out = PngImage::makeRgba8(Terrain::SplatWidth, Terrain::SplatHeight);
	std::memcpy(out.rgba.data(), pixels, Terrain::SplatBytes);
	terrain.unlockSplat();
	swapRedBlue(out.rgba.data(), static_cast<std::size_t>(Terrain::SplatWidth) * Terrain::SplatHeight);
	return true;
}

ReplaceSplatCmd* PaintImage::importPaint(Terrain& terrain, const PngImage& image, std::string& error)
{
	error.clear();
	if (image.form != PngImage::Form::Rgba8 || image.width == 0 || image.height == 0)
	{
		error = "it holds no colour picture";
		return nullptr;
	}
	std::vector<u8> bytes(Terrain::SplatBytes);
	ImageResampler::rgba(image, Terrain::SplatWidth, Terrain::SplatHeight, bytes.data());
	swapRedBlue(bytes.data(), static_cast<std::size_t>(Terrain::SplatWidth) * Terrain::SplatHeight);
	const u8* current = terrain.lockSplat(true);
	if (!current)
	{
		error = "the splat map can't be written";
		return nullptr;
	}
	const bool same = std::memcmp(current, bytes.data(), Terrain::SplatBytes) == 0;
	terrain.unlockSplat();
	if (same)
		return nullptr;
	std::unique_ptr<ReplaceSplatCmd> cmd(new ReplaceSplatCmd(&terrain, std::move(bytes)));
	if (!cmd->swap())
	{
		error = "the splat map can't be written";
		return nullptr;
	}
	return cmd.release();
}
