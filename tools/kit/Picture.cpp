/*
 * Holds pictures as float pixels, composites onto them and exchanges them with image files through
 * the shared engine device. draw() is blend() repeated over another picture, so both clip at the
 * edges. save() and load() convert between floats and 8-bit channels and drop the engine image
 * they used.
 */
#include "Picture.h"

#include "Engine.h"

#include <irrlicht.h>

#include <algorithm>
#include <cmath>

using namespace irr;

namespace
{

//! One null device for the whole run: it owns the image loaders and writers.
u32 channel(float v)
{
	// Clamping keeps a value above 1 from spilling into the neighbouring channel when save() packs
	// them; 0.5 becomes 128.
	return u32(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

} // namespace

Rgba Rgba::hex(unsigned rgb, float a)
{
	return Rgba(((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a);
}

Rgba mix(const Rgba& x, const Rgba& y, float t)
{
	return Rgba(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
		x.a + (y.a - x.a) * t);
}

Picture::Picture(int width, int height, const Rgba& fill)
	: Width(width), Height(height), Pixels(std::size_t(width) * height, fill)
{
}

void Picture::blend(int x, int y, const Rgba& colour, float coverage)
{
	if (x < 0 || y < 0 || x >= Width || y >= Height)
		return;
	const float sa = std::clamp(colour.a * coverage, 0.f, 1.f);
	if (sa <= 0)
		return;
	Rgba& d = at(x, y);
	// Dividing by the resulting alpha keeps colours straight: red at half coverage over an empty
	// pixel stays full red with alpha 0.5, and over an opaque one gives an even mix with alpha 1.
	const float oa = sa + d.a * (1 - sa);
	if (oa <= 0)
		return;
	d.r = (colour.r * sa + d.r * d.a * (1 - sa)) / oa;
	d.g = (colour.g * sa + d.g * d.a * (1 - sa)) / oa;
	d.b = (colour.b * sa + d.b * d.a * (1 - sa)) / oa;
	d.a = oa;
}

void Picture::draw(const Picture& other, int x, int y)
{
	for (int j = 0; j < other.height(); ++j)
		for (int i = 0; i < other.width(); ++i)
			blend(x + i, y + j, other.at(i, j), 1);
}

bool Picture::save(const std::string& path) const
{
	video::IVideoDriver* driver = assetEngine()->getVideoDriver();
	video::IImage* image = driver->createImage(video::ECF_A8R8G8B8,
		core::dimension2du(u32(Width), u32(Height)));
	// Filled as one run, which relies on 32-bit rows lying back to back without padding.
	u32* out = static_cast<u32*>(image->lock());
	for (std::size_t i = 0; i < Pixels.size(); ++i)
	{
		const Rgba& p = Pixels[i];
		out[i] = channel(p.a) << 24 | channel(p.r) << 16 | channel(p.g) << 8 | channel(p.b);
	}
	image->unlock();
	const bool ok = driver->writeImageToFile(image, path.c_str(), 92);
	image->drop();
	return ok;
}

Picture Picture::load(const std::string& path)
{
	video::IImage* image = assetEngine()->getVideoDriver()->createImageFromFile(path.c_str());
	if (!image)
		return Picture(0, 0);
	Picture picture(int(image->getDimension().Width), int(image->getDimension().Height));
	for (int y = 0; y < picture.Height; ++y)
		for (int x = 0; x < picture.Width; ++x)
		{
			const video::SColor c = image->getPixel(u32(x), u32(y));
			picture.at(x, y) = Rgba(c.getRed() / 255.f, c.getGreen() / 255.f,
				c.getBlue() / 255.f, c.getAlpha() / 255.f);
		}
	image->drop();
	return picture;
}
