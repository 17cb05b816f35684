#ifndef VTE_TOOLS_PICTURE_H
#define VTE_TOOLS_PICTURE_H

#include <string>
#include <vector>

//! A colour with straight (not premultiplied) alpha, components 0 to 1.
struct Rgba
{
	float r = 0, g = 0, b = 0, a = 0;

	Rgba() = default;
	Rgba(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
	//! From 0xRRGGBB, opaque.
	static Rgba hex(unsigned rgb, float a = 1);

	Rgba operator*(float k) const { return Rgba(r * k, g * k, b * k, a); }
	Rgba withAlpha(float alpha) const { return Rgba(r, g, b, alpha); }
};

Rgba mix(const Rgba& x, const Rgba& y, float t);

//! An image in memory that the asset tools paint and save as PNG or JPG.
class Picture
{
public:
	Picture(int width, int height, const Rgba& fill = Rgba());

	int width() const { return Width; }
	int height() const { return Height; }
	Rgba& at(int x, int y) { return Pixels[std::size_t(y) * Width + x]; }
	const Rgba& at(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }

	//! Draws `colour` over the pixel with the given coverage (source-over).
	void blend(int x, int y, const Rgba& colour, float coverage);
	//! Draws another picture over this one with its top-left corner at (x, y).
	void draw(const Picture& other, int x, int y);

	//! Writes the file; the extension picks the format (JPG at high quality).
	//! Returns false when the engine could not write it.
	bool save(const std::string& path) const;
	//! Loads a PNG or JPG through the engine; an empty 0 x 0 picture on failure.
	static Picture load(const std::string& path);

private:
	int Width, Height;
	std::vector<Rgba> Pixels;
};

#endif
