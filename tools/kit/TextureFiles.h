#ifndef VTE_TOOLS_TEXTUREFILES_H
#define VTE_TOOLS_TEXTUREFILES_H

#include <irrlicht.h>

#include <string>

//! Texture files for the texture folder's tests and benchmarks: images with real
//! detail (so that compressed sizes are like a game's), and the damaged files a
//! folder on a user's machine may hold.
class TextureFiles
{
public:
	//! Writes a `width` x `height` image, the format by the path's ending (.png, .jpg,
	//! .bmp); `seed` varies the picture. The image's colour at its centre is `tint`.
	//! `engine` null takes the tools' shared one; a thread of its own needs its own.
	static bool write(const std::string& path, irr::u32 width, irr::u32 height, irr::u32 seed,
		irr::video::SColor tint = irr::video::SColor(255, 128, 128, 128), irr::IrrlichtDevice* engine = nullptr);
	//! A one-bit grey PNG of any size, written row by row: a real image far too large
	//! to hold in memory as colour.
	static bool writeBlackPng(const std::string& path, irr::u32 width, irr::u32 height);
	//! An 8-bit RGB PNG, its left half red and its right half blue, written with libpng
	//! so that it can be interlaced (the engine's writer never does).
	static bool writeHalvesPng(const std::string& path, irr::u32 width, irr::u32 height, bool interlaced);
	//! Keeps the first `keep` bytes of a file.
	static bool truncate(const std::string& path, std::size_t keep);
	//! Overwrites `count` bytes from `offset` with a pattern that is no valid data.
	static bool damage(const std::string& path, std::size_t offset, std::size_t count);
	static std::size_t fileSize(const std::string& path);
};

#endif
