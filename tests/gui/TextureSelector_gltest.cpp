// The selector on the real OpenGL driver: its thumbnails are textures that carry
// the picture, on screen too, and the chosen texture is the file at its full size.
#include "GlDevice.h"
#include "TempDir.h"
#include "TextureFiles.h"
#include "base/GuiIds.h"
#include "gui/TextureSelector.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
// Stands in for a road that wants a texture; `last` stays null until the selector hands one over.
struct Receiver : ITextureSubscriber
{
	void notify(video::ITexture* texture) override { last = texture; }
	video::ITexture* last = nullptr;
};

// The limits leave room for the small colour shifts that scaling brings.
bool reddish(video::SColor p) { return p.getRed() > 200 && p.getGreen() < 60 && p.getBlue() < 60; }
bool bluish(video::SColor p) { return p.getBlue() > 200 && p.getRed() < 60 && p.getGreen() < 60; }
} // namespace

TEST(TextureSelectorGl, ThumbnailsShowThePictureAndTheChoiceIsTheWholeFile)
{
	// Declared before the device, so that the files are still there until the device is gone.
	TempDir folder;
	ASSERT_TRUE(TextureFiles::writeHalvesPng(folder / "textures/halves.png", 1024, 512, false));
	GlDevice gl(core::dimension2du(1280, 720));
	io::IFileArchive* archive = nullptr;
	ASSERT_TRUE(gl.device()->getFileSystem()->addFileArchive((folder / "textures").c_str(), false, false,
		io::EFAT_FOLDER, "", &archive));
	int frames = 0;
	TextureSelector::Setup setup;
	setup.device = gl.device();
	setup.screenSize = core::dimension2du(1280, 720);
	setup.textures = archive;
	setup.render = [&] { ++frames; };
	TextureSelector selector(setup);
	Receiver road;
	selector.addSubscriber(&road);
	// Thumbnails are ready only after repeated updates, so nothing about them can be checked
	// before this loop ends.
	while (selector.isLoading())
		selector.update();

	gui::IGUIElement* thumb = selector.getThumbnailButton(0);
	ASSERT_TRUE(thumb->isVisible());
	video::IVideoDriver* driver = gl.driver();
	video::ITexture* small = driver->getTexture("thumbnail:halves.png");
	ASSERT_NE(small, nullptr);
	EXPECT_EQ(small->getSize(), core::dimension2du(64, 64));
	{
		const u32* pixels = static_cast<const u32*>(small->lock(video::ETLM_READ_ONLY));
		ASSERT_NE(pixels, nullptr);
		// The pitch is in bytes and may be larger than the row, so it is divided by 4 bytes a
		// pixel. The samples are on row 32, at columns 5 and 58, each 5 pixels from its edge of
		// the 64.
		const u32 pitch = small->getPitch() / 4;
		EXPECT_TRUE(reddish(video::SColor(pixels[32 * pitch + 5])));
		EXPECT_TRUE(bluish(video::SColor(pixels[32 * pitch + 58])));
		small->unlock();
	}

	// on screen: the button at (790, 130) to (840, 180), the left of its picture red
	driver->beginScene(true, true, video::SColor(255, 130, 130, 130));
	gl.device()->getGUIEnvironment()->drawAll();
	// Has to come before `endScene`, which swaps the buffers and leaves the back buffer's content
	// undefined.
	gl.readBackBuffer();
	driver->endScene();
	// The samples lie 7 pixels inside the button's left and right edges, at half its height.
	EXPECT_TRUE(reddish(gl.pixel(797, 155))) << gl.pixel(797, 155).color;
	EXPECT_TRUE(bluish(gl.pixel(833, 155))) << gl.pixel(833, 155).color;

	selector.buttonClicked(GuiId::TexturesFirstThumb);
	ASSERT_NE(road.last, nullptr);
	EXPECT_EQ(road.last->getOriginalSize(), core::dimension2du(1024, 512));
	// Asking by the file's name gives the same texture object, so the choice is the driver's
	// shared texture and not the thumbnail.
	EXPECT_EQ(road.last, driver->getTexture("halves.png"));
	EXPECT_FALSE(selector.isOpen());
}
