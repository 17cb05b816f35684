#ifndef VTE_IMAGES_JPEGIMAGE_H
#define VTE_IMAGES_JPEGIMAGE_H

#include <irrlicht.h>

#include <cstddef>
#include <string>

//! A whole JPEG file in memory decoded into an engine image, pixel for pixel as the
//! engine's own loader decodes it (24-bit RGB, the same up-sampling and CMYK
//! conversion), but safely: the engine's loader reads past its buffer on a file that
//! is cut short or whose segment lengths lie.
class JpegImage
{
public:
	//! Null, with the reason, for a damaged file or one larger than the allowed sides.
	static irr::video::IImage* decode(irr::video::IVideoDriver* driver, const irr::u8* data, std::size_t size,
		std::string& error);
};

#endif
