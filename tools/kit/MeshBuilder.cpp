/*
 * Turns simple solids into one indexed Irrlicht mesh buffer. Each solid works out corners and
 * normals in local space; vertex() applies the current transform and the palette colour, and
 * triangle() appends indices. finish() then attaches the shared palette texture, counts inward
 * faces and wraps the buffer in a mesh that write() can save. Vertices are transformed as they are
 * stored, so a transform must be set before the solid it is meant for.
 */
#include "MeshBuilder.h"

#include "Engine.h"
#include "track/B3DMeshWriter.h"

#include <algorithm>
#include <cmath>

using namespace irr;
using core::vector3df;

namespace palette
{

Rgba colour(Colour c)
{
	// Indexed by the enum, so the entries must stay in the order of Colour; an entry missing at
	// the end would read as 0, which is black.
	static const unsigned table[Count] = {0xf4f4f0, 0x1e1e22, 0x8c9096, 0x4a4e54, 0xd8342c, 0x8a1f1a,
		0xef8a22, 0xf4cf2e, 0xf2d64b, 0x5a4420, 0x4da83c, 0x2a6a22, 0x3f8f2e, 0x2c5e34, 0x8d5e34,
		0x553820, 0xb88a55, 0xe0c06a, 0x2f7fd8, 0x1d3f86, 0x8ccaf0, 0x3fc6d8, 0x8a4fc8, 0xf08ab8,
		0x9a968c, 0x625f58, 0xd8c08a, 0x9c3a2c, 0xa8523a, 0x9fd0e8, 0xb8bec6, 0x2a2a2e};
	return Rgba::hex(table[c]);
}

Picture picture()
{
	// The 32 colours fill four rows of swatches, the upper half of the picture; the lower half
	// stays transparent.
	Picture p(64, 64);
	for (int i = 0; i < Count; ++i)
		for (int y = 0; y < 8; ++y)
			for (int x = 0; x < 8; ++x)
				p.at(8 * (i % 8) + x, 8 * (i / 8) + y) = colour(Colour(i));
	return p;
}

core::vector2df uv(Colour c)
{
	// The swatch's centre, so that filtering does not pull in a neighbour. Red is 4, giving u =
	// (32 + 4) / 64 = 0.5625 and v = 4 / 64 = 0.0625.
	return core::vector2df((8 * (c % 8) + 4) / 64.f, (8 * (c / 8) + 4) / 64.f);
}

} // namespace palette

namespace
{

video::SColor toColour(const Rgba& c)
{
	return video::SColor(255, u32(c.r * 255 + 0.5f), u32(c.g * 255 + 0.5f), u32(c.b * 255 + 0.5f));
}

const f32 Pi = core::PI;

} // namespace

MeshBuilder::MeshBuilder() : Buffer(new scene::SMeshBuffer)
{
}

MeshBuilder::~MeshBuilder()
{
	Buffer->drop();
}

// Positions take the whole transform, normals only its rotation part, and are normalized again in
// case the matrix scales. The index returned is 16 bits wide, so a builder must stay within 65536
// vertices.
u16 MeshBuilder::vertex(const vector3df& position, const vector3df& normal, palette::Colour c)
{
	vector3df p = position, n = normal;
	Transform.transformVect(p);
	Transform.rotateVect(n);
	n.normalize();
	Buffer->Vertices.push_back(video::S3DVertex(p, n, toColour(palette::colour(c)), palette::uv(c)));
	return u16(Buffer->Vertices.size() - 1);
}

void MeshBuilder::triangle(u16 a, u16 b, u16 c)
{
	// the engine's front faces wind clockwise seen from outside
	Buffer->Indices.push_back(a);
	Buffer->Indices.push_back(b);
	Buffer->Indices.push_back(c);
}

void MeshBuilder::polygon(const std::vector<vector3df>& corners, palette::Colour c)
{
	// One normal from the first three corners serves the whole polygon, so there must be at least
	// three, not in a line, and the rest in the same plane.
	const vector3df normal = (corners[1] - corners[0]).crossProduct(corners[2] - corners[0]).normalize();
	std::vector<u16> ids;
	for (const vector3df& p : corners)
		ids.push_back(vertex(p, normal, c));
	// The fan starts at corner 0: four corners give triangles 0 1 2 and 0 2 3. It covers the
	// outline correctly only when that is convex.
	for (std::size_t i = 2; i < ids.size(); ++i)
		triangle(ids[0], ids[i - 1], ids[i]);
}

void MeshBuilder::face(std::vector<vector3df> corners, palette::Colour c, const vector3df& inside)
{
	// A negative dot product means the normal points towards `inside`; reversing the corners flips
	// the winding, and polygon() then derives the opposite normal.
	const vector3df normal = (corners[1] - corners[0]).crossProduct(corners[2] - corners[0]);
	if (normal.dotProduct(corners[0] - inside) < 0)
		std::reverse(corners.begin(), corners.end());
	polygon(corners, c);
}

void MeshBuilder::box(const vector3df& centre, const vector3df& size, palette::Colour c)
{
	const vector3df h = size / 2;
	// Maps signs of -1 and 1 to a corner of the box. Each side adds four vertices of its own, so
	// normals are not shared across edges and the edges stay hard.
	auto P = [&](f32 x, f32 y, f32 z) { return centre + vector3df(x * h.X, y * h.Y, z * h.Z); };
	polygon({P(-1, 1, -1), P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1)}, c);     // top
	polygon({P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), P(-1, -1, 1)}, c); // bottom
	polygon({P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), P(1, -1, -1)}, c); // front (-z)
	polygon({P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), P(-1, -1, 1)}, c);     // back
	polygon({P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1), P(-1, -1, -1)}, c); // left
	polygon({P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), P(1, -1, 1)}, c);     // right
}

void MeshBuilder::cylinder(const vector3df& base, f32 r0, f32 r1, f32 height, int segments,
	palette::Colour c, bool caps)
{
	// How far the side normals tilt upwards: radii 1 and 0 over a height of 2 give 0.5. The height
	// must not be 0.
	const f32 slope = (r0 - r1) / height;
	std::vector<u16> bottom, top;
	// The first column is repeated at the end, so i + 1 below needs no wrap.
	for (int i = 0; i <= segments; ++i)
	{
		const f32 a = 2 * Pi * i / segments;
		const f32 ca = std::cos(a), sa = std::sin(a);
		const vector3df n = vector3df(ca, slope, sa).normalize();
		bottom.push_back(vertex(base + vector3df(r0 * ca, 0, r0 * sa), n, c));
		top.push_back(vertex(base + vector3df(r1 * ca, height, r1 * sa), n, c));
	}
	for (int i = 0; i < segments; ++i)
	{
		triangle(bottom[i], top[i], top[i + 1]);
		triangle(bottom[i], top[i + 1], bottom[i + 1]);
	}
	if (!caps)
		return;
	std::vector<vector3df> ring0, ring1;
	for (int i = 0; i < segments; ++i)
	{
		const f32 a = 2 * Pi * i / segments;
		ring0.push_back(base + vector3df(r0 * std::cos(a), 0, r0 * std::sin(a)));
		// The top ring runs the other way round, so polygon() gives it an upward normal while the
		// bottom ring's points down.
		ring1.push_back(base + vector3df(r1 * std::cos(-a), height, r1 * std::sin(-a)));
	}
	polygon(ring0, c);
	// At a top radius of 0 the corners coincide and would yield no normal.
	if (r1 > 0)
		polygon(ring1, c);
}

void MeshBuilder::sphere(const vector3df& centre, const vector3df& radii, int rings, int segments,
	palette::Colour c)
{
	std::vector<std::vector<u16>> grid;
	for (int j = 0; j <= rings; ++j)
	{
		const f32 polar = Pi * j / rings;
		grid.emplace_back();
		for (int i = 0; i <= segments; ++i)
		{
			const f32 a = 2 * Pi * i / segments;
			const vector3df unit(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
			const vector3df p = centre + vector3df(unit.X * radii.X, unit.Y * radii.Y, unit.Z * radii.Z);
			// Dividing by the radii gives the true normal of a stretched sphere, not just the
			// direction from its centre; no radius may be 0. vertex() normalizes it.
			const vector3df n(unit.X / radii.X, unit.Y / radii.Y, unit.Z / radii.Z);
			grid.back().push_back(vertex(p, n, c));
		}
	}
	for (int j = 0; j < rings; ++j)
		for (int i = 0; i < segments; ++i)
		{
			// Each grid cell is two triangles. In the first and last rows one of them collapses at
			// the pole, and finish() leaves such slivers out of its count.
			triangle(grid[j][i], grid[j][i + 1], grid[j + 1][i + 1]);
			triangle(grid[j][i], grid[j + 1][i + 1], grid[j + 1][i]);
		}
}

void MeshBuilder::tube(const std::vector<vector3df>& centres, const std::vector<f32>& radii,
	int segments, palette::Colour c)
{
	std::vector<std::vector<u16>> rings;
	for (std::size_t k = 0; k < centres.size(); ++k)
	{
		// The direction at a centre runs from its previous to its next neighbour, so bends are
		// mitred; the two ends use their single neighbour.
		const vector3df along = (centres[std::min(k + 1, centres.size() - 1)]
			- centres[k ? k - 1 : 0]).normalize();
		// Crossing with the z axis gives nothing usable when the tube runs along z, so the x axis
		// steps in there.
		vector3df side = along.crossProduct(vector3df(0, 0, 1));
		if (side.getLength() < 1e-3f)
			side = along.crossProduct(vector3df(1, 0, 0));
		side.normalize();
		const vector3df up = side.crossProduct(along).normalize();
		rings.emplace_back();
		for (int i = 0; i <= segments; ++i)
		{
			const f32 a = 2 * Pi * i / segments;
			const vector3df n = side * std::cos(a) + up * std::sin(a);
			rings.back().push_back(vertex(centres[k] + n * radii[k], n, c));
		}
	}
	for (std::size_t k = 0; k + 1 < rings.size(); ++k)
		for (int i = 0; i < segments; ++i)
		{
			triangle(rings[k][i], rings[k + 1][i], rings[k + 1][i + 1]);
			triangle(rings[k][i], rings[k + 1][i + 1], rings[k][i + 1]);
		}
}

scene::SMesh* MeshBuilder::finish()
{
	// Made once and shared by every mesh from any builder.
	static video::ITexture* texture = nullptr;
	if (!texture)
	{
		video::IVideoDriver* driver = assetEngine()->getVideoDriver();
		const Picture p = palette::picture();
		video::IImage* image = driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(64, 64));
		for (int y = 0; y < 64; ++y)
			for (int x = 0; x < 64; ++x)
				image->setPixel(u32(x), u32(y), toColour(p.at(x, y)));
		texture = driver->addTexture(palette::FileName, image);
		image->drop();
	}
	Buffer->Material.setTexture(0, texture);
	// every face must turn its front outwards, or back-face culling hides it
	for (u32 i = 0; i + 2 < Buffer->Indices.size(); i += 3)
	{
		const video::S3DVertex& a = Buffer->Vertices[Buffer->Indices[i]];
		const video::S3DVertex& b = Buffer->Vertices[Buffer->Indices[i + 1]];
		const video::S3DVertex& c = Buffer->Vertices[Buffer->Indices[i + 2]];
		// Compares the winding with the stored normals. A mirroring transform is caught here too,
		// as it reverses the winding while the normals still point outwards.
		const vector3df face = (b.Pos - a.Pos).crossProduct(c.Pos - a.Pos);
		if (face.getLengthSQ() > 1e-12f && face.dotProduct(a.Normal + b.Normal + c.Normal) < 0)
			++InwardFaces;
	}
	Buffer->recalculateBoundingBox();
	scene::SMesh* mesh = new scene::SMesh;
	// The mesh takes its own reference to the buffer, so it outlives the builder. Solids added
	// after this would still end up in the same buffer, with the boxes out of date.
	mesh->addMeshBuffer(Buffer);
	mesh->recalculateBoundingBox();
	return mesh;
}

bool MeshBuilder::write(scene::IMesh* mesh, const std::string& path)
{
	io::IFileSystem* fs = assetEngine()->getFileSystem();
	io::IWriteFile* file = fs->createAndWriteFile(path.c_str());
	if (!file)
		return false;
	scene::B3DMeshWriter* writer = new scene::B3DMeshWriter(fs);
	const bool ok = writer->writeMesh(file, mesh, 0);
	writer->drop();
	file->drop();
	return ok;
}
