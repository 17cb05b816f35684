#ifndef VTE_TESTS_TERRAINFIXTURE_H
#define VTE_TESTS_TERRAINFIXTURE_H

#include "TempDir.h"

#include <irrlicht.h>

#include <string>

//! Small solid-colour stand-ins for the default ground and sky textures, written as
//! real JPEG files into a temporary data folder that the device's file system mounts.
namespace terrain_fixture
{
struct NamedColour
{
	const char* name;
	irr::video::SColor colour;
};

const NamedColour Textures[] = {
	{"dirt.jpg", irr::video::SColor(255, 200, 40, 40)},
	{"grass2.jpg", irr::video::SColor(255, 40, 200, 40)},
	{"rock_brown.jpg", irr::video::SColor(255, 40, 40, 200)},
	{"sand2.jpg", irr::video::SColor(255, 220, 200, 60)},
	{"summersky_t.jpg", irr::video::SColor(255, 100, 150, 250)},
	{"summersky_b.jpg", irr::video::SColor(255, 90, 140, 240)},
	{"summersky_e.jpg", irr::video::SColor(255, 80, 130, 230)},
	{"summersky_w.jpg", irr::video::SColor(255, 70, 120, 220)},
	{"summersky_s.jpg", irr::video::SColor(255, 60, 110, 210)},
	{"summersky_n.jpg", irr::video::SColor(255, 50, 100, 200)},
	{"other.jpg", irr::video::SColor(255, 128, 128, 128)},
};

//! Writes the textures into `dir` and mounts it, as the editor mounts its texture folder.
inline void makeTextures(irr::IrrlichtDevice* device, const TempDir& dir)
{
	irr::video::IVideoDriver* driver = device->getVideoDriver();
	for (const NamedColour& t : Textures)
	{
		irr::video::IImage* image = driver->createImage(irr::video::ECF_R8G8B8, irr::core::dimension2du(16, 16));
		image->fill(t.colour);
		driver->writeImageToFile(image, (dir / t.name).c_str(), 100);
		image->drop();
	}
	device->getFileSystem()->addFileArchive(dir.path().c_str(), false, false, irr::io::EFAT_FOLDER);
}

//! A ray straight down through (x, z).
inline irr::core::line3df down(irr::f32 x, irr::f32 z)
{
	return irr::core::line3df(x, 100.f, z, x, -100.f, z);
}
} // namespace terrain_fixture

#endif
