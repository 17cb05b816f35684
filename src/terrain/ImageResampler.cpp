/*
 * Samples a picture bilinearly at the points of another grid. For each axis, span finds the two
 * neighbouring samples and the weight of the second; grey and rgba blend along the row in the
 * upper and lower sample rows, then between the two results. Callers pass a picture that has
 * pixels of the matching form, as neither method checks it.
 */
#include "terrain/ImageResampler.h"

#include "images/PngImage.h"

#include <cmath>
#include <cstring>
#include <vector>

using namespace irr;

ImageResampler::Span ImageResampler::span(u32 i, u32 n, u32 samples)
{
	// With a single grid point or sample, the default span reads sample 0 alone, and the division
	// by n - 1 is avoided.
	Span s;
	if (n < 2 || samples < 2)
		return s;
	// Point 1 of 5 over 3 samples falls at 1 * 2 / 4 = 0.5: first 0, second 1, share 0.5.
	const f64 at = static_cast<f64>(i) * (samples - 1) / (n - 1);
	s.first = core::min_(static_cast<u32>(at), samples - 1);
	// The last grid point falls exactly on the last sample; without the limit, second would index
	// one past it.
	s.second = core::min_(s.first + 1, samples - 1);
	s.share = at - s.first;
	return s;
}

f64 ImageResampler::grey(const PngImage& image, u32 x, u32 z, u32 nx, u32 nz)
{
	const Span across = span(x, nx, image.width), down = span(z, nz, image.height);
	const u16* top = image.grey.data() + static_cast<std::size_t>(down.first) * image.width;
	const u16* bottom = image.grey.data() + static_cast<std::size_t>(down.second) * image.width;
	const f64 upper = top[across.first] + (top[across.second] - static_cast<f64>(top[across.first])) * across.share;
	const f64 lower =
		bottom[across.first] + (bottom[across.second] - static_cast<f64>(bottom[across.first])) * across.share;
	return (upper + (lower - upper) * down.share) / 65535.;
}

// The caller provides width * height * 4 bytes at out.
void ImageResampler::rgba(const PngImage& image, u32 width, u32 height, u8* out)
{
	// a picture of the map's own size lands pixel on pixel: nothing to blend
	if (image.width == width && image.height == height && image.rgba.size() == std::size_t(width) * height * 4)
	{
		std::memcpy(out, image.rgba.data(), image.rgba.size());
		return;
	}
	// Column spans are the same for every row, so they are worked out once.
	std::vector<Span> columns(width);
	for (u32 x = 0; x < width; ++x)
		columns[x] = span(x, width, image.width);
	for (u32 y = 0; y < height; ++y)
	{
		const Span down = span(y, height, image.height);
		const u8* top = image.rgba.data() + static_cast<std::size_t>(down.first) * image.width * 4;
		const u8* bottom = image.rgba.data() + static_cast<std::size_t>(down.second) * image.width * 4;
		for (u32 x = 0; x < width; ++x, out += 4)
		{
			const Span& across = columns[x];
			for (u32 k = 0; k < 4; ++k)
			{
				const f64 a = top[4 * across.first + k], b = top[4 * across.second + k];
				const f64 c = bottom[4 * across.first + k], d = bottom[4 * across.second + k];
				// With a = 10, b = 20, c = 30, d = 40, share 0.25 across and 0.5 down, the rows
				// give 12.5 and 32.5, the blend 22.5, and the byte stored is 23.
				const f64 upper = a + (b - a) * across.share, lower = c + (d - c) * across.share;
				// never negative: adding a half and cutting off rounds as lround does
				out[k] = static_cast<u8>(upper + (lower - upper) * down.share + 0.5);
			}
		}
	}
}
