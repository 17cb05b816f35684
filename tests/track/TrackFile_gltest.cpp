// The splat map on the OpenGL driver lives in a texture: saving reads it back from
// there, loading uploads it, and the export writes it out as splatt.png.
#include "../terrain/TerrainFixture.h"

#include "GlDevice.h"
#include "TempDir.h"
#include "roads/CheckLineList.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "track/Track.h"
#include "base/ObjectIds.h"

#include <gtest/gtest.h>
#include <physfs.h>

#include <memory>

using namespace irr;

namespace
{
// A row is 1024 pixels of 4 bytes, 4096 in all, and 7 * 4096 is a multiple of 256. Without i /
// 4096 all rows would be equal, and a shifted or flipped row would go unnoticed.
u8 patternByte(u32 i)
{
	return static_cast<u8>((i * 7 + i / 4096) & 0xff);
}
} // namespace

TEST(TrackFileGl, TheSplatMapSurvivesSavingLoadingAndExporting)
{
	if (!PHYSFS_isInit())
		PHYSFS_init(nullptr);
	GlDevice gl(core::dimension2du(64, 64));
	TempDir dir;
	terrain_fixture::makeTextures(gl.device(), dir);
	dir.mkdir("editor/maps");
	dir.mkdir("tracks");
	std::unique_ptr<Track> track(new Track(gl.scene(), 10.f, 10.f));
	track->fileName = "gl";
	u8* pixels = track->getTerrain()->lockSplat(false);
	ASSERT_TRUE(pixels);
	// Every fourth byte is alpha and stays 255; the three before it, blue, green and red, carry
	// the pattern.
	for (u32 i = 0; i < Terrain::SplatBytes; ++i)
		pixels[i] = i % 4 == 3 ? 255 : patternByte(i);
	track->getTerrain()->unlockSplat();
	const std::string maps = dir / "editor/maps";
	ASSERT_TRUE(track->save(maps.c_str()).ok);
	track->removeSceneNodes();
	// The first track goes before the load, so the pattern found below has come through the file.
	track.reset();
	resetObjectIds();

	TrackReport report;
	track.reset(new Track(gl.scene(), (maps + "/gl").c_str(), report));
	ASSERT_TRUE(track->isValid());
	const u8* loaded = track->getTerrain()->lockSplat(true);
	ASSERT_TRUE(loaded);
	// Mismatches are counted and checked once, as a check for each of some four million bytes
	// could flood the output.
	u32 wrong = 0;
	for (u32 i = 0; i < Terrain::SplatBytes; ++i)
		wrong += loaded[i] != (i % 4 == 3 ? 255 : patternByte(i));
	track->getTerrain()->unlockSplat();
	EXPECT_EQ(wrong, 0u);

	ASSERT_TRUE(track->exportTrack((dir / "tracks/").c_str(), maps.c_str()).ok);
	video::IImage* image = gl.driver()->createImageFromFile((dir / "tracks/gl/splatt.png").c_str());
	ASSERT_TRUE(image);
	EXPECT_EQ(image->getDimension(), core::dimension2du(1024, 1024));
	for (u32 y : {1u, 500u, 1023u})
		for (u32 x : {1u, 333u, 1023u})
		{
			// The pixel's offset in the splat map. For x = 333, y = 1 it is 4 * 1357 = 5428, so
			// blue must be (5428 * 7 + 1) & 0xff = 109 and green 116.
			const u32 i = 4 * (y * 1024 + x);
			const video::SColor c = image->getPixel(x, y);
			EXPECT_EQ(c.getBlue(), patternByte(i)) << x << "," << y;
			EXPECT_EQ(c.getGreen(), patternByte(i + 1)) << x << "," << y;
			EXPECT_EQ(c.getRed(), patternByte(i + 2)) << x << "," << y;
		}
	// The caller owns an image from createImageFromFile and has to drop it.
	image->drop();
	track->removeSceneNodes();
	resetObjectIds();
}
