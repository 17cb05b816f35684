#include "NullDevice.h"
#include "TempDir.h"
#include "TextureFiles.h"
#include "images/ThumbnailDecoder.h"
#include "images/ThumbnailGrid.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace irr;

namespace
{
//! Pixel (x, y) of a thumbnail as B G R A.
video::SColor at(const Thumbnail& t, u32 side, u32 x, u32 y)
{
	const u8* p = &t.pixels[4 * (y * side + x)];
	return video::SColor(p[3], p[2], p[1], p[0]);
}

bool near(video::SColor a, video::SColor b, int tolerance)
{
	return std::abs(static_cast<int>(a.getRed()) - static_cast<int>(b.getRed())) <= tolerance
		&& std::abs(static_cast<int>(a.getGreen()) - static_cast<int>(b.getGreen())) <= tolerance
		&& std::abs(static_cast<int>(a.getBlue()) - static_cast<int>(b.getBlue())) <= tolerance;
}

//! A picture of the engine's own: left half red, right half blue.
bool writeHalves(const std::string& path, u32 width, u32 height)
{
	NullDevice engine;
	video::IVideoDriver* driver = engine.driver();
	video::IImage* image = driver->createImage(video::ECF_R8G8B8, core::dimension2du(width, height));
	for (u32 y = 0; y < height; ++y)
		for (u32 x = 0; x < width; ++x)
			image->setPixel(x, y, x < width / 2 ? video::SColor(255, 255, 0, 0) : video::SColor(255, 0, 0, 255));
	const bool ok = driver->writeImageToFile(image, path.c_str(), 95);
	image->drop();
	return ok;
}
//! An uncompressed 16-bit (X1R5G5B5) BMP of one colour, its rows padded to four bytes.
std::string bmp16(u32 width, u32 height)
{
	const u32 row = (width * 2 + 3) / 4 * 4;
	std::string file(54 + row * height, '\0');
	auto put = [&file](std::size_t at, u32 value, int bytes) {
		for (int i = 0; i < bytes; ++i)
			file[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
	};
	file[0] = 'B';
	file[1] = 'M';
	put(2, static_cast<u32>(file.size()), 4);
	put(10, 54, 4);
	put(14, 40, 4);
	put(18, width, 4);
	put(22, height, 4);
	put(26, 1, 2);
	put(28, 16, 2);
	put(34, row * height, 4);
	for (u32 y = 0; y < height; ++y)
		for (u32 x = 0; x < width; ++x)
			put(54 + y * row + 2 * x, 0x7C00, 2); // red
	return file;
}
} // namespace

TEST(ThumbnailGrid, ShrinksByAveragingAndEnlargesByRepeating)
{
	// 4 x 2 source to a 2 x 2 square: each cell averages two pixels of its row
	ThumbnailGrid shrink(4, 2, 2);
	const u8 row0[16] = {0, 0, 0, 255, 100, 100, 100, 255, 200, 0, 0, 255, 0, 0, 0, 255};
	const u8 row1[16] = {10, 10, 10, 255, 10, 10, 10, 255, 50, 50, 50, 255, 50, 50, 50, 255};
	shrink.addRow(1, row1, 4); // rows may come in any order
	shrink.addRow(0, row0, 4);
	const std::vector<u8> small = shrink.pixels();
	EXPECT_EQ(small[0], 50);
	EXPECT_EQ(small[4], 100);
	EXPECT_EQ(small[8], 10);
	EXPECT_EQ(small[12], 50);

	// a 1 x 1 source fills the whole square
	ThumbnailGrid enlarge(1, 1, 3);
	const u8 one[4] = {1, 2, 3, 4};
	enlarge.addRow(0, one, 1);
	const std::vector<u8> big = enlarge.pixels();
	for (std::size_t i = 0; i < big.size(); i += 4)
		EXPECT_EQ(big[i + 2], 3) << i;

	// every second pixel at a time, as an interlaced pass delivers them
	ThumbnailGrid passes(4, 1, 4);
	const u8 evens[8] = {10, 0, 0, 0, 30, 0, 0, 0};
	const u8 odds[8] = {20, 0, 0, 0, 40, 0, 0, 0};
	passes.addRow(0, evens, 2, 0, 2);
	passes.addRow(0, odds, 2, 1, 2);
	const std::vector<u8> cells = passes.pixels();
	EXPECT_EQ(cells[0], 10);
	EXPECT_EQ(cells[4], 20);
	EXPECT_EQ(cells[8], 30);
	EXPECT_EQ(cells[12], 40);
}

TEST(ThumbnailDecoder, EveryKindShowsThePictureAtThumbnailSize)
{
	TempDir dir;
	struct Case
	{
		std::string name;
		u32 width, height;
		int tolerance;
	};
	// JPEG decodes at reduced size and blurs the edge a little; the far parts keep their colour
	const Case cases[] = {{"plain.png", 300, 200, 0}, {"small.png", 20, 20, 0}, {"large.jpg", 2048, 1024, 40},
		{"odd.jpg", 77, 333, 40}, {"colour.bmp", 130, 70, 0}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		ASSERT_TRUE(writeHalves(dir / c.name, c.width, c.height));
		const Thumbnail t = ThumbnailDecoder::decode(dir / c.name, 64);
		ASSERT_TRUE(t.ok) << t.error;
		EXPECT_EQ(t.width, c.width);
		EXPECT_EQ(t.height, c.height);
		ASSERT_EQ(t.pixels.size(), 64u * 64 * 4);
		EXPECT_TRUE(near(at(t, 64, 8, 32), video::SColor(255, 255, 0, 0), c.tolerance));
		EXPECT_TRUE(near(at(t, 64, 56, 32), video::SColor(255, 0, 0, 255), c.tolerance));
	}
	for (bool interlaced : {false, true})
	{
		SCOPED_TRACE(interlaced);
		ASSERT_TRUE(TextureFiles::writeHalvesPng(dir / "libpng.png", 203, 101, interlaced));
		const Thumbnail t = ThumbnailDecoder::decode(dir / "libpng.png", 64);
		ASSERT_TRUE(t.ok) << t.error;
		for (u32 y : {0u, 31u, 63u})
		{
			EXPECT_EQ(at(t, 64, 2, y), video::SColor(255, 255, 0, 0)) << y;
			EXPECT_EQ(at(t, 64, 60, y), video::SColor(255, 0, 0, 255)) << y;
		}
	}
}

TEST(ThumbnailDecoder, FilesThatAreNoUsableTextureFailWithAReason)
{
	TempDir dir;
	ASSERT_TRUE(TextureFiles::write(dir / "good.png", 64, 64, 1));
	ASSERT_TRUE(TextureFiles::write(dir / "good.jpg", 256, 256, 2));
	ASSERT_TRUE(TextureFiles::write(dir / "good.bmp", 40, 40, 3));
	const std::string png = TempDir::read(dir / "good.png");
	const std::string jpg = TempDir::read(dir / "good.jpg");
	const std::string bmp = TempDir::read(dir / "good.bmp");

	dir.write("empty.png", "");
	dir.write("text.jpg", "This is no picture at all, only words.\n");
	dir.write("cut.png", png.substr(0, png.size() / 2));
	dir.write("cut.jpg", jpg.substr(0, jpg.size() / 2));
	dir.write("cut.bmp", bmp.substr(0, bmp.size() - 7));
	dir.write("header-only.png", png.substr(0, 33));
	dir.write("damaged.png", png);
	ASSERT_TRUE(TextureFiles::damage(dir / "damaged.png", 60, 40));
	dir.write("damaged.jpg", jpg);
	ASSERT_TRUE(TextureFiles::damage(dir / "damaged.jpg", jpg.size() / 2, 300));
	// a BMP whose header claims more pixels than its file holds
	std::string lying = bmp;
	lying[22] = static_cast<char>(0x40); // height 320: more rows than the file holds
	lying[23] = static_cast<char>(0x01);
	dir.write("lying.bmp", lying);
	std::string topDown = bmp;
	topDown[25] = static_cast<char>(0xFF); // a negative height
	dir.write("topdown.bmp", topDown);
	ASSERT_TRUE(TextureFiles::writeBlackPng(dir / "huge.png", 16384, 16384));
	// the engine's loader runs off its buffer on 16-bit rows of odd width
	dir.write("odd16.bmp", bmp16(5, 3));
	dir.write("even16.bmp", bmp16(6, 3));

	const char* bad[] = {"empty.png", "text.jpg", "cut.png", "cut.jpg", "cut.bmp", "header-only.png", "damaged.png",
		"damaged.jpg", "lying.bmp", "topdown.bmp", "odd16.bmp", "huge.png", "missing.png"};
	for (const char* name : bad)
	{
		const Thumbnail t = ThumbnailDecoder::decode(dir / name, 64);
		EXPECT_FALSE(t.ok) << name;
		EXPECT_FALSE(t.error.empty()) << name;
		EXPECT_TRUE(t.pixels.empty()) << name;
	}
	EXPECT_NE(ThumbnailDecoder::decode(dir / "huge.png", 64).error.find("16384 x 16384"), std::string::npos);
	for (const char* name : {"good.png", "good.jpg", "good.bmp", "even16.bmp"})
		EXPECT_TRUE(ThumbnailDecoder::decode(dir / name, 64).ok) << name;
}
