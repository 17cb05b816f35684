#ifndef VTE_TESTS_TERRAINFIXTURE_H
#define VTE_TESTS_TERRAINFIXTURE_H

#include "TempDir.h"
#include "terrain/Brush.h"
#include "terrain/BrushStroke.h"

#include <irrlicht.h>

#include <string>

//! Small solid-colour stand-ins for the default ground and sky textures, written as
//! real JPEG files into a temporary data folder that the device's file system mounts.
//! A brush with the stroke that holds it, set up together the way the tests need
//! them: `terrain.modify(b, b)`.
struct HeldBrush : Brush, BrushStroke
{
};

namespace terrain_fixture
{
struct NamedColour
{
	const char* name;
	irr::video::SColor colour;
};

const NamedColour Textures[] = {
	{"dirt.jpg", irr::video::SColor(255, 150, 90, 30)},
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
template <typename T> inline void append(std::string& out, const T& value)
{
	out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

inline void appendName(std::string& out, const std::string& name)
{
	out += static_cast<char>(name.size() + 1);
	out += name;
	out += '\0';
}

//! A terrain record as a file would hold it.
inline std::string record(irr::f32 sx, irr::f32 sz, irr::u32 nx, irr::u32 nz, irr::u32 splatW = 1024,
	irr::f32 height = 0.f)
{
	std::string out;
	append(out, sx);
	append(out, sz);
	append(out, nx);
	append(out, nz);
	for (irr::u32 i = 0; i < nx * nz && nx <= 400 && nz <= 400; ++i)
		append(out, height);
	append(out, splatW);
	append(out, irr::u32(1024));
	for (irr::u32 i = 0; i < 1024 * 1024; ++i)
		out += std::string("\x00\x00\x00\xff", 4);
	for (const char* name : {"dirt.jpg", "grass2.jpg", "rock_brown.jpg", "sand2.jpg"})
		appendName(out, name);
	return out;
}
} // namespace terrain_fixture

#endif
