#ifndef VTE_TERRAIN_HEIGHTIMAGE_H
#define VTE_TERRAIN_HEIGHTIMAGE_H

#include "terrain/HeightSetCmd.h"

#include <irrlicht.h>

#include <memory>

class PngImage;
class Terrain;

//! The terrain's heights as a grey picture, one pixel per vertex, and a grey
//! picture of any size as heights. A picture shows the terrain as the view from
//! above does: its top row is the grid's last row (the highest Z), its left column
//! the grid's first column.
class HeightImage
{
public:
	//! The heights black and white stand for in an exported picture.
	struct Range
	{
		irr::f32 black = 0.f, white = 0.f;
	};

	//! A 16-bit grey picture of the grid's size: black the lowest height, white the
	//! highest (all black on flat ground). Reading it back with the range's two
	//! heights gives every height within (white - black) / 65535.
	static PngImage exportHeights(const Terrain& terrain, Range& range);

	//! Gives the inner vertices the picture's heights, resampled to the grid: black
	//! `black`, white `white`, in between in proportion. The outer ring keeps its
	//! heights. Returns the change as a finished command, already applied, or null
	//! when no height changed.
	static std::unique_ptr<HeightSetCmd> importHeights(Terrain& terrain, const PngImage& image, irr::f32 black, irr::f32 white);
};

#endif
