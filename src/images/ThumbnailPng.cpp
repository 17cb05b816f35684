// PNG files for thumbnails: rows streamed through a grid; interlaced files pass by pass.
#include "images/ThumbnailDecoder.h"
#include "images/ThumbnailGrid.h"

#include <png.h>

#include <memory>

using namespace irr;

namespace
{
//! What the libpng callbacks reach; nothing in the frames that libpng may jump out
//! of owns memory.
struct PngContext
{
	explicit PngContext(u32 side) : side(side) {}
	u32 side;
	std::string error;
	//! the error came from libpng: the file's content is damaged
	bool damaged = false;
	std::unique_ptr<ThumbnailGrid> grid;
	std::vector<u8> row;
};

// libpng requires that an error handler never returns; the jump lands at the `setjmp` in
// `readPng`.
void pngFail(png_structp png, png_const_charp message)
{
	PngContext* context = static_cast<PngContext*>(png_get_error_ptr(png));
	context->error = message;
	context->damaged = true;
	png_longjmp(png, 1);
}

void pngWarn(png_structp, png_const_charp) {}

bool begin(PngContext& context, u32 width, u32 height)
{
	// Checked before anything is allocated, so a header with huge sides costs no memory.
	if (!ImageCheck::sidesFit(width, height, context.error))
		return false;
	context.grid = std::make_unique<ThumbnailGrid>(width, height, context.side);
	context.row.assign(static_cast<std::size_t>(width) * 4, 0);
	return true;
}

bool readPng(std::FILE* file, PngContext& context)
{
	png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, pngFail, pngWarn);
	if (!png)
	{
		context.error = "out of memory";
		return false;
	}
	png_infop info = png_create_info_struct(png);
	// From here on a libpng error comes back to this branch with the reason already in `context`,
	// which belongs to the caller and so survives the jump.
	if (!info || setjmp(png_jmpbuf(png)))
	{
		png_destroy_read_struct(&png, &info, nullptr);
		return false;
	}
	png_init_io(png, file);
	png_read_info(png, info);
	png_uint_32 width = 0, height = 0;
	int depth = 0, colour = 0, interlace = 0;
	png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
	if (!begin(context, width, height))
	{
		png_destroy_read_struct(&png, &info, nullptr);
		return false;
	}
	// Together these calls bring every colour type and depth to four 8-bit channels, B G R A; the
	// filler adds an opaque alpha only where the file has none. They must come before
	// `png_read_update_info`, which works out the resulting row size.
	png_set_expand(png);
	png_set_strip_16(png);
	png_set_gray_to_rgb(png);
	png_set_bgr(png);
	png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
	png_read_update_info(png, info);
	// `png_read_row` writes this many bytes into `row`, so a mismatch must stop here.
	if (png_get_rowbytes(png, info) != context.row.size())
		png_error(png, "unexpected row size");
	// Interlacing isn't left to libpng, so each row read holds just the pixels of its pass, packed
	// together.
	const bool adam7 = interlace == PNG_INTERLACE_ADAM7;
	for (int pass = 0; pass < (adam7 ? 7 : 1); ++pass)
	{
		const u32 rows = adam7 ? PNG_PASS_ROWS(height, pass) : height;
		const u32 columns = adam7 ? PNG_PASS_COLS(width, pass) : width;
		// libpng skips the passes that hold no pixel
		if (rows == 0 || columns == 0)
			continue;
		for (u32 r = 0; r < rows; ++r)
		{
			png_read_row(png, context.row.data(), nullptr);
			// The macros map a pass's pixels to their place in the image: at 16 x 16, pass 1 has
			// rows 0 and 8, with columns 4 and 12 (start 4, step 8).
			const u32 y = adam7 ? PNG_ROW_FROM_PASS_ROW(r, pass) : r;
			const u32 x0 = adam7 ? PNG_PASS_START_COL(pass) : 0;
			const u32 step = adam7 ? (1u << PNG_PASS_COL_SHIFT(pass)) : 1;
			context.grid->addRow(y, context.row.data(), columns, x0, step);
		}
	}
	// Reads on to the end chunk, so a file cut off after its pixels fails too.
	png_read_end(png, nullptr);
	png_destroy_read_struct(&png, &info, nullptr);
	return true;
}
} // namespace

void ThumbnailDecoder::png(std::FILE* file, u32 side, Thumbnail& out)
{
	PngContext context(side);
	if (!readPng(file, context))
	{
		out.error = context.damaged ? "it is a damaged PNG file (" + context.error + ")" : context.error;
		return;
	}
	out.width = context.grid->getSourceWidth();
	out.height = context.grid->getSourceHeight();
	out.pixels = context.grid->pixels();
	out.ok = true;
}
