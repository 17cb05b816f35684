// The terrain record of the track file, and the terrain's part of the export.
#include "terrain/Terrain.h"
#include "base/TextureName.h"

#include "base/DataFile.h"
#include "base/RecordReader.h"
#include "base/RecordWriter.h"
#include "terrain/SplatFileWrite.h"

#include <cmath>
#include <iostream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

using namespace irr;

namespace
{
// With at most 400 * 400 = 160000 vertices, countX * countZ can't overflow a u32, and a damaged
// count can't ask for a huge allocation.
const u32 MaxGrid = 400;

//! A size as the designer would write it, whatever the locale.
std::string figure(f32 value)
{
	std::ostringstream out;
	out.imbue(std::locale::classic());
	out << value;
	return out.str();
}
} // namespace

// A refusal can come after setUp has filled the grid, so a failed read empties the arrays and
// counts again, leaving an empty terrain that save turns down.
Terrain::Terrain(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id, io::IReadFile* file)
	: scene::ISceneNode(parent, manager, id)
{
	setAutomaticCulling(scene::EAC_OFF);
	valid = file && read(file);
	if (!valid)
	{
		vertices.clear();
		indices.clear();
		vertexCount = 0;
		quadCount = 0;
		recalculateBoundingBox();
	}
}

// Takes the record in the order save writes it: size, grid counts, heights, splat map, four
// texture names. Sizes and counts are checked before the grid is built from them, and the first
// fault ends the read with its reason in readFault.
bool Terrain::read(io::IReadFile* file)
{
	const char* const CutShort = "the file ends inside it";
	RecordReader in(file);
	const f32 sx = in.readF32();
	const f32 sz = in.readF32();
	if (!in.ok())
		return refuse(CutShort);
	// NaN fails every comparison, so each check is written to let only good sizes through
	if (!(sx >= 1.f && sx <= 500.f && sz >= 1.f && sz <= 500.f))
		return refuse("its size is " + figure(sx) + " x " + figure(sz) + " m, each side must be 1 to 500 m");
	const u32 countX = in.readU32();
	const u32 countZ = in.readU32();
	if (!in.ok())
		return refuse(CutShort);
	if (countX < 2 || countZ < 2 || countX > MaxGrid || countZ > MaxGrid)
		return refuse("its grid is " + std::to_string(countX) + " x " + std::to_string(countZ)
			+ " vertices, each side must be 2 to " + std::to_string(MaxGrid));
	std::vector<f32> heights(countX * countZ);
	if (!in.readF32s(heights.data(), static_cast<u32>(heights.size())))
		return refuse(CutShort);
	for (f32 h : heights)
		if (!std::isfinite(h))
			return refuse("a height is not a number");
	// The grid has to exist before the heights go into it, and the normals and bounding box are
	// worked out from those heights.
	setUp(sx, sz, countX, countZ);
	for (u32 i = 0; i < vertexCount; ++i)
		vertices[i].Pos.Y = heights[i];
	recalculateNormals();
	recalculateBoundingBox();
	setUpMaterials();
	// A reader that is still ok means the splat map couldn't be locked, not that the file ran out.
	if (!readSplat(in))
		return refuse(in.ok() ? "its splat map can't be made" : CutShort);
	for (u32 layer = 2; layer < 6; ++layer)
	{
		// Layers count from 2 but fileGroundNames from 0, so layer 5 fills entry 3. An empty name
		// leaves the layer without a texture.
		const core::stringc name = in.readTextureName(&fileGroundNames[layer - 2]);
		if (!in.ok())
			return refuse(CutShort);
		material.setTexture(layer, name.empty() ? nullptr : DataFile::texture(SceneManager, name));
	}
	return true;
}

bool Terrain::refuse(const std::string& why)
{
	readFault = why;
	return false;
}

bool Terrain::readSplat(RecordReader& in)
{
	const u32 width = in.readU32();
	const u32 height = in.readU32();
	if (!in.ok())
		return false;
	if (width != SplatWidth || height != SplatHeight)
		std::cerr << "Warning: splatting image size incorrect!\n";
	// straight into the splat map: a terrain whose record is cut short is refused whole,
	// so half-read pixels are never seen
	u8* pixels = lockSplat(false);
	if (!pixels)
		return false;
	const bool complete = in.readBytes(pixels, SplatBytes);
	// Reached after a short read too, so the map is never left locked.
	unlockSplat();
	return complete;
}

// False can also come after part of the record is written, so a failed save may leave an
// incomplete one behind.
bool Terrain::save(io::IWriteFile* file)
{
	if (!valid || !file)
		return false;
	RecordWriter out(file);
	out.writeF32(sizeX);
	out.writeF32(sizeZ);
	out.writeU32(nx);
	out.writeU32(nz);
	std::vector<f32> heights(vertexCount);
	for (u32 i = 0; i < vertexCount; ++i)
		heights[i] = vertices[i].Pos.Y;
	out.writeF32s(heights.data(), vertexCount);
	out.writeU32(SplatWidth);
	out.writeU32(SplatHeight);
	if (!out.ok())
		return false;
	const u8* pixels = lockSplat(true);
	if (!pixels)
		return false;
	out.writeBytes(pixels, SplatBytes);
	unlockSplat();
	for (u32 layer = 2; layer < 6; ++layer)
		out.writeCString(textureBaseName(material.getTexture(layer)));
	return out.ok();
}

bool Terrain::writeSplatImage(const io::path& path, std::string* error)
{
	return SplatFileWrite(*this, path.c_str()).finish(error);
}

// The mesh is built even when the image can't be written; that failure shows only through
// splatWritten and splatError.
scene::IMeshBuffer* Terrain::buildMeshBuffer(const io::path& folder, bool* splatWritten, std::string* splatError)
{
	const bool written = writeSplatImage(folder + "/splatt.png", splatError);
	if (splatWritten)
		*splatWritten = written;
	return buildMeshBuffer();
}

// A 16-bit index reaches 65535, so a 256 x 256 grid (65536 vertices) still fits the light map
// buffer, while 257 x 256 (65792) needs 32-bit indices. The caller owns the returned reference and
// must drop it.
scene::IMeshBuffer* Terrain::buildMeshBuffer() const
{
	scene::IMeshBuffer* out = nullptr;
	if (vertexCount <= 65536)
	{
		scene::SMeshBufferLightMap* buffer = new scene::SMeshBufferLightMap;
		buffer->Vertices = vertices;
		buffer->Indices.set_used(indices.size());
		for (u32 i = 0; i < indices.size(); ++i)
			buffer->Indices[i] = static_cast<u16>(indices[i]);
		out = buffer;
	}
	else
	{
		scene::CDynamicMeshBuffer* buffer = new scene::CDynamicMeshBuffer(video::EVT_2TCOORDS, video::EIT_32BIT);
		scene::IVertexBuffer& v = buffer->getVertexBuffer();
		// This only reserves room; the vertices still have to be appended.
		v.reallocate(vertexCount);
		for (u32 i = 0; i < vertexCount; ++i)
			v.push_back(vertices[i]);
		scene::IIndexBuffer& ix = buffer->getIndexBuffer();
		ix.reallocate(indices.size());
		for (u32 i = 0; i < indices.size(); ++i)
			ix.push_back(indices[i]);
		out = buffer;
	}
	out->getMaterial() = material;
	out->recalculateBoundingBox();
	return out;
}
