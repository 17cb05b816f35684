#ifndef VTE_IMAGES_THUMBNAILDECODER_H
#define VTE_IMAGES_THUMBNAILDECODER_H

#include "images/ImageCheck.h"

#include <irrlicht.h>

#include <cstdio>
#include <string>
#include <vector>

//! A small square picture of a texture file for its button, or why there is none.
struct Thumbnail
{
	bool ok = false;
	std::string error;
	//! the file's own size in pixels
	irr::u32 width = 0, height = 0;
	//! side x side pixels, B G R A
	std::vector<irr::u8> pixels;
};

//! Decodes PNG, JPEG and BMP files straight into a thumbnail, at reduced size where
//! the format allows (JPEG), streaming rows otherwise, so that neither the whole
//! image nor the whole file is ever in memory. Reading the file to its end is also
//! the check that it would load as a texture: a damaged or truncated file fails.
//! Touches no engine object: it runs on worker threads.
class ThumbnailDecoder
{
public:
	static Thumbnail decode(const std::string& path, irr::u32 side);

private:
	static void png(std::FILE* file, irr::u32 side, Thumbnail& out);
	static void jpeg(std::FILE* file, irr::u32 side, Thumbnail& out);
	static void bmp(std::FILE* file, irr::u32 side, Thumbnail& out);
};

#endif
