#include "viewport/Indicator.h"
#include "viewport/Viewport.h"

#include "GlDevice.h"

#include "base/KeyState.h"
#include "base/MouseState.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <GL/gl.h>
// last: Xlib's macros (None, Status) would clash with the headers above
#include <X11/Xlib.h>

using namespace irr;

namespace
{
const char* const ModelName = "test-orientation-quad";
const video::SColor Grey(255, 130, 130, 130);

// Alpha is ignored. The channels are unsigned, so the smaller is taken from the larger; a plain
// difference could wrap round. With the default tolerance 130 matches 132 but not 133.
bool same(video::SColor a, video::SColor b, u32 tolerance = 2)
{
	auto close = [tolerance](u32 x, u32 y) { return (x > y ? x - y : y - x) <= tolerance; };
	return close(a.getRed(), b.getRed()) && close(a.getGreen(), b.getGreen())
		&& close(a.getBlue(), b.getBlue());
}

//! The back buffer of one frame, at whatever size the window has now.
class Frame
{
public:
	explicit Frame(const core::dimension2du& size) : Size(size), Pixels(size.Width * size.Height * 4)
	{
		glReadBuffer(GL_BACK);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glReadPixels(0, 0, static_cast<GLsizei>(size.Width), static_cast<GLsizei>(size.Height), GL_RGBA,
			GL_UNSIGNED_BYTE, Pixels.data());
	}
	video::SColor pixel(s32 x, s32 y) const
	{
		// OpenGL's rows start at the bottom
		const std::size_t row = Size.Height - 1 - static_cast<std::size_t>(y);
		// In a window 720 high, y = 0 reads row 719 of the buffer and y = 719 reads row 0. Each
		// pixel takes four bytes.
		const u8* p = &Pixels[(row * Size.Width + static_cast<std::size_t>(x)) * 4];
		return video::SColor(255, p[0], p[1], p[2]);
	}

private:
	core::dimension2du Size;
	std::vector<u8> Pixels;
};

//! The texture's pixels, read back from the render target.
class TexturePixels
{
public:
	// The texture stays locked for the life of this object, and the destructor unlocks it only if
	// the lock succeeded. Check valid() before calling pixel(), which does not test Data. Pitch is
	// in pixels, not bytes, because a row may be longer than the picture is wide.
	explicit TexturePixels(video::ITexture* texture) : Texture(texture)
	{
		Data = static_cast<const u32*>(texture->lock(video::ETLM_READ_ONLY));
		Pitch = texture->getPitch() / 4;
	}
	~TexturePixels()
	{
		if (Data)
			Texture->unlock();
	}
	video::SColor pixel(s32 x, s32 y) const
	{
		return video::SColor(Data[static_cast<std::size_t>(y) * Pitch + static_cast<std::size_t>(x)]);
	}
	bool valid() const { return Data != nullptr; }

private:
	video::ITexture* Texture;
	const u32* Data = nullptr;
	std::size_t Pitch = 0;
};

//! The editor's 3D view on a real OpenGL window, with a flat orientation model whose
//! every texel has its own colour, so that any shift or turn of the picture shows.
class IndicatorTest : public testing::Test
{
protected:
	IndicatorTest() : gl(core::dimension2du(1280, 720))
	{
		gl.device()->getLogger()->setLogLevel(ELL_NONE);
		addModel();
		scene::ISceneManager* smgr = gl.scene();
		maya = smgr->addCameraSceneNodeMaya(nullptr, -1500.f, 200.f, 1500.f, -1, 70.f, true);
		maya->setFarValue(20000.f);
		maya->setInputReceiverEnabled(false);
		editing = smgr->addCameraSceneNode(nullptr, core::vector3df(25, 50, 30),
			core::vector3df(5, 10, 6), -1, true);
		owned = std::make_unique<Viewport>(editing, &mouse, &keys, ModelName, doc);
		view = owned.get();
		view->setMayaCamera(maya);
		smgr->setActiveCamera(editing);
		indicator = view->getIndicator();
	}

	void addModel()
	{
		video::IVideoDriver* driver = gl.driver();
		video::IImage* image = driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(64, 64));
		// Red grows by 4 per column and green by 4 per row, up to 252. That step is larger than
		// the tolerance of same(), so even neighbouring texels count as different.
		for (u32 j = 0; j < 64; ++j)
			for (u32 i = 0; i < 64; ++i)
				image->setPixel(i, j, video::SColor(255, 4 * i, 4 * j, (7 * i + 13 * j) % 256));
		video::ITexture* texels = driver->addTexture("test-texels", image);
		image->drop();

		scene::SMeshBuffer* quad = new scene::SMeshBuffer();
		const video::SColor white(255, 255, 255, 255);
		const f32 r = 100.f;
		quad->Vertices.push_back(video::S3DVertex(-r, 0, -r, 0, 1, 0, white, 0, 1));
		quad->Vertices.push_back(video::S3DVertex(r, 0, -r, 0, 1, 0, white, 1, 1));
		quad->Vertices.push_back(video::S3DVertex(r, 0, r, 0, 1, 0, white, 1, 0));
		quad->Vertices.push_back(video::S3DVertex(-r, 0, r, 0, 1, 0, white, 0, 0));
		const u16 indices[] = {0, 2, 1, 0, 3, 2};
		for (u16 i : indices)
			quad->Indices.push_back(i);
		// Without lighting and filtering the texels reach the screen in their own colours, with no
		// shading and no blending at their edges.
		quad->Material.Lighting = false;
		quad->Material.BackfaceCulling = false;
		quad->Material.setTexture(0, texels);
		quad->Material.TextureLayer[0].BilinearFilter = false;
		// The buffer's box comes first, because the mesh builds its own box from those of its
		// buffers.
		quad->recalculateBoundingBox();
		scene::SMesh* mesh = new scene::SMesh();
		mesh->addMeshBuffer(quad);
		// Each container takes its own reference, so dropping ours leaves the cache as the model's
		// owner.
		quad->drop();
		mesh->recalculateBoundingBox();
		scene::SAnimatedMesh* model = new scene::SAnimatedMesh(mesh);
		mesh->drop();
		gl.scene()->getMeshCache()->addMesh(ModelName, model);
		model->drop();
	}

	//! One frame as the editor draws it; the back buffer is read before it is shown.
	Frame frame()
	{
		video::IVideoDriver* driver = gl.driver();
		// This clear colour is far from Grey, so allGrey() cannot pass on pixels that nothing
		// after the clear has touched.
		driver->beginScene(true, true, video::SColor(255, 120, 80, 170));
		// The texture is filled before drawIndicator() puts the square on the screen, so a camera
		// turn shows without a frame's delay.
		indicator->renderToTexture();
		gl.scene()->drawAll();
		gl.device()->getGUIEnvironment()->drawAll();
		view->drawIndicator();
		Frame shot(driver->getScreenSize());
		driver->endScene();
		return shot;
	}

	//! Share of the square's pixels (every third) that show the texture's pixels at `source`.
	static double matchingShare(const Frame& shot, const TexturePixels& texture,
		const core::recti& square, const core::recti& source)
	{
		// A square of 256 pixels gives 86 x 86 = 7396 samples, so a share above 0.99 allows at
		// most 73 misses. Texels that are not fully opaque count as misses, so a high share also
		// means that the model covers the square. The square must not be empty, or the division is
		// 0 / 0.
		int matching = 0, total = 0;
		for (s32 y = 0; y < square.getHeight(); y += 3)
			for (s32 x = 0; x < square.getWidth(); x += 3, ++total)
			{
				const video::SColor t = texture.pixel(source.UpperLeftCorner.X + x,
					source.UpperLeftCorner.Y + y);
				if (t.getAlpha() == 255
					&& same(shot.pixel(square.UpperLeftCorner.X + x, square.UpperLeftCorner.Y + y), t))
					++matching;
			}
		return static_cast<double>(matching) / total;
	}

	//! No pixel in the rectangle shows anything but the background.
	static bool allGrey(const Frame& shot, const core::recti& area)
	{
		for (s32 y = area.UpperLeftCorner.Y; y < area.LowerRightCorner.Y; ++y)
			for (s32 x = area.UpperLeftCorner.X; x < area.LowerRightCorner.X; ++x)
				if (!same(shot.pixel(x, y), Grey))
					return false;
		return true;
	}

	//! Looks straight down, as after any first move of the editing camera.
	void lookStraightDown()
	{
		mouse.middleHeld = true;
		// The drag has no length: holding the button for one step is enough to bring the camera to
		// its straight-down view.
		mouse.x0 = mouse.x = 600;
		mouse.y0 = mouse.y = 300;
		view->getCamera().animate(16.f);
		mouse.middleHeld = false;
	}

	GlDevice gl;
	MouseState mouse;
	KeyState keys;
	scene::ICameraSceneNode* maya = nullptr;
	scene::ICameraSceneNode* editing = nullptr;
	Viewport* view = nullptr;
	Indicator* indicator = nullptr;
	// last, so that they go first: the view before the document it listens to
	TrackDocument doc;
	std::unique_ptr<Viewport> owned;
};
} // namespace

TEST_F(IndicatorTest, TheCornerShowsTheCentreOfTheIndicatorView)
{
	ASSERT_NE(indicator->getModel(), nullptr);
	ASSERT_NE(indicator->getTexture(), nullptr);
	EXPECT_EQ(indicator->getTexture()->getSize(), core::dimension2du(1280, 720));
	EXPECT_EQ(indicator->getTexture()->getName().getPath(), "RTT1");
	// The square's side is a fifth of the window's width, 1280 / 5 = 256, in the bottom left
	// corner. The source has the same size, centred in the texture: (1280 - 256) / 2 = 512 and
	// (720 - 256) / 2 = 232.
	EXPECT_EQ(indicator->cornerRect(), core::recti(0, 464, 256, 720));
	EXPECT_EQ(indicator->sourceRect(), core::recti(512, 232, 768, 488));

	const Frame shot = frame();
	const TexturePixels texture(indicator->getTexture());
	ASSERT_TRUE(texture.valid());
	EXPECT_GT(matchingShare(shot, texture, indicator->cornerRect(), indicator->sourceRect()), 0.99);
	// the same square taken a few pixels off would not match
	EXPECT_LT(matchingShare(shot, texture, indicator->cornerRect(), core::recti(516, 232, 772, 488)),
		0.9);
	EXPECT_LT(matchingShare(shot, texture, indicator->cornerRect(), core::recti(512, 228, 768, 484)),
		0.9);
	EXPECT_TRUE(allGrey(shot, core::recti(256, 464, 262, 720))) << "right of the square";
	EXPECT_TRUE(allGrey(shot, core::recti(0, 458, 256, 464))) << "above the square";
	EXPECT_TRUE(allGrey(shot, core::recti(300, 100, 900, 400))) << "the empty scene itself";
}

TEST_F(IndicatorTest, AfterAResizeTheSquareFitsTheNewWindow)
{
	const video::SExposedVideoData& x11 = gl.driver()->getExposedVideoData();
	XResizeWindow(static_cast<Display*>(x11.OpenGLLinux.X11Display), x11.OpenGLLinux.X11Window, 1000,
		800);
	XFlush(static_cast<Display*>(x11.OpenGLLinux.X11Display));
	// The window system resizes in its own time, and the driver learns the new size from the
	// events that run() handles. The wait ends after about two seconds, and the assertion below
	// then reports a resize that never came.
	for (int i = 0; i < 200 && gl.driver()->getScreenSize() != core::dimension2du(1000, 800); ++i)
	{
		gl.device()->run();
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	}
	ASSERT_EQ(gl.driver()->getScreenSize(), core::dimension2du(1000, 800));
	indicator->resize();
	ASSERT_NE(indicator->getTexture(), nullptr);
	EXPECT_EQ(indicator->getTexture()->getSize(), core::dimension2du(1000, 800));
	EXPECT_EQ(indicator->cornerRect(), core::recti(0, 600, 200, 800));
	EXPECT_EQ(indicator->sourceRect(), core::recti(400, 300, 600, 500));

	const Frame shot = frame();
	const TexturePixels texture(indicator->getTexture());
	ASSERT_TRUE(texture.valid());
	EXPECT_GT(matchingShare(shot, texture, indicator->cornerRect(), indicator->sourceRect()), 0.99);
	EXPECT_TRUE(allGrey(shot, core::recti(200, 600, 206, 800))) << "right of the square";
	EXPECT_TRUE(allGrey(shot, core::recti(0, 594, 200, 600))) << "above the square";
}

TEST_F(IndicatorTest, TheCameraModeShowsNoIndicator)
{
	const core::recti corner = indicator->cornerRect();
	// Without this check a corner that is always empty would pass the test.
	ASSERT_FALSE(allGrey(frame(), corner)) << "the model shows outside the camera mode";
	view->setState(ViewportState::Camera);
	EXPECT_TRUE(allGrey(frame(), corner));
	view->setState(ViewportState::Camera);
	EXPECT_FALSE(allGrey(frame(), corner)) << "back in Select";
}

TEST_F(IndicatorTest, TurningTheEditingCameraTurnsTheModelInTheSameFrame)
{
	lookStraightDown();
	const Frame before = frame();

	// 450 pixels of a middle-button drag to the left: a quarter turn
	mouse.middleHeld = true;
	// lookStraightDown() left y0 and y equal, so the drag is purely sideways and the camera turns
	// without tilting.
	mouse.x0 = 600;
	mouse.x = 150;
	view->getCamera().animate(16.f);
	const Frame after = frame();

	// up the screen was +Z and is now -X: the picture turned a quarter clockwise about
	// the square's centre, a pixel corner, so the pixel at (dx, dy) went to (-dy - 1, dx)
	const core::position2di centre = indicator->cornerRect().getCenter();
	// 81 x 81 = 6561 points are compared. The offsets reach at most 121 pixels from the centre,
	// inside the square's half side of 128. For example, the point 120 above the centre, (0,
	// -120), is looked for at (119, 0), to the right.
	int turned = 0, turnedTheOtherWay = 0, unchanged = 0, total = 0;
	for (s32 dy = -120; dy <= 120; dy += 3)
		for (s32 dx = -120; dx <= 120; dx += 3, ++total)
		{
			const video::SColor was = before.pixel(centre.X + dx, centre.Y + dy);
			turned += same(after.pixel(centre.X - dy - 1, centre.Y + dx), was);
			turnedTheOtherWay += same(after.pixel(centre.X + dy, centre.Y - dx - 1), was);
			unchanged += same(after.pixel(centre.X + dx, centre.Y + dy), was);
		}
	EXPECT_GT(turned, total * 99 / 100);
	// These two limits rule out a picture so uniform that it would match under any turn.
	EXPECT_LT(turnedTheOtherWay, total / 2);
	EXPECT_LT(unchanged, total / 2);
}
