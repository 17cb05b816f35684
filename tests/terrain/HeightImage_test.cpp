// Terrain heights to a grey picture and back, on the null device.
#include "NullDeviceTest.h"
#include "PngFiles.h"
#include "TempDir.h"
#include "images/PngImage.h"
#include "terrain/HeightImage.h"
#include "terrain/HeightSetCmd.h"
#include "terrain/Terrain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

using namespace irr;

namespace
{
class HeightImageTest : public NullDeviceTest
{
protected:
	Terrain* make(f32 size, u32 n)
	{
		Terrain* t = new Terrain(root(), scene(), 1, size, size, n, n);
		t->drop();
		return t;
	}
	static std::vector<f32> heights(const Terrain& t)
	{
		std::vector<f32> out;
		for (u32 z = 0; z < t.getNZ(); ++z)
			for (u32 x = 0; x < t.getNX(); ++x)
				out.push_back(t.vertex(x, z).Pos.Y);
		return out;
	}
	static void setRing(Terrain& t, f32 height)
	{
		for (u32 z = 0; z < t.getNZ(); ++z)
			for (u32 x = 0; x < t.getNX(); ++x)
				if (x == 0 || z == 0 || x + 1 == t.getNX() || z + 1 == t.getNZ())
					t.vertex(x, z).Pos.Y = height;
	}

	TempDir dir;
};
} // namespace

TEST_F(HeightImageTest, AThreeByThreeGreyPictureGivesTheInnerVerticesItsBilinearHeights)
{
	// 8-bit greys of 0, 0.2, 0.4 ... 1.0 of white; the 5 x 5 grid's inner vertices
	// fall on the picture's samples and half-way between them
	const std::vector<u8> greys = {0, 51, 102, 51, 153, 255, 102, 255, 204};
	const std::string file = dir.write("hand.png", png_files::pngBytes(3, 3, 8, PNG_COLOR_TYPE_GRAY, greys));
	PngImage image;
	std::string error;
	ASSERT_TRUE(PngImage::readFile(file, PngImage::Form::Grey16, image, error)) << error;
	Terrain* terrain = make(5.f, 5);
	setRing(*terrain, 7.f);

	std::unique_ptr<HeightSetCmd> cmd(HeightImage::importHeights(*terrain, image, -2.f, 8.f));
	ASSERT_TRUE(cmd);

	// the picture's top row is the grid's last: row 3 of the grid lies between the
	// picture's first two rows
	const f32 expected[3][3] = {{3.5f, 6.f, 6.5f}, {2.f, 4.f, 6.f}, {0.5f, 2.f, 3.5f}};
	for (u32 z = 1; z <= 3; ++z)
		for (u32 x = 1; x <= 3; ++x)
			EXPECT_NEAR(expected[z - 1][x - 1], terrain->vertex(x, z).Pos.Y, 1e-5f) << "vertex " << x << ", " << z;
	for (u32 i = 0; i < 5; ++i)
	{
		EXPECT_EQ(7.f, terrain->vertex(i, 0).Pos.Y);
		EXPECT_EQ(7.f, terrain->vertex(0, i).Pos.Y);
		EXPECT_EQ(7.f, terrain->vertex(i, 4).Pos.Y);
		EXPECT_EQ(7.f, terrain->vertex(4, i).Pos.Y);
	}
	// the normals follow the new slopes: the middle one leans away from the rise
	// towards the picture's lower right corner, the grid's first row and last column
	const core::vector3df n = terrain->vertex(2, 2).Normal;
	EXPECT_NEAR(1.f, n.getLength(), 1e-4f);
	EXPECT_LT(n.X, -0.1f);
	EXPECT_GT(n.Z, 0.1f);
	EXPECT_FLOAT_EQ(0.5f, terrain->getBoundingBox().MinEdge.Y);
	EXPECT_FLOAT_EQ(7.f, terrain->getBoundingBox().MaxEdge.Y);
}

TEST_F(HeightImageTest, ExportedHeightsImportBackWithinOneStepOfTheirRange)
{
	Terrain* terrain = make(50.f, 60);
	std::mt19937 random(7);
	std::uniform_real_distribution<f32> height(-4.3f, 11.7f);
	for (u32 z = 1; z + 1 < 60; ++z)
		for (u32 x = 1; x + 1 < 60; ++x)
			terrain->vertex(x, z).Pos.Y = height(random);
	const std::vector<f32> before = heights(*terrain);

	HeightImage::Range range;
	const PngImage exported = HeightImage::exportHeights(*terrain, range);
	std::string error;
	ASSERT_TRUE(exported.writeFile(dir / "heights.png", error)) << error;
	EXPECT_EQ(60u, exported.width);
	EXPECT_EQ(60u, exported.height);

	// something else in between: the picture must bring the heights back
	for (u32 z = 1; z + 1 < 60; ++z)
		for (u32 x = 1; x + 1 < 60; ++x)
			terrain->vertex(x, z).Pos.Y = 0.f;
	PngImage image;
	ASSERT_TRUE(PngImage::readFile(dir / "heights.png", PngImage::Form::Grey16, image, error)) << error;
	std::unique_ptr<HeightSetCmd> cmd(HeightImage::importHeights(*terrain, image, range.black, range.white));
	ASSERT_TRUE(cmd);

	EXPECT_LE(range.black, 0.f); // the outer ring is at 0
	EXPECT_GT(range.white, 11.f);
	const f32 step = (range.white - range.black) / 65535.f;
	const std::vector<f32> after = heights(*terrain);
	for (std::size_t i = 0; i < after.size(); ++i)
		ASSERT_NEAR(before[i], after[i], step) << "vertex " << i % 60 << ", " << i / 60;
}

TEST_F(HeightImageTest, FlatGroundExportsBlackAndImportsFlat)
{
	Terrain* terrain = make(10.f, 10);
	for (u32 z = 0; z < 10; ++z)
		for (u32 x = 0; x < 10; ++x)
			terrain->vertex(x, z).Pos.Y = 1.5f;
	HeightImage::Range range;
	const PngImage image = HeightImage::exportHeights(*terrain, range);
	EXPECT_EQ(1.5f, range.black);
	EXPECT_EQ(1.5f, range.white);
	EXPECT_EQ(std::vector<u16>(100, 0), image.grey);
	// the same heights again: nothing to undo
	EXPECT_EQ(nullptr, HeightImage::importHeights(*terrain, image, range.black, range.white));
}

TEST_F(HeightImageTest, UndoAndRedoOfAnImportRestoreEveryHeightExactly)
{
	Terrain* terrain = make(20.f, 30);
	for (u32 z = 0; z < 30; ++z)
		for (u32 x = 0; x < 30; ++x)
			terrain->vertex(x, z).Pos.Y = 0.1f * x - 0.37f * z;
	const std::vector<f32> before = heights(*terrain);
	PngImage image = PngImage::makeGrey16(7, 5);
	for (std::size_t i = 0; i < image.grey.size(); ++i)
		image.grey[i] = static_cast<u16>(i * 1871);

	std::unique_ptr<HeightSetCmd> cmd(HeightImage::importHeights(*terrain, image, -3.3f, 9.1f));
	ASSERT_TRUE(cmd);
	const std::vector<f32> imported = heights(*terrain);
	ASSERT_NE(before, imported);
	cmd->undo();
	EXPECT_EQ(before, heights(*terrain));
	cmd->redo();
	EXPECT_EQ(imported, heights(*terrain));
	cmd->undo();
	EXPECT_EQ(before, heights(*terrain));
}

TEST_F(HeightImageTest, BlackAboveWhiteTurnsTheGroundOverAndNonNumbersChangeNothing)
{
	Terrain* terrain = make(10.f, 4);
	PngImage image = PngImage::makeGrey16(2, 2);
	image.grey = {0, 0, 65535, 65535};
	std::unique_ptr<HeightSetCmd> cmd(HeightImage::importHeights(*terrain, image, 5.f, -1.f));
	ASSERT_TRUE(cmd);
	// the grid's row 2 of 4 is a third of the way down the picture, row 1 two thirds
	EXPECT_NEAR(3.f, terrain->vertex(2, 2).Pos.Y, 1e-5f);
	EXPECT_NEAR(1.f, terrain->vertex(1, 1).Pos.Y, 1e-5f);

	const std::vector<f32> before = heights(*terrain);
	EXPECT_EQ(nullptr, HeightImage::importHeights(*terrain, image, std::nanf(""), 1.f));
	EXPECT_EQ(nullptr, HeightImage::importHeights(*terrain, image, 0.f, HUGE_VALF));
	EXPECT_EQ(before, heights(*terrain));
}
