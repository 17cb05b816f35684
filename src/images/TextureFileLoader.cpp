/*
 * Turns a file of the texture archive into a driver texture. `load` first asks the driver for a
 * texture of that name, then reads the file into memory, checks its header by kind and passes the
 * bytes to `JpegImage` or to an engine loader. A step that fails leaves the image null and a
 * reason in `error`, and the common exit below the decoding returns null.
 */
#include "images/TextureFileLoader.h"

#include "images/ImageCheck.h"
#include "images/JpegImage.h"

using namespace irr;

namespace
{
//! A texture file is read whole before it is decoded; the largest sensible one, an
//! uncompressed BMP of the largest allowed sides, stays below this.
const long MaxFileSize = 300L * 1024 * 1024;

u32 be16(const u8* p) { return (p[0] << 8) | p[1]; }
u32 be32(const u8* p) { return (static_cast<u32>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// Walks the segments from just after the two-byte start marker until a frame header gives the
// sides. A segment at 2 with length 16 puts the next one at 2 + 2 + 16 = 20.
bool jpegSides(const u8* data, std::size_t size, u32& width, u32& height)
{
	std::size_t at = 2;
	while (at + 4 <= size)
	{
		if (data[at] != 0xFF)
			return false;
		const u8 marker = data[at + 1];
		// A marker may be preceded by any number of 0xFF fill bytes.
		if (marker == 0xFF)
		{
			++at;
			continue;
		}
		const u32 length = be16(data + at + 2);
		// C4, C8 and CC lie in the frame range but aren't frame headers.
		const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
		if (frame)
		{
			if (at + 9 > size)
				return false;
			height = be16(data + at + 5);
			width = be16(data + at + 7);
			return true;
		}
		// The image data or the end came before any frame. The length counts its own two bytes, so
		// less than 2 is invalid.
		if (marker == 0xD9 || marker == 0xDA || length < 2)
			return false;
		at += 2 + length;
	}
	return false;
}

//! The engine's loader that reads files of this kind, found by the ending it claims.
video::IImageLoader* loaderFor(video::IVideoDriver* driver, ImageCheck::Kind kind)
{
	const char* probe = kind == ImageCheck::Png ? "probe.png" : "probe.bmp";
	// Runs from the last loader to the first: if several claim the ending, the one with the
	// highest index wins.
	for (u32 i = driver->getImageLoaderCount(); i-- > 0;)
	{
		video::IImageLoader* loader = driver->getImageLoader(i);
		if (loader && loader->isALoadableFileExtension(probe))
			return loader;
	}
	return nullptr;
}
} // namespace

bool TextureFileLoader::headerSides(const u8* data, std::size_t size, u32& width, u32& height)
{
	switch (ImageCheck::kindOf(data, size))
	{
	case ImageCheck::Png:
		// the first chunk is IHDR: its width and height follow the chunk's length and type
		if (size < 24 || data[12] != 'I' || data[13] != 'H' || data[14] != 'D' || data[15] != 'R')
			return false;
		width = be32(data + 16);
		height = be32(data + 20);
		return true;
	case ImageCheck::Jpeg: return jpegSides(data, size, width, height);
	default: return false;
	}
}

io::path TextureFileLoader::realPath(io::IFileArchive* archive, u32 index)
{
	// The archive tells the real path only through an opened file, so it is opened just for its
	// name.
	io::IReadFile* file = archive ? archive->createAndOpenFile(index) : nullptr;
	if (!file)
		return io::path();
	const io::path path = file->getFileName();
	file->drop();
	return path;
}

video::ITexture* TextureFileLoader::load(video::IVideoDriver* driver, io::IFileSystem* fileSystem,
	io::IFileArchive* archive, u32 index, std::string& error)
{
	io::IReadFile* file = archive ? archive->createAndOpenFile(index) : nullptr;
	if (!file)
	{
		error = "it can't be opened";
		return nullptr;
	}
	const io::path name = file->getFileName();
	if (video::ITexture* known = driver->findTexture(name))
	{
		file->drop();
		return known;
	}
	const long size = file->getSize();
	// The limit also keeps the size within 32 bits, which the casts below rely on.
	if (size <= 0 || size > MaxFileSize)
	{
		file->drop();
		error = size <= 0 ? "it is empty" : "it is too large a file";
		return nullptr;
	}
	// the memory file owns the bytes and frees them as the engine allocates
	c8* bytes = new c8[static_cast<std::size_t>(size)];
	const u8* data = reinterpret_cast<const u8*>(bytes);
	const s32 got = file->read(bytes, static_cast<u32>(size));
	file->drop();
	// Made before the read is checked, so that the one `drop` below frees the bytes on every path.
	// `data` points into them and must not be used after that.
	io::IReadFile* memory = fileSystem->createMemoryReadFile(bytes, size, name, true);
	const ImageCheck::Kind kind = ImageCheck::kindOf(data, static_cast<std::size_t>(size));
	bool fits = got == size;
	if (!fits)
		error = "it can't be read";
	else if (kind == ImageCheck::Bmp)
	{
		ImageCheck::BmpLayout layout;
		fits = ImageCheck::bmpLayout(data, static_cast<std::size_t>(size), static_cast<u64>(size), layout, error);
	}
	else if (kind == ImageCheck::Unknown)
	{
		fits = false;
		error = "it is not a PNG, JPEG or BMP image";
	}
	else
	{
		u32 width = 0, height = 0;
		fits = headerSides(data, static_cast<std::size_t>(size), width, height)
			&& ImageCheck::sidesFit(width, height, error);
		// `headerSides` gives no reason and `sidesFit` does, so an empty text means the header
		// failed. The caller must pass `error` in empty for this to hold.
		if (!fits && error.empty())
			error = "its header is damaged";
	}
	video::IImage* image = nullptr;
	if (fits && kind == ImageCheck::Jpeg)
		image = JpegImage::decode(driver, data, static_cast<std::size_t>(size), error);
	else if (video::IImageLoader* loader = fits ? loaderFor(driver, kind) : nullptr)
		image = loader->loadImage(memory);
	memory->drop();
	if (!image)
	{
		if (error.empty())
			error = "the engine can't read it";
		return nullptr;
	}
	// Added under the name looked up at the top, which is how the next call finds it.
	video::ITexture* texture = driver->addTexture(name, image);
	image->drop();
	if (!texture)
		error = "the video driver can't make a texture of it";
	return texture;
}
