// The terrain record of the track file, and the terrain's part of the export.
#include "terrain/Terrain.h"
#include "base/TextureName.h"

#include <cmath>
#include <cstring>
#include <iostream>
#include <vector>

#if __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the track file is little-endian and is read and written in memory order"
#endif

using namespace irr;

namespace
{
const u32 MaxGrid = 400;
const u8 MaxName = 200;

template <typename T> bool get(io::IReadFile* file, T& value)
{
	return file->read(&value, sizeof(T)) == static_cast<s32>(sizeof(T));
}

template <typename T> bool put(io::IWriteFile* file, const T& value)
{
	return file->write(&value, sizeof(T)) == static_cast<s32>(sizeof(T));
}

bool writeName(io::IWriteFile* file, const core::stringc& name)
{
	const u8 n = static_cast<u8>(core::min_(name.size() + 1, 255u));
	return put(file, n) && file->write(name.c_str(), n - 1u) == n - 1 && put(file, u8(0));
}

//! Reads a counted name. A bad count is reported and yields no name; only a
//! short read fails.
bool readName(io::IReadFile* file, core::stringc& name)
{
	u8 n = 0;
	if (!get(file, n))
		return false;
	char text[256] = {};
	if (n > 0 && file->read(text, n) != n)
		return false;
	if (n < 1 || n > MaxName)
	{
		std::cerr << "File loading failed:" << " File contains invalid string size.\n";
		name = "";
		return true;
	}
	name = fileTextureName(text);
	return true;
}

} // namespace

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
	}
}

bool Terrain::read(io::IReadFile* file)
{
	f32 sx = 0.f, sz = 0.f;
	if (!get(file, sx) || !get(file, sz))
		return false;
	// NaN fails every comparison, so each check is written to let only good sizes through
	if (!(sx >= 1.f && sx <= 500.f && sz >= 1.f && sz <= 500.f))
		return false;
	u32 countX = 0, countZ = 0;
	if (!get(file, countX) || !get(file, countZ))
		return false;
	if (countX < 2 || countZ < 2 || countX > MaxGrid || countZ > MaxGrid)
		return false;
	std::vector<f32> heights(countX * countZ);
	const s32 heightBytes = static_cast<s32>(heights.size() * sizeof(f32));
	if (file->read(heights.data(), static_cast<u32>(heightBytes)) != heightBytes)
		return false;
	for (f32 h : heights)
		if (!std::isfinite(h))
			return false;
	setUp(sx, sz, countX, countZ);
	for (u32 i = 0; i < vertexCount; ++i)
		vertices[i].Pos.Y = heights[i];
	recalculateNormals();
	recalculateBoundingBox();
	setUpMaterials();
	if (!readSplat(file))
		return false;
	video::IVideoDriver* driver = SceneManager->getVideoDriver();
	for (u32 layer = 2; layer < 6; ++layer)
	{
		core::stringc name;
		if (!readName(file, name))
			return false;
		material.setTexture(layer, name.empty() ? nullptr : driver->getTexture(name));
	}
	return true;
}

bool Terrain::readSplat(io::IReadFile* file)
{
	u32 width = 0, height = 0;
	if (!get(file, width) || !get(file, height))
		return false;
	if (width != SplatWidth || height != SplatHeight)
		std::cerr << "Warning: splatting image size incorrect!\n";
	// straight into the splat map: a terrain whose record is cut short is refused whole,
	// so half-read pixels are never seen
	u8* pixels = lockSplat(false);
	if (!pixels)
		return false;
	const bool complete = file->read(pixels, SplatBytes) == static_cast<s32>(SplatBytes);
	unlockSplat();
	return complete;
}

bool Terrain::save(io::IWriteFile* file)
{
	if (!valid || !file)
		return false;
	bool ok = put(file, sizeX) && put(file, sizeZ) && put(file, nx) && put(file, nz);
	std::vector<f32> heights(vertexCount);
	for (u32 i = 0; i < vertexCount; ++i)
		heights[i] = vertices[i].Pos.Y;
	const s32 heightBytes = static_cast<s32>(heights.size() * sizeof(f32));
	ok = ok && file->write(heights.data(), static_cast<u32>(heightBytes)) == heightBytes;
	ok = ok && put(file, SplatWidth) && put(file, SplatHeight);
	if (ok)
	{
		const u8* pixels = lockSplat(true);
		ok = pixels && file->write(pixels, SplatBytes) == static_cast<s32>(SplatBytes);
		if (pixels)
			unlockSplat();
	}
	for (u32 layer = 2; layer < 6; ++layer)
		ok = ok && writeName(file, textureBaseName(material.getTexture(layer)));
	return ok;
}

bool Terrain::writeSplatImage(const io::path& path)
{
	video::IVideoDriver* driver = SceneManager->getVideoDriver();
	u8* pixels = lockSplat(true);
	if (!pixels)
		return false;
	video::IImage* image = driver->createImageFromData(video::ECF_A8R8G8B8,
		core::dimension2du(SplatWidth, SplatHeight), pixels, false, true);
	unlockSplat();
	const bool written = image && driver->writeImageToFile(image, path);
	if (image)
		image->drop();
	return written;
}

scene::IMeshBuffer* Terrain::buildMeshBuffer(const io::path& folder, bool* splatWritten)
{
	const bool written = writeSplatImage(folder + "/splatt.png");
	if (splatWritten)
		*splatWritten = written;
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
