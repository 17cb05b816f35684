// The texture a new road starts with: the texture folder's first road texture by
// name, whatever order the folder lists them in, and plain grey without one.
#include "track/NewRoadTexture.h"

#include "base/FolderArchive.h"

#include "NullDeviceTest.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
class NewRoadTextureTest : public NullDeviceTest
{
protected:
	FolderArchive* mount(const std::string& folder)
	{
		return FolderArchive::mount(files(), folder.c_str(), FolderArchive::Reach::Tree, [](const std::string&) {});
	}
	std::string nameOf(const FolderArchive* archive, s32 index) const
	{
		return index < 0 ? "" : archive->getFileList()->getFullFileName(static_cast<u32>(index)).c_str();
	}
	TempDir dir;
};
} // namespace

TEST_F(NewRoadTextureTest, ARoadTextureNamesAsphaltOrRoadInItsFileName)
{
	const struct
	{
		const char* name;
		bool road;
	} cases[] = {
		{"asphalt.jpg", true}, {"Road_Dashed.PNG", true}, {"town/old_asphalt.bmp", true},
		{"grass.jpg", false}, {"asphalt.txt", false}, {"roads/grass.png", false}, {"railroad.jpeg", true},
	};
	for (const auto& c : cases)
		EXPECT_EQ(NewRoadTexture::isRoadTexture(c.name), c.road) << c.name;
}

TEST_F(NewRoadTextureTest, TheFirstRoadTextureByNameOrPlainGrey)
{
	dir.mkdir("textures");
	dir.mkdir("textures/town");
	for (const char* name : {"textures/grass.jpg", "textures/town/road_b.png", "textures/road_c.png",
			 "textures/asphalt_a.txt", "textures/town/asphalt_z.jpg"})
		dir.write(name, "x");
	FolderArchive* archive = mount(dir / "textures");
	ASSERT_NE(archive, nullptr);
	EXPECT_EQ(nameOf(archive, NewRoadTexture::firstIn(archive)), "road_c.png");
	archive->drop();

	dir.mkdir("bare");
	dir.write("bare/grass.jpg", "x");
	FolderArchive* bare = mount(dir / "bare");
	ASSERT_NE(bare, nullptr);
	EXPECT_EQ(NewRoadTexture::firstIn(bare), -1);
	EXPECT_EQ(NewRoadTexture::firstIn(nullptr), -1);
	// no road texture, or one that can't be read: the plain grey, made once
	video::ITexture* grey = NewRoadTexture::pick(driver(), files(), bare);
	ASSERT_NE(grey, nullptr);
	EXPECT_EQ(grey, NewRoadTexture::plainGrey(driver()));
	EXPECT_EQ(core::stringc(grey->getName().getPath()), core::stringc(NewRoadTexture::PlainName));
	bare->drop();
}
