/*
 * Compares the JPEG decoder with the engine's own loader and checks that it refuses malformed
 * data. SetUp writes a small picture and keeps its bytes in memory, so a test can alter or cut
 * them without touching the file. A refusal means a null image together with a reason in why.
 */
#include "NullDeviceTest.h"
#include "TempDir.h"
#include "TextureFiles.h"
#include "images/JpegImage.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace irr;

class JpegImageTest : public NullDeviceTest
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(TextureFiles::write(dir / "picture.jpg", 97, 61, 7, video::SColor(255, 180, 90, 40)));
		bytes = TempDir::read(dir / "picture.jpg");
	}

	// The caller owns the returned image and must drop it. On failure the result is null and why
	// holds the reason.
	video::IImage* decode(const std::string& data, std::string& why)
	{
		return JpegImage::decode(driver(), reinterpret_cast<const u8*>(data.data()), data.size(), why);
	}

	TempDir dir;
	std::string bytes;
};

TEST_F(JpegImageTest, DecodesPixelForPixelAsTheEnginesLoader)
{
	std::string why;
	video::IImage* ours = decode(bytes, why);
	ASSERT_NE(ours, nullptr) << why;
	video::IImage* engines = driver()->createImageFromFile((dir / "picture.jpg").c_str());
	ASSERT_NE(engines, nullptr);
	EXPECT_EQ(ours->getColorFormat(), engines->getColorFormat());
	ASSERT_EQ(ours->getDimension(), engines->getDimension());
	ASSERT_EQ(ours->getPitch(), engines->getPitch());
	// The comparison runs over the raw buffer, so format, dimension and pitch have to match first.
	EXPECT_EQ(std::memcmp(ours->lock(), engines->lock(), ours->getImageDataSizeInBytes()), 0);
	ours->drop();
	engines->drop();
}

TEST_F(JpegImageTest, RefusesFilesCutShortOrWithSegmentsLongerThanTheFile)
{
	// the first segment after the start (APP0, "JFIF") claims 65535 bytes
	ASSERT_EQ(bytes.substr(6, 4), "JFIF");
	std::string lying = bytes;
	// Bytes 4 and 5 hold the segment's length, high byte first, after the two-byte start marker
	// and the segment's own two-byte marker.
	lying[4] = static_cast<char>(0xFF);
	lying[5] = static_cast<char>(0xFF);
	const std::string cases[] = {lying, bytes.substr(0, bytes.size() / 2), bytes.substr(0, 20), "\xFF\xD8\xFF"};
	for (const std::string& data : cases)
	{
		std::string why;
		EXPECT_EQ(decode(data, why), nullptr) << data.size();
		EXPECT_FALSE(why.empty());
	}
}
