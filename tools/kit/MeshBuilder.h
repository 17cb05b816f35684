#ifndef VTE_TOOLS_MESHBUILDER_H
#define VTE_TOOLS_MESHBUILDER_H

#include "Picture.h"

#include <irrlicht.h>

#include <string>
#include <vector>

//! The colours models are painted with. The engine's B3D loader lights models by
//! their texture, not their vertex colours, so every part samples the middle of
//! its colour's swatch in one shared palette texture (and carries the colour too).
namespace palette
{
enum Colour
{
	White, Black, Grey, DarkGrey, Red, DarkRed, Orange, Yellow, Banana, BananaTip,
	Green, DarkGreen, Leaf, Pine, Brown, DarkBrown, Wood, Straw, Blue, DarkBlue,
	Sky, Cyan, Purple, Pink, Stone, DarkStone, Sand, Roof, Brick, Glass, Metal, Rubber,
	Count
};

Rgba colour(Colour c);
//! The texture: 8 x 8 swatches of 8 pixels.
Picture picture();
const char* const FileName = "object_palette.png";
irr::core::vector2df uv(Colour c);
} // namespace palette

//! Builds one mesh buffer from simple solids, each through the current transform.
class MeshBuilder
{
public:
	MeshBuilder();
	~MeshBuilder();
	MeshBuilder(const MeshBuilder&) = delete;
	MeshBuilder& operator=(const MeshBuilder&) = delete;

	void setTransform(const irr::core::matrix4& m) { Transform = m; }
	void resetTransform() { Transform.makeIdentity(); }

	void box(const irr::core::vector3df& centre, const irr::core::vector3df& size, palette::Colour c);
	//! A frustum along +y from `base`; a cone when the top radius is 0.
	void cylinder(const irr::core::vector3df& base, irr::f32 bottomRadius, irr::f32 topRadius,
		irr::f32 height, int segments, palette::Colour c, bool caps = true);
	void sphere(const irr::core::vector3df& centre, const irr::core::vector3df& radii, int rings,
		int segments, palette::Colour c);
	//! A tube through the centres with a radius at each; closed at both ends.
	void tube(const std::vector<irr::core::vector3df>& centres, const std::vector<irr::f32>& radii,
		int segments, palette::Colour c);
	//! A flat polygon (a fan); its front is the side from which the corners run clockwise.
	void polygon(const std::vector<irr::core::vector3df>& corners, palette::Colour c);
	//! The same, turned so that its front faces away from `inside`.
	void face(std::vector<irr::core::vector3df> corners, palette::Colour c,
		const irr::core::vector3df& inside);

	//! The finished mesh, textured with the palette; the caller drops it.
	irr::scene::SMesh* finish();

	//! Faces whose front turned inwards, found by `finish`: a fault of the builder.
	int inwardFaces() const { return InwardFaces; }

	//! Writes a mesh as a B3D file.
	static bool write(irr::scene::IMesh* mesh, const std::string& path);

private:
	irr::u16 vertex(const irr::core::vector3df& position, const irr::core::vector3df& normal,
		palette::Colour c);
	void triangle(irr::u16 a, irr::u16 b, irr::u16 c);

	irr::core::matrix4 Transform;
	irr::scene::SMeshBuffer* Buffer;
	int InwardFaces = 0;
};

#endif
