/*
 * Tests the sheet that packs many pictures into one texture of 50 x 50 cells. Each test writes its
 * pictures into a temporary folder, calls compose with a list of file names, and reads the cells
 * back from the sheet's image. The position of a name in the list decides its cell. The tests also
 * follow the texture's lifetime through the driver's texture count.
 */
#include "images/ThumbnailSheet.h"

#include "NullDevice.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>

using namespace irr;

namespace
{
// A null device with a temporary img folder for the pictures. The folder must exist before
// picture() writes into it, hence the constructor.
struct Sheet : NullDevice
{
	Sheet() { dir.mkdir("img"); }

	//! A picture in one colour, in the image format the file name's extension gives.
	void picture(const std::string& name, core::dimension2du size, video::SColor colour, video::ECOLOR_FORMAT format)
	{
		video::IImage* image = driver()->createImage(format, size);
		image->fill(colour);
		ASSERT_TRUE(driver()->writeImageToFile(image, (dir / ("img/" + name)).c_str(), 100));
		image->drop();
	}

	//! The colour of cell i's middle and of its corners, when they agree.
	video::SColor cellColour(const ThumbnailSheet& sheet, u32 i) const
	{
		// The lower right corner lies just outside the cell, so the last pixel is one less.
		// Sampling the corners as well as the middle shows that a picture fills its cell whatever
		// its own size. When they differ, the odd colour returned matches none of the expected
		// ones, so the comparison fails.
		const core::recti c = ThumbnailSheet::cell(i);
		const video::IImage* image = sheet.getImage();
		const video::SColor middle = image->getPixel(c.UpperLeftCorner.X + 25, c.UpperLeftCorner.Y + 25);
		for (s32 x : {c.UpperLeftCorner.X, c.LowerRightCorner.X - 1})
			for (s32 y : {c.UpperLeftCorner.Y, c.LowerRightCorner.Y - 1})
				if (image->getPixel(x, y) != middle)
					return video::SColor(1, 2, 3, 4);
		return middle;
	}

	TempDir dir;
};

const video::SColor Red(255, 255, 0, 0), Blue(255, 0, 0, 255), Grey(255, 128, 128, 128), Clear(0, 0, 0, 0);
} // namespace

TEST(ThumbnailSheet, PicturesOfAnySizeAndFormatFillTheirCellsAndMissingOnesTheStandIn)
{
	Sheet s;
	s.picture("noimg.png", core::dimension2du(50, 50), Grey, video::ECF_A8R8G8B8);
	s.picture("red.png", core::dimension2du(50, 50), Red, video::ECF_A8R8G8B8);
	s.picture("big.png", core::dimension2du(200, 120), Blue, video::ECF_A8R8G8B8);
	s.picture("rgb.bmp", core::dimension2du(17, 33), Red, video::ECF_R8G8B8);
	s.dir.write("img/broken.png", "\x89PNG not really");
	// a real picture, but wider than any texture may be
	s.picture("huge.png", core::dimension2du(9000, 1), Red, video::ECF_A8R8G8B8);
	ThumbnailSheet sheet(s.driver(), s.files(), (s.dir / "img/").c_str());
	video::ITexture* texture =
		sheet.compose({L"red.png", L"big.png", L"rgb.bmp", L"missing.png", L"broken.png", L"huge.png", L""});
	ASSERT_NE(texture, nullptr);
	ASSERT_NE(sheet.getImage(), nullptr);
	// Seven cells at four to a row need 200 x 100 pixels, and the sheet is rounded up to powers of
	// two, 256 x 128. Cell 5 is column 1 of row 1, so it starts at (50, 50).
	EXPECT_EQ(sheet.getImage()->getDimension(), core::dimension2du(256, 128)) << "two rows of four cells";
	const video::SColor expected[] = {Red, Blue, Red, Grey, Grey, Grey, Grey};
	for (u32 i = 0; i < 7; ++i)
		EXPECT_EQ(s.cellColour(sheet, i).color, expected[i].color) << i;
	EXPECT_EQ(s.cellColour(sheet, 7).color, Clear.color) << "an unused cell stays clear";
	EXPECT_EQ(ThumbnailSheet::cell(5), core::recti(50, 50, 100, 100));
}

TEST(ThumbnailSheet, WithoutTheStandInAMissingPictureLeavesItsCellClear)
{
	Sheet s;
	s.picture("red.png", core::dimension2du(50, 50), Red, video::ECF_A8R8G8B8);
	ThumbnailSheet sheet(s.driver(), s.files(), (s.dir / "img/").c_str());
	sheet.compose({L"missing.png", L"red.png"});
	EXPECT_EQ(s.cellColour(sheet, 0).color, Clear.color);
	EXPECT_EQ(s.cellColour(sheet, 1).color, Red.color);
	// An empty list gives no texture and also discards the image of the previous sheet.
	EXPECT_EQ(sheet.compose({}), nullptr);
	EXPECT_EQ(sheet.getImage(), nullptr);
}

TEST(ThumbnailSheet, EachPageReplacesThePreviousSheetAndPicturesAreReadOnce)
{
	Sheet s;
	s.picture("red.png", core::dimension2du(50, 50), Red, video::ECF_A8R8G8B8);
	// Taken before the sheet exists, so that the count can be compared both while it lives and
	// after it is gone.
	const u32 before = s.driver()->getTextureCount();
	{
		ThumbnailSheet sheet(s.driver(), s.files(), (s.dir / "img/").c_str());
		for (int page = 0; page < 20; ++page)
		{
			std::vector<core::stringw> names(32, L"red.png");
			// A different name in a different place makes each page's list unlike the one before.
			// The count must still stay at one texture above the start, which shows that the
			// previous sheet's texture was released.
			names[static_cast<std::size_t>(page)] = core::stringw(L"other") + core::stringw(page) + L".png";
			ASSERT_NE(sheet.compose(names), nullptr);
			EXPECT_EQ(s.driver()->getTextureCount(), before + 1) << page;
		}
		// 32 names fill eight rows, 400 pixels high, which rounds up to 512.
		EXPECT_EQ(sheet.getImage()->getDimension(), core::dimension2du(256, 512));
		// a picture changed on disk after it was shown keeps its first look until a restart
		s.picture("red.png", core::dimension2du(50, 50), Blue, video::ECF_A8R8G8B8);
		// The file is blue by now, yet red is expected: the sheet reuses the picture it read for
		// the earlier pages.
		sheet.compose({L"red.png"});
		EXPECT_EQ(s.cellColour(sheet, 0).color, Red.color);
	}
	// The inner block has ended, so the sheet's destructor has already run when the textures are
	// counted.
	EXPECT_EQ(s.driver()->getTextureCount(), before) << "the sheet takes its texture with it";
}
