#ifndef VTE_IMAGES_TEXTUREFILELOADER_H
#define VTE_IMAGES_TEXTUREFILELOADER_H

#include <irrlicht.h>

#include <string>

//! Loads a texture of the texture folder through the video driver, named and cached
//! as the driver names a texture it loads from that folder itself, so that asking
//! twice, or asking for a texture the track already uses, gives the same object.
//! The file is read once into memory and checked there before the engine's image
//! loader sees it: those loaders trust sizes and offsets that a damaged file lies
//! about. JPEG files are decoded here instead, as the engine would decode them.
class TextureFileLoader
{
public:
	//! Null, with the reason, when the file is no usable texture.
	static irr::video::ITexture* load(irr::video::IVideoDriver* driver, irr::io::IFileSystem* fileSystem,
		irr::io::IFileArchive* archive, irr::u32 index, std::string& error);

	//! The path the driver names the texture by: where the file really is.
	static irr::io::path realPath(irr::io::IFileArchive* archive, irr::u32 index);

	//! The sides a PNG or JPEG header states; false when it states none.
	static bool headerSides(const irr::u8* data, std::size_t size, irr::u32& width, irr::u32& height);
};

#endif
