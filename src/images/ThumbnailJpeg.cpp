// JPEG files for thumbnails: the library decodes at an eighth, a quarter or half of
// the size where that still covers the thumbnail, so large files cost little.
#include "images/ThumbnailDecoder.h"
#include "images/ThumbnailGrid.h"

#include "images/JpegError.h"

#include <memory>

using namespace irr;

namespace
{
//! A progressive file keeps all its coefficients while it decodes; a header that
//! claims a huge one must fail rather than take the machine's memory.
const long DecoderMemory = 256L * 1024 * 1024;


struct JpegContext
{
	explicit JpegContext(u32 side) : side(side) {}
	u32 side;
	std::string error;
	bool damaged = false;
	u32 width = 0, height = 0;
	std::unique_ptr<ThumbnailGrid> grid;
	std::vector<u8> row, bgra;
};

bool begin(JpegContext& context, const jpeg_decompress_struct& info)
{
	context.grid = std::make_unique<ThumbnailGrid>(info.output_width, info.output_height, context.side);
	context.row.assign(static_cast<std::size_t>(info.output_width) * info.output_components, 0);
	context.bgra.assign(static_cast<std::size_t>(info.output_width) * 4, 0);
	return true;
}

//! The engine's loader turns inverted CMYK into colour this way; the thumbnail
//! shows what the texture will.
void cmykToBgra(const u8* cmyk, u8* bgra, u32 count)
{
	for (u32 i = 0; i < count; ++i, cmyk += 4, bgra += 4)
	{
		bgra[0] = static_cast<u8>(cmyk[0] * cmyk[3] / 255);
		bgra[1] = static_cast<u8>(cmyk[1] * cmyk[3] / 255);
		bgra[2] = static_cast<u8>(cmyk[2] * cmyk[3] / 255);
		bgra[3] = 255;
	}
}

bool readJpeg(std::FILE* file, JpegContext& context)
{
	jpeg_decompress_struct info;
	JpegError error;
	error.install(info);
	if (setjmp(error.jump))
	{
		context.error = error.message;
		context.damaged = true;
		jpeg_destroy_decompress(&info);
		return false;
	}
	jpeg_create_decompress(&info);
	info.mem->max_memory_to_use = DecoderMemory;
	jpeg_stdio_src(&info, file);
	jpeg_read_header(&info, TRUE);
	context.width = info.image_width;
	context.height = info.image_height;
	const bool cmyk = info.jpeg_color_space == JCS_CMYK;
	if (!ImageCheck::sidesFit(info.image_width, info.image_height, context.error)
		|| !(cmyk || info.jpeg_color_space == JCS_GRAYSCALE || info.jpeg_color_space == JCS_RGB
			|| info.jpeg_color_space == JCS_YCbCr))
	{
		if (context.error.empty())
			context.error = "its JPEG colour space is unsupported";
		jpeg_destroy_decompress(&info);
		return false;
	}
	info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
	const u32 shorter = info.image_width < info.image_height ? info.image_width : info.image_height;
	u32 denominator = 8;
	while (denominator > 1 && shorter / denominator < context.side)
		denominator /= 2;
	info.scale_num = 1;
	info.scale_denom = denominator;
	info.do_fancy_upsampling = FALSE;
	info.dct_method = JDCT_IFAST;
	jpeg_start_decompress(&info);
	begin(context, info);
	while (info.output_scanline < info.output_height)
	{
		JSAMPROW row = context.row.data();
		const u32 y = info.output_scanline;
		if (jpeg_read_scanlines(&info, &row, 1) != 1)
			break;
		const u8* pixels = context.row.data();
		if (cmyk)
		{
			cmykToBgra(context.row.data(), context.bgra.data(), info.output_width);
			pixels = context.bgra.data();
		}
		context.grid->addRow(y, pixels, info.output_width);
	}
	jpeg_finish_decompress(&info);
	jpeg_destroy_decompress(&info);
	if (error.damaged)
	{
		context.error = error.message;
		context.damaged = true;
		return false;
	}
	return true;
}
} // namespace

void ThumbnailDecoder::jpeg(std::FILE* file, u32 side, Thumbnail& out)
{
	JpegContext context(side);
	if (!readJpeg(file, context))
	{
		out.error = context.damaged ? "it is a damaged JPEG file (" + context.error + ")" : context.error;
		return;
	}
	out.width = context.width;
	out.height = context.height;
	out.pixels = context.grid->pixels();
	out.ok = true;
}
