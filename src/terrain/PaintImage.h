#ifndef VTE_TERRAIN_PAINTIMAGE_H
#define VTE_TERRAIN_PAINTIMAGE_H

#include "terrain/ReplaceSplatCmd.h"

#include <memory>
#include <string>

class PngImage;
class Terrain;

//! The splat map as an RGBA picture of its own size and back: red, green and blue
//! are the weights of ground types 1 to 3 and alpha the fourth byte, as the terrain
//! stores them. A picture shows the ground as the view from above does: its top row
//! is the map's last row (the terrain's highest Z), the first row the texture holds.
class PaintImage
{
public:
	//! False, with the reason, when the splat map can't be read.
	static bool exportPaint(Terrain& terrain, PngImage& out, std::string& error);
	//! The picture, resampled to the splat map's size, as the splat map. Returns the
	//! change as a command, already applied, or null: with `error` set when the map
	//! can't be written, empty when the picture is the map as it is.
	static std::unique_ptr<ReplaceSplatCmd> importPaint(Terrain& terrain, const PngImage& image, std::string& error);
};

#endif
