// splatt.png is written by the editor's own encoder, with a faster filter and
// compression than the engine's writer used: the game must get the same pixels.
#include "terrain/Terrain.h"

#include "NullDevice.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace irr;

namespace
{
//! Every pixel of a PNG file as the engine reads it, in the splat map's own layout
//! (blue, green, red, alpha per pixel, rows as they lie in memory).
std::vector<u8> pixelsOf(const NullDevice& engine, const std::string& path)
{
	video::IImage* image = engine.driver()->createImageFromFile(path.c_str());
	if (!image)
		return {};
	std::vector<u8> bytes;
	const core::dimension2du size = image->getDimension();
	for (u32 y = 0; y < size.Height; ++y)
		for (u32 x = 0; x < size.Width; ++x)
		{
			const video::SColor c = image->getPixel(x, y);
			bytes.insert(bytes.end(), {static_cast<u8>(c.getBlue()), static_cast<u8>(c.getGreen()),
										  static_cast<u8>(c.getRed()), static_cast<u8>(c.getAlpha())});
		}
	image->drop();
	return bytes;
}
} // namespace

TEST(SplatFile, HoldsTheMapsPixelsExactlyAsTheEnginesWriterDid)
{
	const NullDevice engine;
	const TempDir dir;
	Terrain* terrain = new Terrain(engine.root(), engine.scene(), 1, 50.f, 50.f, 20, 20);
	terrain->drop();
	// uniform stretches, sharp edges and noise, with every alpha from clear to opaque
	u8* map = terrain->lockSplat(false);
	ASSERT_NE(map, nullptr);
	for (u32 i = 0; i < Terrain::SplatBytes; ++i)
	{
		const u32 pixel = i / 4, x = pixel % Terrain::SplatWidth, y = pixel / Terrain::SplatWidth;
		map[i] = y < 300 ? static_cast<u8>(i % 4 == 3 ? x % 256 : 40 * (i % 4))
						 : static_cast<u8>((x * 7919u + y * 104729u + i % 4 * 31u) % 251u);
	}
	const std::vector<u8> expected(map, map + Terrain::SplatBytes);
	terrain->unlockSplat();

	ASSERT_TRUE(terrain->writeSplatImage((dir / "splatt.png").c_str()));
	const std::vector<u8> written = pixelsOf(engine, dir / "splatt.png");
	ASSERT_EQ(written.size(), expected.size());
	EXPECT_EQ(std::memcmp(written.data(), expected.data(), expected.size()), 0);

	// the picture the engine's own writer makes of the same map
	video::IImage* image = engine.driver()->createImageFromData(video::ECF_A8R8G8B8,
		core::dimension2du(Terrain::SplatWidth, Terrain::SplatHeight), const_cast<u8*>(expected.data()), false, false);
	ASSERT_TRUE(engine.driver()->writeImageToFile(image, (dir / "engine.png").c_str()));
	image->drop();
	EXPECT_EQ(pixelsOf(engine, dir / "engine.png"), written);
}
