/*
 * Opens a file, tells its format from its first bytes and hands it to the matching decoder, which
 * sets `ok` only once everything succeeded. The file closes itself on every return.
 */
#include "images/ThumbnailDecoder.h"

#include <memory>

using namespace irr;

Thumbnail ThumbnailDecoder::decode(const std::string& path, u32 side)
{
	Thumbnail out;
	std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
	if (!file)
	{
		out.error = "it can't be opened";
		return out;
	}
	u8 head[ImageCheck::HeadSize];
	const std::size_t got = std::fread(head, 1, sizeof(head), file.get());
	if (got == 0)
	{
		out.error = "it is empty";
		return out;
	}
	// The decoders expect to read from the first byte.
	std::rewind(file.get());
	switch (ImageCheck::kindOf(head, got))
	{
	case ImageCheck::Png: png(file.get(), side, out); break;
	case ImageCheck::Jpeg: jpeg(file.get(), side, out); break;
	case ImageCheck::Bmp: bmp(file.get(), side, out); break;
	default: out.error = "it is not a PNG, JPEG or BMP image"; break;
	}
	if (!out.ok)
		out.pixels.clear();
	return out;
}
