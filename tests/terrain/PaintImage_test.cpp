// The splat map to an RGBA picture and back, on the null device (where the
// splat data live in the terrain's image).
#include "NullDeviceTest.h"
#include "TempDir.h"
#include "images/PngImage.h"
#include "terrain/PaintImage.h"
#include "terrain/ReplaceSplatCmd.h"
#include "terrain/Terrain.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

using namespace irr;

namespace
{
class PaintImageTest : public NullDeviceTest
{
protected:
	PaintImageTest()
	{
		terrain = new Terrain(root(), scene(), 1, 50.f, 50.f, 20, 20);
		terrain->drop();
	}

	std::vector<u8> splat()
	{
		const u8* pixels = terrain->lockSplat(true);
		std::vector<u8> out(pixels, pixels + Terrain::SplatBytes);
		terrain->unlockSplat();
		return out;
	}
	void setSplat(const std::vector<u8>& bytes)
	{
		u8* pixels = terrain->lockSplat(false);
		std::memcpy(pixels, bytes.data(), Terrain::SplatBytes);
		terrain->unlockSplat();
	}
	static std::vector<u8> noise(unsigned seed)
	{
		std::mt19937 random(seed);
		std::vector<u8> bytes(Terrain::SplatBytes);
		for (u8& b : bytes)
			b = static_cast<u8>(random());
		return bytes;
	}

	Terrain* terrain = nullptr;
	TempDir dir;
};
} // namespace

TEST_F(PaintImageTest, TheExportedPictureHoldsTheGroundTypesAsRedGreenBlueAndTheFourthByteAsAlpha)
{
	std::vector<u8> bytes = splat();
	// the terrain keeps blue, green, red, alpha: ground type 1 full at pixel (3, 2)
	const std::size_t at = 4 * (2 * Terrain::SplatWidth + 3);
	bytes[at] = 10;
	bytes[at + 1] = 20;
	bytes[at + 2] = 230;
	bytes[at + 3] = 40;
	setSplat(bytes);
	PngImage image;
	std::string error;
	ASSERT_TRUE(PaintImage::exportPaint(*terrain, image, error)) << error;
	EXPECT_EQ(Terrain::SplatWidth, image.width);
	EXPECT_EQ(Terrain::SplatHeight, image.height);
	// the picture's top row is the map's last
	const std::size_t shown = 4 * ((Terrain::SplatHeight - 1 - 2) * Terrain::SplatWidth + 3);
	EXPECT_EQ((std::vector<u8>{230, 20, 10, 40}),
		std::vector<u8>(image.rgba.begin() + shown, image.rgba.begin() + shown + 4));
	// a new terrain is all ground type 4: no weights, alpha full
	EXPECT_EQ((std::vector<u8>{0, 0, 0, 255}), std::vector<u8>(image.rgba.begin(), image.rgba.begin() + 4));
}

TEST_F(PaintImageTest, AnExportedPictureImportsBackByteForByte)
{
	const std::vector<u8> painted = noise(3);
	setSplat(painted);
	PngImage exported;
	std::string error;
	ASSERT_TRUE(PaintImage::exportPaint(*terrain, exported, error)) << error;
	ASSERT_TRUE(exported.writeFile(dir / "paint.png", error)) << error;
	setSplat(noise(4));

	PngImage image;
	ASSERT_TRUE(PngImage::readFile(dir / "paint.png", PngImage::Form::Rgba8, image, error)) << error;
	std::unique_ptr<ReplaceSplatCmd> cmd(PaintImage::importPaint(*terrain, image, error));
	ASSERT_TRUE(cmd) << error;
	EXPECT_TRUE(splat() == painted);
	// the map as it is: nothing to undo
	EXPECT_EQ(nullptr, PaintImage::importPaint(*terrain, image, error));
	EXPECT_TRUE(error.empty()) << error;
}

TEST_F(PaintImageTest, APictureOfAnotherSizeIsStretchedOverTheWholeMap)
{
	PngImage image = PngImage::makeRgba8(2, 2);
	// red, green / blue, white; all opaque
	image.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
	std::string error;
	std::unique_ptr<ReplaceSplatCmd> cmd(PaintImage::importPaint(*terrain, image, error));
	ASSERT_TRUE(cmd) << error;
	const std::vector<u8> bytes = splat();
	auto pixel = [&](u32 x, u32 y) {
		const std::size_t at = 4 * (static_cast<std::size_t>(y) * Terrain::SplatWidth + x);
		// back to red, green, blue, alpha
		return std::vector<u8>{bytes[at + 2], bytes[at + 1], bytes[at], bytes[at + 3]};
	};
	// the picture's top row is the map's last
	EXPECT_EQ((std::vector<u8>{255, 0, 0, 255}), pixel(0, 1023));
	EXPECT_EQ((std::vector<u8>{0, 255, 0, 255}), pixel(1023, 1023));
	EXPECT_EQ((std::vector<u8>{0, 0, 255, 255}), pixel(0, 0));
	EXPECT_EQ((std::vector<u8>{255, 255, 255, 255}), pixel(1023, 0));
	// half-way down the left edge: red and blue in equal parts
	const std::vector<u8> middle = pixel(0, 511);
	EXPECT_NEAR(128, middle[0], 1);
	EXPECT_EQ(0, middle[1]);
	EXPECT_NEAR(127, middle[2], 1);
}

TEST_F(PaintImageTest, UndoAndRedoOfAnImportRestoreTheMapExactly)
{
	const std::vector<u8> before = noise(11);
	setSplat(before);
	PngImage image = PngImage::makeRgba8(Terrain::SplatWidth, Terrain::SplatHeight);
	image.rgba = noise(12);
	std::string error;
	std::unique_ptr<ReplaceSplatCmd> cmd(PaintImage::importPaint(*terrain, image, error));
	ASSERT_TRUE(cmd) << error;
	const std::vector<u8> imported = splat();
	ASSERT_FALSE(imported == before);
	cmd->undo();
	EXPECT_TRUE(splat() == before);
	cmd->redo();
	EXPECT_TRUE(splat() == imported);
	cmd->undo();
	EXPECT_TRUE(splat() == before);
}
