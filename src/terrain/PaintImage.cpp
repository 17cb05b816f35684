/*
 * Moves the splat map out to an RGBA picture and back in as an undoable command. Both ways pass
 * through copyFlipped, which converts row order and channel order together. Import prepares the
 * complete new map in memory first, compares it with the present one, and only then lets the
 * command swap it in, so a failure leaves the terrain's map as it was.
 */
#include "terrain/PaintImage.h"

#include "images/PngImage.h"
#include "terrain/ImageResampler.h"
#include "terrain/ReplaceSplatCmd.h"
#include "terrain/Terrain.h"

#include <cstring>
#include <memory>
#include <vector>

using namespace irr;

namespace
{
const std::size_t RowBytes = static_cast<std::size_t>(Terrain::SplatWidth) * 4;

//! Between the terrain's map and a picture of its size: the rows in the other
//! order, and blue, green, red, alpha (the terrain's) to red, green, blue, alpha
//! (the picture's) or back.
void copyFlipped(const u8* from, u8* to)
{
	for (u32 row = 0; row < Terrain::SplatHeight; ++row)
	{
		const u8* in = from + (Terrain::SplatHeight - 1 - row) * RowBytes;
		u8* out = to + row * RowBytes;
		for (std::size_t i = 0; i < RowBytes; i += 4)
		{
			// Exchanging the first and third bytes undoes itself, as the row flip does, so one
			// function serves both directions. The two buffers must not overlap, or rows would be
			// overwritten before they are read.
			out[i] = in[i + 2];
			out[i + 1] = in[i + 1];
			out[i + 2] = in[i];
			out[i + 3] = in[i + 3];
		}
	}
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
	copyFlipped(pixels, out.rgba.data());
	terrain.unlockSplat();
	return true;
}

std::unique_ptr<ReplaceSplatCmd> PaintImage::importPaint(Terrain& terrain, const PngImage& image, std::string& error)
{
	// Cleared first because a null result with an empty error means that nothing needed changing.
	error.clear();
	if (image.form != PngImage::Form::Rgba8 || image.width == 0 || image.height == 0)
	{
		error = "it holds no colour picture";
		return nullptr;
	}
	// Two buffers: the resampled picture in its own layout, then the same pixels in the terrain's.
	std::vector<u8> stretched(Terrain::SplatBytes), bytes(Terrain::SplatBytes);
	ImageResampler::rgba(image, Terrain::SplatWidth, Terrain::SplatHeight, stretched.data());
	copyFlipped(stretched.data(), bytes.data());
	const u8* current = terrain.lockSplat(true);
	if (!current)
	{
		error = "the splat map can't be written";
		return nullptr;
	}
	const bool same = std::memcmp(current, bytes.data(), Terrain::SplatBytes) == 0;
	// The lock taken for comparing is released before swap takes its own.
	terrain.unlockSplat();
	if (same)
		return nullptr;
	// The command starts with the new bytes; after swap it holds the old map, ready for undo.
	auto cmd = std::make_unique<ReplaceSplatCmd>(&terrain, std::move(bytes));
	if (!cmd->swap())
	{
		error = "the splat map can't be written";
		return nullptr;
	}
	return cmd;
}
