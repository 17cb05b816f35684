/*
 * Decodes PNG data into 16-bit grey or 8-bit RGBA pixels and encodes such pixels back to PNG
 * through libpng. Both readers check the signature and fill a ReadContext that says where the
 * bytes come from; finishRead then runs decode, which checks the header's claims before it
 * allocates. Writing goes through encode, which gathers the whole PNG in memory, and writeFile
 * hands that to an AtomicFile. A libpng error jumps back to the setjmp in decode or encodeRows, so
 * reasons and buffers are kept in the contexts or with the callers, outside the frames the jump
 * leaves.
 */
#include "images/PngImage.h"

#include "base/AtomicFile.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

using namespace irr;

namespace
{
//! Deflate packs at most some 1032 bytes into one; a header claiming more pixels
//! than its file could hold at that rate is damage or a bomb, refused before its
//! pixels are allocated.
const u64 MaxDeflateRatio = 1100;

// PNG stores 16-bit samples high byte first, so a host that finds the 1 in the first byte has to
// swap them, both on reading and on writing.
bool hostIsLittleEndian()
{
	const u16 probe = 1;
	u8 first = 0;
	std::memcpy(&first, &probe, 1);
	return first == 1;
}

//! What the libpng callbacks reach. libpng leaves its frames by longjmp, so the
//! decoding frame owns nothing: everything it allocates lives here or in the image.
struct ReadContext
{
	// When null, the bytes come from data, size and position instead.
	std::FILE* file = nullptr;
	const u8* data = nullptr;
	std::size_t size = 0, position = 0;
	// The encoded size in bytes from either source, against which headerFits weighs the header's
	// claims.
	u64 length = 0;
	PngImage::Form form = PngImage::Form::Grey16;
	PngImage* out = nullptr;
	std::string error;
	std::vector<png_bytep> rows;
};

void readFailed(png_structp png, png_const_charp message)
{
	ReadContext* context = static_cast<ReadContext*>(png_get_error_ptr(png));
	// a reason already given (the file ended) says more than libpng's
	if (context->error.empty())
		context->error = std::string("it is a damaged PNG file (") + message + ")";
	// libpng requires that its error callback doesn't return; this lands in decode's setjmp.
	png_longjmp(png, 1);
}

void warned(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep to, png_size_t count)
{
	ReadContext* context = static_cast<ReadContext*>(png_get_io_ptr(png));
	bool whole = false;
	if (context->file)
		whole = std::fread(to, 1, count, context->file) == count;
	else if (context->size - context->position >= count)
	{
		std::memcpy(to, context->data + context->position, count);
		context->position += count;
		whole = true;
	}
	if (!whole)
	{
		// Set before png_error, because readFailed keeps a reason it finds.
		context->error = "it is cut short";
		png_error(png, "cut short");
	}
}

bool sidesFit(u64 width, u64 height, std::string& error)
{
	if (width >= PngImage::MinSide && height >= PngImage::MinSide && width <= PngImage::MaxSide
		&& height <= PngImage::MaxSide)
		return true;
	error = "it is " + std::to_string(width) + " x " + std::to_string(height) + " pixels; an image must have "
		+ std::to_string(PngImage::MinSide) + " to " + std::to_string(PngImage::MaxSide) + " on a side";
	return false;
}

void convertTo(png_structp png, PngImage::Form form)
{
	if (form == PngImage::Form::Grey16)
	{
		// palettes, low bit depths and transparency expand; 8 bits become 16, white stays white
		png_set_expand_16(png);
		png_set_rgb_to_gray(png, PNG_ERROR_ACTION_NONE, PNG_RGB_TO_GRAY_DEFAULT, PNG_RGB_TO_GRAY_DEFAULT);
		png_set_strip_alpha(png);
		if (hostIsLittleEndian())
			png_set_swap(png);
		return;
	}
	// Palettes, low bit depths and transparency expand, 16 bits scale down to 8 and grey becomes
	// RGB. The 0xFF alpha is added only where the picture has none of its own.
	png_set_expand(png);
	png_set_scale_16(png);
	png_set_gray_to_rgb(png);
	png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
}

//! The IHDR's claims, checked before anything is allocated for them.
bool headerFits(png_structp png, png_infop info, const ReadContext& context, std::string& error)
{
	png_uint_32 width = 0, height = 0;
	int depth = 0, colour = 0;
	png_get_IHDR(png, info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
	if (!sidesFit(width, height, error))
		return false;
	// Bits round up to whole bytes, and each row carries one filter byte more. A 100 x 100 picture
	// of 8-bit RGB makes 100 * 301 = 30100 raw bytes, so its file must have at least 28 bytes.
	const u64 rowBytes = (static_cast<u64>(width) * png_get_channels(png, info) * static_cast<u64>(depth) + 7) / 8;
	const u64 raw = static_cast<u64>(height) * (rowBytes + 1);
	if (raw > context.length * MaxDeflateRatio)
	{
		error = "its header claims " + std::to_string(width) + " x " + std::to_string(height)
			+ " pixels, more than its " + std::to_string(context.length) + " bytes can hold";
		return false;
	}
	return true;
}

bool decode(ReadContext& context)
{
	png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, readFailed, warned);
	if (!png)
	{
		context.error = "out of memory";
		return false;
	}
	png_infop info = png_create_info_struct(png);
	// A libpng error returns here a second time with a nonzero value. png and info were set before
	// setjmp and aren't changed until they are destroyed, so they still hold good for the cleanup.
	if (!info || setjmp(png_jmpbuf(png)))
	{
		png_destroy_read_struct(&png, &info, nullptr);
		return false;
	}
	png_set_read_fn(png, &context, readBytes);
	png_read_info(png, info);
	if (!headerFits(png, info, context, context.error))
	{
		png_destroy_read_struct(&png, &info, nullptr);
		return false;
	}
	convertTo(png, context.form);
	// Lets png_read_image run all the passes of an interlaced file.
	png_set_interlace_handling(png);
	// Puts the conversions into effect, so that the row size asked for below is that of the
	// converted pixels.
	png_read_update_info(png, info);
	PngImage& out = *context.out;
	out.width = png_get_image_width(png, info);
	out.height = png_get_image_height(png, info);
	const std::size_t pixelBytes = context.form == PngImage::Form::Grey16 ? 2 : 4;
	// The row pointers are spaced by this size: a longer row from libpng would run into the next
	// one and, at the last, past the buffer.
	if (png_get_rowbytes(png, info) != out.width * pixelBytes)
		png_error(png, "unexpected row size");
	const std::size_t pixels = static_cast<std::size_t>(out.width) * out.height;
	u8* base = nullptr;
	bool allocated = true;
	try
	{
		if (context.form == PngImage::Form::Grey16)
		{
			out.grey.assign(pixels, 0);
			base = reinterpret_cast<u8*>(out.grey.data());
		}
		else
		{
			out.rgba.assign(pixels * 4, 0);
			base = out.rgba.data();
		}
		context.rows.resize(out.height);
	}
	catch (const std::bad_alloc&)
	{
		allocated = false;
	}
	// libpng's error leaves by longjmp, which must not leave a handler
	if (!allocated)
	{
		context.error = "it is too large for the memory left";
		png_error(png, "out of memory");
	}
	for (u32 y = 0; y < out.height; ++y)
		context.rows[y] = base + static_cast<std::size_t>(y) * out.width * pixelBytes;
	png_read_image(png, context.rows.data());
	// Reads on to the end chunk, so a file cut off after its pixels fails too.
	png_read_end(png, nullptr);
	png_destroy_read_struct(&png, &info, nullptr);
	return true;
}

bool isPngSignature(const u8* head, std::size_t size)
{
	// The size is tested first because png_sig_cmp reads eight bytes.
	return size >= 8 && png_sig_cmp(head, 0, 8) == 0;
}

bool finishRead(ReadContext& context, PngImage& out, std::string& error)
{
	// The image is emptied before decoding and again on failure, so no half-read pixels reach the
	// caller; only the form is kept.
	out = PngImage();
	out.form = context.form;
	context.out = &out;
	if (decode(context))
		return true;
	error = context.error;
	out = PngImage();
	out.form = context.form;
	return false;
}

struct WriteContext
{
	std::vector<u8>* bytes = nullptr;
	std::string error;
	// Kept apart from error because libpng isn't told of the failure and carries on encoding.
	bool full = false;
};

void writeFailed(png_structp png, png_const_charp message)
{
	WriteContext* context = static_cast<WriteContext*>(png_get_error_ptr(png));
	context->error = message;
	png_longjmp(png, 1);
}

void writeBytes(png_structp png, png_bytep from, png_size_t count)
{
	WriteContext* context = static_cast<WriteContext*>(png_get_io_ptr(png));
	try
	{
		context->bytes->insert(context->bytes->end(), from, from + count);
	}
	catch (...)
	{
		// no exception may cross libpng's frames; the end of the encoding looks here
		context->full = true;
	}
}

// A null flush callback would make libpng use its own, which takes the context for a FILE.
void flushNothing(png_structp) {}

bool encodeRows(WriteContext& context, const PngImage& image, png_bytep* rows)
{
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &context, writeFailed, warned);
	if (!png)
	{
		context.error = "out of memory";
		return false;
	}
	png_infop info = png_create_info_struct(png);
	if (!info || setjmp(png_jmpbuf(png)))
	{
		png_destroy_write_struct(&png, &info);
		return false;
	}
	png_set_write_fn(png, &context, writeBytes, flushNothing);
	// the editor writes these files whole and often (every export writes the splat
	// map): the Sub filter and zlib's fastest level take a quarter of the time of
	// libpng's defaults for files some three times larger, the pixels the same
	png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
	png_set_compression_level(png, 1);
	const bool grey = image.form == PngImage::Form::Grey16;
	png_set_IHDR(png, info, image.width, image.height, grey ? 16 : 8, grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGBA,
		PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	// This has to follow png_write_info: libpng ignores the swap until writing the header has told
	// it the depth is 16.
	if (grey && hostIsLittleEndian())
		png_set_swap(png);
	png_write_image(png, rows);
	png_write_end(png, nullptr);
	png_destroy_write_struct(&png, &info);
	return true;
}
} // namespace

PngImage PngImage::makeGrey16(u32 width, u32 height)
{
	PngImage image;
	image.form = Form::Grey16;
	image.width = width;
	image.height = height;
	// The cast widens before multiplying; two u32 sides of 65536 would otherwise give 0.
	image.grey.assign(static_cast<std::size_t>(width) * height, 0);
	return image;
}

PngImage PngImage::makeRgba8(u32 width, u32 height)
{
	PngImage image;
	image.form = Form::Rgba8;
	image.width = width;
	image.height = height;
	image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
	return image;
}

bool PngImage::readMemory(const u8* data, std::size_t size, Form form, PngImage& out, std::string& error)
{
	if (size == 0)
	{
		error = "it is empty";
		return false;
	}
	if (!isPngSignature(data, size))
	{
		error = "it is not a PNG file";
		return false;
	}
	ReadContext context;
	context.data = data;
	context.size = size;
	context.length = size;
	context.form = form;
	return finishRead(context, out, error);
}

bool PngImage::readFile(const std::string& path, Form form, PngImage& out, std::string& error)
{
	// not blocking: a named pipe must not hang the editor on its open
	const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
	if (fd < 0)
	{
		error = std::string("it can't be opened (") + std::strerror(errno) + ")";
		return false;
	}
	struct stat status;
	// The open descriptor is examined, not the path, so the answer holds for the very file that is
	// read. It also turns away folders, which open without an error.
	if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
	{
		::close(fd);
		error = "it is not a file";
		return false;
	}
	// On success the stream owns the descriptor, and fclose closes both; until then each early
	// return closes it itself.
	std::FILE* file = ::fdopen(fd, "rb");
	if (!file)
	{
		::close(fd);
		error = "it can't be opened";
		return false;
	}
	u8 head[8] = {};
	const std::size_t got = std::fread(head, 1, sizeof head, file);
	bool ok = false;
	if (status.st_size == 0)
		error = "it is empty";
	else if (!isPngSignature(head, got))
		error = "it is not a PNG file";
	else
	{
		// decode has libpng read the signature itself, so the file must start again at its first
		// byte.
		std::rewind(file);
		ReadContext context;
		context.file = file;
		context.length = static_cast<u64>(status.st_size);
		context.form = form;
		ok = finishRead(context, out, error);
	}
	std::fclose(file);
	return ok;
}

bool PngImage::encode(std::vector<u8>& bytes, std::string& error) const
{
	const std::size_t pixelBytes = form == Form::Grey16 ? 2 : 4;
	const std::size_t samples = static_cast<std::size_t>(width) * height;
	// The row pointers below reach into the buffer by width and height, so its length must match
	// them exactly.
	const bool filled = form == Form::Grey16 ? grey.size() == samples : rgba.size() == samples * 4;
	if (width == 0 || height == 0 || !filled)
	{
		error = "the image has no pixels";
		return false;
	}
	const u8* base = form == Form::Grey16 ? reinterpret_cast<const u8*>(grey.data()) : rgba.data();
	std::vector<png_bytep> rows(height);
	// libpng's row type isn't const, but it copies each row before converting it, so the image
	// stays unchanged.
	for (u32 y = 0; y < height; ++y)
		rows[y] = const_cast<png_bytep>(base + static_cast<std::size_t>(y) * width * pixelBytes);
	bytes.clear();
	WriteContext context;
	context.bytes = &bytes;
	// encodeRows can return true although bytes were lost, so full is tested as well, and its
	// reason comes first.
	if (!encodeRows(context, *this, rows.data()) || context.full)
	{
		error = context.full ? "out of memory" : context.error;
		bytes.clear();
		return false;
	}
	return true;
}

bool PngImage::writeFile(const std::string& path, std::string& error) const
{
	std::vector<u8> bytes;
	// An image that can't be encoded returns before the AtomicFile is created.
	if (!encode(bytes, error))
		return false;
	AtomicFile file(path);
	file.write(bytes.data(), bytes.size());
	if (!file.commit())
	{
		error = file.error();
		return false;
	}
	return true;
}
