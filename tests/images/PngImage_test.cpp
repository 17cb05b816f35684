// Reading any PNG into the two forms the terrain uses, writing them, and refusing
// files that are no usable picture without allocating for what they claim.
#include "PngFiles.h"
#include "TempDir.h"
#include "images/PngImage.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace irr;
using png_files::pngBytes;
using png_files::withSides;

namespace
{
bool readBytes(const std::string& file, PngImage::Form form, PngImage& out, std::string& error)
{
	return PngImage::readMemory(reinterpret_cast<const u8*>(file.data()), file.size(), form, out, error);
}

// Spreads 0 to 255 evenly over the picture: for 4 x 4 the step is 255 / 15 = 17, so the first
// sample is 0 and the last 255. Needs at least two pixels, or the division is by zero.
std::vector<u8> greyRamp(u32 width, u32 height)
{
	std::vector<u8> samples(width * height);
	for (std::size_t i = 0; i < samples.size(); ++i)
		samples[i] = static_cast<u8>(i * 255 / (samples.size() - 1));
	return samples;
}
} // namespace

TEST(PngImage, WrittenPicturesReadBackSampleForSample)
{
	TempDir dir;
	PngImage grey = PngImage::makeGrey16(5, 3);
	// Multiples of 0x1111 have two equal bytes, so the odd samples add 255: sample 1 is 4369 + 255
	// = 4624, or 0x1210, and swapped bytes would show. The largest, 61166 at i = 14, still fits in
	// 16 bits before back() is set to the maximum.
	for (std::size_t i = 0; i < grey.grey.size(); ++i)
		grey.grey[i] = static_cast<u16>(i * 4369 + (i % 2) * 255);
	grey.grey.back() = 65535;
	PngImage colour = PngImage::makeRgba8(4, 2);
	// Alpha varies like the colours, 112 for the first pixel, so a write or read that forced it to
	// 255 or multiplied it in would be noticed.
	for (std::size_t i = 0; i < colour.rgba.size(); ++i)
		colour.rgba[i] = static_cast<u8>(i * 37 + 1);
	std::string error;
	ASSERT_TRUE(grey.writeFile(dir / "grey.png", error)) << error;
	ASSERT_TRUE(colour.writeFile(dir / "colour.png", error)) << error;

	PngImage back;
	ASSERT_TRUE(PngImage::readFile(dir / "grey.png", PngImage::Form::Grey16, back, error)) << error;
	EXPECT_EQ(5u, back.width);
	EXPECT_EQ(3u, back.height);
	EXPECT_EQ(grey.grey, back.grey);
	// Reuses the image that held the 5 x 3 grey picture, so a read must replace the old size too.
	ASSERT_TRUE(PngImage::readFile(dir / "colour.png", PngImage::Form::Rgba8, back, error)) << error;
	EXPECT_EQ(4u, back.width);
	EXPECT_EQ(2u, back.height);
	EXPECT_EQ(colour.rgba, back.rgba);
}

TEST(PngImage, AnyKindOfPngReadsAsSixteenBitGrey)
{
	struct Case
	{
		const char* what;
		std::string file;
		// the expected grey of the first and last pixel
		u16 first, last;
	};
	const std::vector<u8> ramp = greyRamp(4, 4);
	// Red's share is 0.2126, and 0.2126 * 65535 is about 13933, the value expected below.
	std::vector<u8> rgb;
	// pure red, then white at the end: red's luminance is its Rec. 709 share
	for (std::size_t i = 0; i < 16; ++i)
	{
		const bool end = i == 15;
		rgb.push_back(255);
		rgb.push_back(end ? 255 : 0);
		rgb.push_back(end ? 255 : 0);
	}
	// PNG stores 16-bit samples high byte first, so 0x12, 0x34 must come out as 0x1234. The
	// swapped value 0x3412 is far outside the tolerance.
	const std::vector<u8> grey16 = {0x12, 0x34, 0xFF, 0xFF, 0x00, 0x00, 0xAB, 0xCD};
	const std::vector<u8> indices = {0, 1, 1, 0};
	const std::vector<png_color> palette = {{0, 0, 0}, {255, 255, 255}};
	const std::vector<Case> cases = {
		{"8-bit grey", pngBytes(4, 4, 8, PNG_COLOR_TYPE_GRAY, ramp), 0, 65535},
		{"8-bit grey, interlaced", pngBytes(4, 4, 8, PNG_COLOR_TYPE_GRAY, ramp, true), 0, 65535},
		{"16-bit grey", pngBytes(2, 2, 16, PNG_COLOR_TYPE_GRAY, grey16), 0x1234, 0xABCD},
		{"8-bit colour", pngBytes(4, 4, 8, PNG_COLOR_TYPE_RGB, rgb), 13933, 65535},
		{"palette", pngBytes(2, 2, 8, PNG_COLOR_TYPE_PALETTE, indices, false, palette), 0, 0},
	};
	for (const Case& c : cases)
	{
		PngImage image;
		std::string error;
		ASSERT_TRUE(readBytes(c.file, PngImage::Form::Grey16, image, error)) << c.what << ": " << error;
		ASSERT_EQ(image.grey.size(), std::size_t(image.width) * image.height) << c.what;
		// libpng rounds its luminance weights to 15 bits
		EXPECT_NEAR(c.first, image.grey.front(), 150) << c.what;
		EXPECT_NEAR(c.last, image.grey.back(), 150) << c.what;
	}
	// the palette's second entry is white: the middle pixels of the 2 x 2 picture
	PngImage image;
	std::string error;
	ASSERT_TRUE(readBytes(cases.back().file, PngImage::Form::Grey16, image, error)) << error;
	// The loop above compares the first and last pixels, which are both black in this picture and
	// would pass even if the palette's colours were lost.
	EXPECT_EQ(65535, image.grey[1]);
}

TEST(PngImage, GreyAndOpaquePicturesReadAsRgbaWithFullAlpha)
{
	const std::vector<u8> grey = {0, 100, 200, 255};
	const std::vector<u8> rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
	PngImage image;
	std::string error;
	ASSERT_TRUE(readBytes(pngBytes(2, 2, 8, PNG_COLOR_TYPE_GRAY, grey), PngImage::Form::Rgba8, image, error)) << error;
	EXPECT_EQ((std::vector<u8>{0, 0, 0, 255, 100, 100, 100, 255, 200, 200, 200, 255, 255, 255, 255, 255}), image.rgba);
	ASSERT_TRUE(readBytes(pngBytes(2, 2, 8, PNG_COLOR_TYPE_RGB, rgb), PngImage::Form::Rgba8, image, error)) << error;
	EXPECT_EQ((std::vector<u8>{1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}), image.rgba);
}

TEST(PngImage, FilesThatAreNoUsablePictureAreRefusedWithTheReason)
{
	// The source for the cut and altered files. Cutting 20 bytes takes the 12-byte end chunk and 8
	// bytes of the pixel data's chunk before it. 8193 is one past the allowed side, while 8192 x
	// 8192 passes that limit and is refused because so small a file can't hold that many pixels.
	const std::string good = pngBytes(4, 4, 8, PNG_COLOR_TYPE_GRAY, greyRamp(4, 4));
	struct Case
	{
		const char* what;
		std::string file;
		const char* reason;
	};
	const std::vector<Case> cases = {
		{"empty", "", "it is empty"},
		{"text", "P2 4 4 255\n", "it is not a PNG file"},
		{"signature only", good.substr(0, 8), "it is cut short"},
		{"cut in the pixels", good.substr(0, good.size() - 20), "cut short"},
		{"one pixel", pngBytes(1, 1, 8, PNG_COLOR_TYPE_GRAY, {7}), "1 x 1 pixels"},
		{"one row", pngBytes(4, 1, 8, PNG_COLOR_TYPE_GRAY, {1, 2, 3, 4}), "4 x 1 pixels"},
		{"wider than allowed", withSides(good, 8193, 4), "8193 x 4 pixels"},
		{"a huge header in a tiny file", withSides(good, 8192, 8192), "more than its"},
		{"a damaged header", withSides(good, 0, 4), "damaged"},
	};
	for (const Case& c : cases)
		for (PngImage::Form form : {PngImage::Form::Grey16, PngImage::Form::Rgba8})
		{
			PngImage image;
			std::string error;
			EXPECT_FALSE(readBytes(c.file, form, image, error)) << c.what;
			EXPECT_NE(std::string::npos, error.find(c.reason)) << c.what << ": " << error;
			EXPECT_FALSE(error.empty()) << c.what;
			// A refused read must leave the image empty, so a caller can't go on with half a
			// picture.
			EXPECT_TRUE(image.grey.empty() && image.rgba.empty() && image.width == 0) << c.what;
		}
}

TEST(PngImage, FilesThatAreNoPlainPicturesAreRefusedOnTheDisk)
{
	TempDir dir;
	dir.mkdir("folder");
	dir.write("empty.png", "");
	std::string error;
	PngImage image;
	EXPECT_FALSE(PngImage::readFile(dir / "missing.png", PngImage::Form::Grey16, image, error));
	EXPECT_NE(std::string::npos, error.find("can't be opened")) << error;
	EXPECT_FALSE(PngImage::readFile(dir / "folder", PngImage::Form::Grey16, image, error));
	// The path does exist, so this reason has to differ from the one for a missing file.
	EXPECT_EQ("it is not a file", error);
	EXPECT_FALSE(PngImage::readFile(dir / "empty.png", PngImage::Form::Grey16, image, error));
	EXPECT_EQ("it is empty", error);
}

TEST(PngImage, AFailedWriteKeepsTheOldFile)
{
	TempDir dir;
	const std::string old = dir.write("old.png", "the old file");
	PngImage empty;
	std::string error;
	// An image with no pixels can't be written, and the attempt must not truncate or remove what
	// stands at the path.
	EXPECT_FALSE(empty.writeFile(old, error));
	EXPECT_FALSE(error.empty());
	EXPECT_EQ("the old file", TempDir::read(old));
	PngImage grey = PngImage::makeGrey16(2, 2);
	// The picture itself is fine here; its folder is missing and writeFile() doesn't create it.
	EXPECT_FALSE(grey.writeFile(dir / "no-such-folder/heights.png", error));
	EXPECT_FALSE(error.empty());
}
