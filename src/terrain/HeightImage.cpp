/*
 * Turns terrain heights into a 16-bit grey picture and back, flipping the rows both ways. Export
 * finds the extremes, reports them as the range and scales every height between them. Import
 * samples the picture at each inner vertex and lays the result linearly between the two given
 * heights, with a command noting the old ones.
 */
#include "terrain/HeightImage.h"

#include "images/PngImage.h"
#include "terrain/HeightSetCmd.h"
#include "terrain/ImageResampler.h"
#include "terrain/Terrain.h"

#include <cmath>
#include <memory>

using namespace irr;

PngImage HeightImage::exportHeights(const Terrain& terrain, Range& range)
{
	const u32 nx = terrain.getNX(), nz = terrain.getNZ();
	PngImage image = PngImage::makeGrey16(nx, nz);
	if (nx == 0 || nz == 0)
		return image;
	f32 lowest = terrain.vertex(0, 0).Pos.Y, highest = lowest;
	for (u32 z = 0; z < nz; ++z)
		for (u32 x = 0; x < nx; ++x)
		{
			lowest = core::min_(lowest, terrain.vertex(x, z).Pos.Y);
			highest = core::max_(highest, terrain.vertex(x, z).Pos.Y);
		}
	range.black = lowest;
	range.white = highest;
	// Flat ground has no span to divide by, so it leaves before the scaling.
	const f64 span = static_cast<f64>(highest) - lowest;
	if (span <= 0.)
		return image;
	for (u32 z = 0; z < nz; ++z)
		for (u32 x = 0; x < nx; ++x)
		{
			// With heights from -2 to 6, a vertex at 0 has share 0.25 and is stored as 16384
			// (16383.75 rounded).
			const f64 share = (terrain.vertex(x, z).Pos.Y - static_cast<f64>(lowest)) / span;
			image.grey[static_cast<std::size_t>(nz - 1 - z) * nx + x] =
				static_cast<u16>(std::lround(core::clamp(share, 0., 1.) * 65535.));
		}
	return image;
}

std::unique_ptr<HeightSetCmd> HeightImage::importHeights(Terrain& terrain, const PngImage& image, f32 black, f32 white)
{
	const u32 nx = terrain.getNX(), nz = terrain.getNZ();
	// With fewer than three vertices on a side, every vertex lies on the outer ring and there is
	// nothing to set.
	if (image.form != PngImage::Form::Grey16 || image.width == 0 || image.height == 0 || nx < 3 || nz < 3
		|| !std::isfinite(black) || !std::isfinite(white))
		return nullptr;
	auto cmd = std::make_unique<HeightSetCmd>(&terrain);
	// White may lie below black: the span is then negative and the relief comes in inverted.
	const f64 span = static_cast<f64>(white) - black;
	for (u32 z = 1; z + 1 < nz; ++z)
		for (u32 x = 1; x + 1 < nx; ++x)
		{
			// Has to come before the write below, as the command remembers the height it finds
			// now.
			cmd->beforeChange(static_cast<s32>(x), static_cast<s32>(z));
			const f64 share = ImageResampler::grey(image, x, nz - 1 - z, nx, nz);
			terrain.vertex(x, z).Pos.Y = static_cast<f32>(black + span * share);
		}
	terrain.recalculateNormals();
	terrain.recalculateBoundingBox();
	cmd->finish();
	if (cmd->changedVertices() == 0)
		return nullptr;
	return cmd;
}
