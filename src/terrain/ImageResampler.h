#ifndef VTE_TERRAIN_IMAGERESAMPLER_H
#define VTE_TERRAIN_IMAGERESAMPLER_H

#include <irrlicht.h>

#include <cstddef>

class PngImage;

//! Bilinear sampling of a picture onto a grid of another size. The grid's first
//! and last columns and rows fall on the picture's, so a picture of the grid's
//! own size comes through unchanged, sample for sample.
class ImageResampler
{
public:
	//! Where grid point i of n lies between the picture's samples 0 and samples - 1.
	struct Span
	{
		irr::u32 first = 0, second = 0;
		//! the share of `second`, 0 to 1
		irr::f64 share = 0.;
	};
	static Span span(irr::u32 i, irr::u32 n, irr::u32 samples);

	//! The grey picture at grid point (x, z) of an nx x nz grid, 0 (black) to 1 (white).
	static irr::f64 grey(const PngImage& image, irr::u32 x, irr::u32 z, irr::u32 nx, irr::u32 nz);
	//! The colour picture resampled to width x height: red, green, blue, alpha per pixel.
	static void rgba(const PngImage& image, irr::u32 width, irr::u32 height, irr::u8* out);
};

#endif
