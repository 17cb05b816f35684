#ifndef VTE_TESTS_GLDEVICE_H
#define VTE_TESTS_GLDEVICE_H

#include <irrlicht.h>

#include <vector>

//! A real OpenGL device on the display in $DISPLAY, for what the null driver can't do:
//! texture locking, shaders, render targets, pixels on screen.
class GlDevice
{
public:
	explicit GlDevice(const irr::core::dimension2du& size = irr::core::dimension2du(640, 480));
	~GlDevice();
	GlDevice(const GlDevice&) = delete;
	GlDevice& operator=(const GlDevice&) = delete;

	irr::IrrlichtDevice* device() const { return Device; }
	irr::video::IVideoDriver* driver() const { return Device->getVideoDriver(); }
	irr::scene::ISceneManager* scene() const { return Device->getSceneManager(); }

	//! Reads the back buffer; call after drawing and before endScene.
	//! Row 0 of the result is the top of the window.
	void readBackBuffer();
	irr::video::SColor pixel(irr::s32 x, irr::s32 y) const;

	//! Mesa unloads its software driver when a device closes, before the leak checker
	//! runs, and the driver's own allocations then show up without a module name to
	//! suppress them by. Loading it once more, never to be unloaded, keeps the name.
	static void keepMesaDriverLoaded();

private:
	irr::IrrlichtDevice* Device = nullptr;
	irr::core::dimension2du Size;
	std::vector<irr::u8> Pixels;
};

#endif
