/*
 * Opens an OpenGL window through Irrlicht and copies its back buffer to memory, where single
 * pixels can be checked. readBackBuffer() fills the copy and pixel() looks only there, so it shows
 * the frame as last read, not what was drawn since.
 */
#include "GlDevice.h"

#include "editor/X11Platform.h"

#include <GL/gl.h>
#include <dlfcn.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

using namespace irr;

void GlDevice::keepMesaDriverLoaded()
{
	static bool done = false;
	if (done)
		return;
	// Set before loading, so a failed attempt isn't repeated.
	done = true;
	const char* folder = std::getenv("LIBGL_DRIVERS_PATH");
	const std::string path = std::string(folder ? folder : "/usr/lib/x86_64-linux-gnu/dri")
		+ "/swrast_dri.so";
	dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE);
}

GlDevice::GlDevice(const core::dimension2du& size) : Size(size)
{
	if (!std::getenv("DISPLAY"))
		throw std::runtime_error("GL tests need an X display in $DISPLAY (the test command starts one)");
	keepMesaDriverLoaded();
	X11Platform::installErrorHandler();
	SIrrlichtCreationParameters params;
	params.DriverType = video::EDT_OPENGL;
	params.WindowSize = size;
	params.Bits = 24;
	// the depth the editor's window asks for: the ground lies 5 cm under a fitted road
	params.ZBufferBits = 24;
	params.LoggingLevel = ELL_ERROR;
	Device = createDeviceEx(params);
	if (!Device)
		throw std::runtime_error("no OpenGL device");
}

GlDevice::~GlDevice()
{
	// run() lets the device handle the close request before drop() releases it.
	Device->closeDevice();
	Device->run();
	Device->drop();
}

void GlDevice::readBackBuffer()
{
	Pixels.assign(Size.Width * Size.Height * 4, 0);
	glReadBuffer(GL_BACK);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, static_cast<GLsizei>(Size.Width), static_cast<GLsizei>(Size.Height), GL_RGBA,
		GL_UNSIGNED_BYTE, Pixels.data());
}

video::SColor GlDevice::pixel(s32 x, s32 y) const
{
	// Before the first read, and outside the window, the answer is transparent black.
	if (Pixels.empty() || x < 0 || y < 0 || x >= static_cast<s32>(Size.Width)
		|| y >= static_cast<s32>(Size.Height))
		return video::SColor(0, 0, 0, 0);
	// OpenGL's rows start at the bottom
	const std::size_t row = Size.Height - 1 - static_cast<std::size_t>(y);
	// In a 640 x 480 window, pixel (10, 0) is in row 479, at byte (479 * 640 + 10) * 4 = 1226280.
	const u8* p = &Pixels[(row * Size.Width + static_cast<std::size_t>(x)) * 4];
	// SColor takes alpha first, the buffer holds it last.
	return video::SColor(p[3], p[0], p[1], p[2]);
}
