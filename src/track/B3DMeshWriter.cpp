/*
 * Writes a mesh as a B3D file: a header, the texture list, one brush per mesh buffer, then one
 * node per buffer holding its vertices and triangles. Each chunk's length precedes its contents,
 * so lengths are computed in advance from fixed record sizes, and a changed field needs its size
 * formula changed too. Everything after the header passes through write, whose running `size`
 * feeds the length checks and the total patched into the header at the end. The gathering buffer
 * and the batch buffer are members, so a writer can handle only one mesh at a time.
 */
#include "track/B3DMeshWriter.h"

#include "base/TextureName.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace irr
{
namespace scene
{

namespace
{

const u32 LayersPerBrush = 8;
const std::size_t FlushBytes = 1u << 20;
// Full batches reach this size and bypass the gathering buffer: 4096 vertices take at least 4096 *
// 48 = 196608 bytes, and 16384 indices take exactly 65536.
const u32 BigBlock = 64u << 10;
//! Vertices and indices converted per batch: large enough that each batch is one write.
const u32 VertexBatch = 4096, IndexBatch = 16384;
// An empty name's terminator (1), four colour floats (16), one more float (4), two integers (8)
// and eight texture numbers (32) make 61.
const u32 BrushBytes = 61;
// The seven 4-byte fields that follow the name.
const u32 TextureEntryBytes = 28;
const s32 SecondCoordinateSet = 65536;
const s32 ColourMap = 1;

const video::ITexture* layerTexture(const video::SMaterial& material, u32 layer)
{
	return layer < video::MATERIAL_MAX_TEXTURES ? material.getTexture(layer) : nullptr;
}

u32 coordinateSets(const IMeshBuffer* buffer)
{
	return buffer->getVertexType() == video::EVT_2TCOORDS ? 2 : 1;
}

//! Each 8-bit colour component divided by 255, looked up rather than divided per vertex.
const f32* componentTable()
{
	static const struct Table
	{
		f32 values[256];
		Table()
		{
			for (int i = 0; i < 256; ++i)
				values[i] = i / 255.f;
		}
	} table;
	return table.values;
}

//! Stores little-endian whatever the machine's byte order is.
void put(u8* out, u32 value)
{
	out[0] = u8(value);
	out[1] = u8(value >> 8);
	out[2] = u8(value >> 16);
	out[3] = u8(value >> 24);
}

void putFloat(u8* out, f32 value)
{
	// Copying the bits avoids reading a float through an integer pointer. 1.0 has the bits
	// 0x3F800000 and is stored as 00 00 80 3F.
	u32 bits;
	std::memcpy(&bits, &value, sizeof bits);
	put(out, bits);
}

} // namespace

B3DMeshWriter::B3DMeshWriter(io::IFileSystem* fileSystem)
	: fileSystem(fileSystem), size(0)
{
}

EMESH_WRITER_TYPE B3DMeshWriter::getType() const
{
	return EMESH_WRITER_TYPE(MAKE_IRR_ID('b', '3', 'd', 0));
}

bool B3DMeshWriter::writeMesh(io::IWriteFile* file, IMesh* mesh, s32 /*flags*/)
{
	if (!file || !mesh)
		return false;

	size = 0;
	pending.clear();
	pending.reserve(FlushBytes + 4096);
	u8 header[8];
	std::memcpy(header, "BB3D", 4);
	put(header + 4, 0);
	// The header is added without write, so `size` leaves out these 8 bytes, as the length field
	// must count only what follows it.
	pending.insert(pending.end(), header, header + sizeof header);
	writeInt(file, 1);

	// A texture's position in this list is the number the brushes use for it, so the order must
	// not change between the two chunks.
	core::array<TextureEntry> entries;
	for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b)
	{
		const video::SMaterial& material = mesh->getMeshBuffer(b)->getMaterial();
		for (u32 layer = 0; layer < LayersPerBrush; ++layer)
			if (const video::ITexture* texture = layerTexture(material, layer))
				entries.push_back(TextureEntry{texture, layer});
	}
	writeTextures(file, entries);
	writeBrushes(file, mesh, entries);
	for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b)
		writeNode(file, mesh->getMeshBuffer(b), b);

	// Gathered bytes must go out before the seek, or they would land right behind the patched
	// length, over earlier data. The length belongs at byte 4, so the mesh has to start at the
	// beginning of the file.
	flush(file);
	u8 total[4];
	put(total, size);
	file->seek(4);
	file->write(total, sizeof total);
	// Swapping with an empty vector gives the memory back, where clear would keep it allocated.
	std::vector<u8>().swap(pending);
	std::vector<u8>().swap(batch);
	return true;
}

void B3DMeshWriter::write(io::IWriteFile* file, const void* data, u32 bytes)
{
	// small fields are gathered into large blocks; large blocks go out as they are
	size += bytes;
	if (bytes >= BigBlock)
	{
		// What was gathered earlier comes first in the file, so it goes out before the large
		// block.
		flush(file);
		file->write(data, bytes);
		return;
	}
	const u8* from = static_cast<const u8*>(data);
	pending.insert(pending.end(), from, from + bytes);
	if (pending.size() >= FlushBytes)
		flush(file);
}

void B3DMeshWriter::flush(io::IWriteFile* file)
{
	if (!pending.empty())
		file->write(pending.data(), u32(pending.size()));
	pending.clear();
}

void B3DMeshWriter::writeInt(io::IWriteFile* file, s32 value)
{
	u8 bytes[4];
	put(bytes, u32(value));
	write(file, bytes, sizeof bytes);
}

void B3DMeshWriter::writeFloat(io::IWriteFile* file, f32 value)
{
	u8 bytes[4];
	putFloat(bytes, value);
	write(file, bytes, sizeof bytes);
}

void B3DMeshWriter::writeTag(io::IWriteFile* file, const c8* tag)
{
	write(file, tag, 4);
}

void B3DMeshWriter::writeText(io::IWriteFile* file, const core::stringc& text)
{
	// The terminating zero is written too, and the chunk sizes count it.
	write(file, text.c_str(), text.size() + 1);
}

void B3DMeshWriter::writeTextures(io::IWriteFile* file, const core::array<TextureEntry>& entries)
{
	u32 chunk = 0;
	// A name of 9 characters adds 9 + 1 + 28 = 38 bytes.
	for (u32 i = 0; i < entries.size(); ++i)
		chunk += textureBaseName(entries[i].texture).size() + 1 + TextureEntryBytes;
	writeTag(file, "TEXS");
	writeInt(file, s32(chunk));
	for (u32 i = 0; i < entries.size(); ++i)
	{
		writeText(file, textureBaseName(entries[i].texture));
		writeInt(file, entries[i].layer == 2 ? SecondCoordinateSet : ColourMap);
		writeInt(file, 2);
		// Offset 0, scale 1 and rotation 0 leave the texture coordinates as they are.
		writeFloat(file, 0.f);
		writeFloat(file, 0.f);
		writeFloat(file, 1.f);
		writeFloat(file, 1.f);
		writeFloat(file, 0.f);
	}
}

void B3DMeshWriter::writeBrushes(io::IWriteFile* file, IMesh* mesh,
	const core::array<TextureEntry>& entries)
{
	// a texture used on several layers is named by its last entry
	std::map<const video::ITexture*, s32> latest;
	// If entries 1 and 4 hold the same texture, both uses are written as 4 and so take entry 4's
	// flags. Entry 1 stays in the list, which keeps the later numbers valid.
	for (u32 i = 0; i < entries.size(); ++i)
		latest[entries[i].texture] = s32(i);

	const u32 chunk = 4 + BrushBytes * mesh->getMeshBufferCount();
	writeTag(file, "BRUS");
	writeInt(file, s32(chunk));
	const u32 start = size;
	writeInt(file, s32(LayersPerBrush));
	for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b)
	{
		const video::SMaterial& material = mesh->getMeshBuffer(b)->getMaterial();
		writeText(file, "");
		// Each brush is opaque white; the material's own colours are not written.
		for (int c = 0; c < 4; ++c)
			writeFloat(file, 1.f);
		writeFloat(file, 0.f);
		writeInt(file, 1);
		writeInt(file, 0);
		for (u32 layer = 0; layer < LayersPerBrush; ++layer)
		{
			const video::ITexture* texture = layerTexture(material, layer);
			writeInt(file, texture ? latest[texture] : -1);
		}
	}
	// A mismatch is only printed, and writing goes on.
	if (size - start != chunk)
		std::printf("Failed in brush size calculation, size %u advanced %u\n", chunk, size - start);
}

void B3DMeshWriter::writeNode(io::IWriteFile* file, const IMeshBuffer* buffer, u32 index)
{
	const u32 vertices = buffer->getVertexCount();
	const u32 indices = buffer->getIndexCount();
	const u32 sets = coordinateSets(buffer);
	// The fixed 85 bytes are the name (1), placement (40), MESH header (8), brush number (4), VRTS
	// header (8) and its three integers (12), TRIS header (8) and its brush number (4). Four
	// vertices with one coordinate set and 6 indices give 85 + 160 + 32 + 24 = 301.
	const u32 node = 85 + 40 * vertices + 8 * sets * vertices + 4 * indices;

	writeTag(file, "NODE");
	writeInt(file, s32(node));
	const u32 nodeStart = size;
	writeText(file, "");
	// Position 0, scale 1 and the identity rotation, with the quaternion's w first.
	const f32 placement[] = {0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
	for (f32 value : placement)
		writeFloat(file, value);

	writeTag(file, "MESH");
	// The name, the placement and this chunk's own tag and length, 1 + 40 + 8 bytes, lie outside
	// its contents.
	writeInt(file, s32(node - 49));
	// Brushes were written in buffer order, so the buffer's index is also its brush number.
	writeInt(file, s32(index));

	const u32 vrts = 12 + 40 * vertices + 8 * sets * vertices;
	writeTag(file, "VRTS");
	writeInt(file, s32(vrts));
	const u32 vertexStart = size;
	writeInt(file, 3);
	writeInt(file, s32(sets));
	writeInt(file, 2);
	writeVertices(file, buffer, sets);
	if (size - vertexStart != vrts)
		std::printf("Failed in vertex size calculation, size %u advanced %u\n", vrts, size - vertexStart);

	writeTag(file, "TRIS");
	writeInt(file, s32(4 + 4 * indices));
	writeInt(file, s32(index));
	// the format stores every index as a 32-bit integer, so both index widths fit
	const bool wide = buffer->getIndexType() == video::EIT_32BIT;
	// The engine returns a 16-bit pointer whatever the index width, so 32-bit indices are read
	// through the cast one.
	const u16* narrow = buffer->getIndices();
	const u32* wideIndices = reinterpret_cast<const u32*>(narrow);
	batch.resize(4 * IndexBatch);
	// The last batch may be short: 40000 indices go out as 16384, 16384 and 7232.
	for (u32 first = 0; first < indices; first += IndexBatch)
	{
		const u32 count = core::min_(IndexBatch, indices - first);
		u8* out = batch.data();
		if (wide)
			for (u32 i = 0; i < count; ++i)
				put(out + 4 * i, wideIndices[first + i]);
		else
			for (u32 i = 0; i < count; ++i)
				put(out + 4 * i, narrow[first + i]);
		write(file, batch.data(), 4 * count);
	}
	if (size - nodeStart != node)
		std::printf("Failed in node size calculation, size %u advanced %u\n", node, size - nodeStart);
}

void B3DMeshWriter::writeVertices(io::IWriteFile* file, const IMeshBuffer* buffer, u32 sets)
{
	const u8* base = static_cast<const u8*>(buffer->getVertices());
	// Vertex types differ in size but all begin with the S3DVertex fields, so stepping by the real
	// pitch lets one loop read them all.
	const u32 stride = video::getVertexPitchFromType(buffer->getVertexType());
	const u32 record = 40 + 8 * sets;
	const f32* component = componentTable();
	// vertices go out in batches: one call per field would cost more than the disk
	batch.resize(VertexBatch * (40 + 16));
	// Taken after the resize, which may move the storage.
	u8* const bytes = batch.data();
	for (u32 first = 0; first < buffer->getVertexCount(); first += VertexBatch)
	{
		const u32 count = core::min_(VertexBatch, buffer->getVertexCount() - first);
		for (u32 i = 0; i < count; ++i)
		{
			const video::S3DVertex& v =
				*reinterpret_cast<const video::S3DVertex*>(base + stride * (first + i));
			u8* out = bytes + record * i;
			const f32 fields[] = {v.Pos.X, v.Pos.Y, v.Pos.Z, v.Normal.X, v.Normal.Y, v.Normal.Z,
				component[v.Color.getRed()], component[v.Color.getGreen()],
				component[v.Color.getBlue()], component[v.Color.getAlpha()], v.TCoords.X, v.TCoords.Y};
			for (u32 f = 0; f < 12; ++f)
				putFloat(out + 4 * f, fields[f]);
			// Two sets are reported only for the two-coordinate vertex type, which makes the cast
			// valid. The twelve fields fill bytes 0 to 47, so the second set starts at 48.
			if (sets == 2)
			{
				const core::vector2df& second = static_cast<const video::S3DVertex2TCoords&>(v).TCoords2;
				putFloat(out + 48, second.X);
				putFloat(out + 52, second.Y);
			}
		}
		write(file, bytes, record * count);
	}
}

} // namespace scene
} // namespace irr
