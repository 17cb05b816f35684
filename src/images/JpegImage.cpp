/*
 * Decodes a JPEG held in memory into a 24-bit engine image. `decode` keeps an `Output` and lends
 * it to `read`, which takes libjpeg through the header, the side check and the scanlines, with
 * `start` making the image in between. A libjpeg error jumps out of `read`, so whatever must
 * outlive the jump sits in `Output`.
 */
#include "images/JpegImage.h"

#include "images/ImageCheck.h"
#include "images/JpegError.h"

#include <vector>

using namespace irr;

namespace
{
//! a progressive file holds all its coefficients while it decodes
const long DecoderMemory = 512L * 1024 * 1024;

struct Output
{
	video::IImage* image = nullptr;
	std::vector<u8> cmykRow;
	std::string error;
};

void start(video::IVideoDriver* driver, Output& out, const jpeg_decompress_struct& info)
{
	out.image = driver->createImage(video::ECF_R8G8B8, core::dimension2du(info.output_width, info.output_height));
	// Only CMYK needs a row of its own, four bytes a pixel; RGB rows are decoded right into the
	// image.
	out.cmykRow.assign(info.out_color_space == JCS_CMYK ? static_cast<std::size_t>(info.output_width) * 4 : 0, 0);
}

bool read(video::IVideoDriver* driver, const u8* data, std::size_t size, Output& out)
{
	jpeg_decompress_struct info;
	JpegError error;
	error.install(info);
	if (setjmp(error.jump))
	{
		out.error = error.message;
		jpeg_destroy_decompress(&info);
		return false;
	}
	jpeg_create_decompress(&info);
	// The memory manager exists only after the create call, so the limit can't be set earlier.
	info.mem->max_memory_to_use = DecoderMemory;
	jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
	jpeg_read_header(&info, TRUE);
	const bool cmyk = info.jpeg_color_space == JCS_CMYK;
	if (!ImageCheck::sidesFit(info.image_width, info.image_height, out.error))
	{
		jpeg_destroy_decompress(&info);
		return false;
	}
	// what the engine's loader asks for
	info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
	info.output_gamma = 2.2;
	info.do_fancy_upsampling = FALSE;
	jpeg_start_decompress(&info);
	start(driver, out, info);
	u8* pixels = static_cast<u8*>(out.image->lock());
	const u32 pitch = out.image->getPitch();
	while (info.output_scanline < info.output_height)
	{
		u8* row = pixels + static_cast<std::size_t>(info.output_scanline) * pitch;
		JSAMPROW target = cmyk ? out.cmykRow.data() : row;
		if (jpeg_read_scanlines(&info, &target, 1) != 1)
			break;
		if (cmyk)
			for (u32 x = 0; x < info.output_width; ++x)
			{
				const u8* c = &out.cmykRow[4 * static_cast<std::size_t>(x)];
				// The fourth byte scales the others, and the order turns round: bytes 10, 20, 200,
				// 128 give red 200 * 128 / 255 = 100.
				row[3 * x] = static_cast<u8>(c[2] * (c[3] / 255.f));
				row[3 * x + 1] = static_cast<u8>(c[1] * (c[3] / 255.f));
				row[3 * x + 2] = static_cast<u8>(c[0] * (c[3] / 255.f));
			}
	}
	out.image->unlock();
	jpeg_finish_decompress(&info);
	jpeg_destroy_decompress(&info);
	// A warning doesn't jump, so damage shows only here, after all rows.
	if (error.damaged)
	{
		out.error = error.message;
		return false;
	}
	return true;
}
} // namespace

video::IImage* JpegImage::decode(video::IVideoDriver* driver, const u8* data, std::size_t size, std::string& error)
{
	Output out;
	if (!read(driver, data, size, out))
	{
		// The failure may have come after `start` made the image.
		if (out.image)
			out.image->drop();
		error = out.error.rfind("it ", 0) == 0 ? out.error : "it is a damaged JPEG file (" + out.error + ")";
		return nullptr;
	}
	return out.image;
}
