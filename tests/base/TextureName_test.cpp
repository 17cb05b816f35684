/*
 * Pins down how a bare file name is cut out of a path, a loaded texture's name and a name stored
 * in a file. Plain paths are split at the forward slash only, while stored names are also split at
 * the backslash. The textures are created from a size and a name, so no image file is needed.
 */
#include "base/TextureName.h"

#include "NullDevice.h"

#include <gtest/gtest.h>

using namespace irr;

TEST(TextureName, ThePathAfterItsLastSlash)
{
	const struct
	{
		const char* path;
		const char* base;
	} cases[] = {{"a/b/grass.jpg", "grass.jpg"}, {"grass.jpg", "grass.jpg"}, {"/abs/road.png", "road.png"},
		{"folder/", ""}, {"", ""}, {"back\\slash.jpg", "back\\slash.jpg"}};
	for (const auto& c : cases)
		EXPECT_EQ(pathBaseName(c.path), core::stringc(c.base)) << c.path;
}

TEST(TextureName, ATexturesNameIsItsFilesBaseNameAndNoTextureHasNone)
{
	NullDevice engine(core::dimension2du(64, 64));
	video::IVideoDriver* driver = engine.driver();
	video::ITexture* nested = driver->addTexture(core::dimension2du(4, 4), "data/textures/sand.jpg");
	video::ITexture* bare = driver->addTexture(core::dimension2du(4, 4), "mud.jpg");
	ASSERT_TRUE(nested && bare);
	EXPECT_EQ(textureBaseName(nested), core::stringc("sand.jpg"));
	EXPECT_EQ(textureBaseName(bare), core::stringc("mud.jpg"));
	EXPECT_EQ(textureBaseName(nullptr), core::stringc(""));
}

TEST(TextureName, ANameFromAFileKeepsNoFolderOfEitherKind)
{
	const struct
	{
		const char* stored;
		// Whichever separator comes last decides: "a/b\\c.jpg" gives "c.jpg", and a name ending in
		// a separator gives an empty string.
		const char* name;
	} cases[] = {{"../../etc/passwd", "passwd"}, {"C:\\textures\\rock.jpg", "rock.jpg"}, {"a/b\\c.jpg", "c.jpg"},
		{"plain.jpg", "plain.jpg"}, {"", ""}, {"trailing/", ""}};
	for (const auto& c : cases)
		EXPECT_EQ(fileTextureName(c.stored), core::stringc(c.name)) << c.stored;
}
