/*
 * Builds small meshes in memory, has the writer turn them into .b3d files and checks the result
 * value by value, or by loading it back through the engine. The fixture's write() closes the file
 * and hands its contents over as a Bytes, whose position moves on with each value read.
 * readTextures() and readBrushes() share that position, so they must be called in file order,
 * textures first, before a test goes on to the NODE chunk itself. The last test compares the
 * buffers it built with those the engine's loader makes from the file.
 */
#include "track/B3DMeshWriter.h"

#include "NullDeviceTest.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace irr;

namespace
{

//! A little-endian reader over the written bytes.
struct Bytes
{
	std::string data;
	std::size_t at = 0;

	// Puts the value together from single bytes, lowest first, so the host's byte order plays no
	// part: 18 00 00 00 reads as 24. Reading past the end throws from at().
	s32 i32()
	{
		u32 v = 0;
		for (int b = 0; b < 4; ++b)
			v |= u32(u8(data.at(at + b))) << (8 * b);
		at += 4;
		return s32(v);
	}
	f32 f()
	{
		const s32 bits = i32();
		f32 v;
		std::memcpy(&v, &bits, 4);
		return v;
	}
	std::string tag()
	{
		at += 4;
		return data.substr(at - 4, 4);
	}
	// Steps past the terminating zero as well, so an empty string still takes one byte. A zero
	// must follow somewhere after the position.
	std::string text()
	{
		const std::size_t end = data.find('\0', at);
		std::string t = data.substr(at, end - at);
		at = end + 1;
		return t;
	}
};

struct TextureEntry
{
	std::string file;
	s32 flags;
};

class B3DMeshWriterTest : public NullDeviceTest
{
protected:
	// The image is dropped here because createImage() gave us a reference; the texture belongs to
	// the driver and must not be dropped.
	video::ITexture* texture(const char* name)
	{
		video::IImage* image = driver()->createImage(video::ECF_A8R8G8B8,
			core::dimension2du(4, 4));
		video::ITexture* t = driver()->addTexture(name, image);
		image->drop();
		return t;
	}

	//! Writes the mesh to a file in the temporary folder and returns its bytes.
	Bytes write(scene::IMesh* mesh, const std::string& name = "mesh.b3d")
	{
		io::IWriteFile* file = files()->createAndWriteFile((dir / name).c_str());
		scene::B3DMeshWriter* writer = new scene::B3DMeshWriter(files());
		EXPECT_TRUE(writer->writeMesh(file, mesh, 0));
		writer->drop();
		// Dropping the last reference closes the file, so that everything is on disk before it is
		// read back.
		file->drop();
		return Bytes{TempDir::read(dir / name)};
	}

	// Gives null if loading fails. The scene manager's mesh cache owns the mesh, so callers must
	// not drop it.
	scene::IMesh* load(const std::string& name = "mesh.b3d")
	{
		scene::IAnimatedMesh* mesh = scene()->getMesh((dir / name).c_str());
		return mesh ? mesh->getMesh(0) : nullptr;
	}

	TempDir dir;
};

//! Reads the header, the version and the TEXS chunk.
std::vector<TextureEntry> readTextures(Bytes& b)
{
	// EXPECT and not ASSERT: a failing ASSERT returns without a value, which doesn't compile in a
	// function that returns one.
	EXPECT_EQ(b.tag(), "BB3D");
	EXPECT_EQ(std::size_t(b.i32()), b.data.size() - 8);
	EXPECT_EQ(b.i32(), 1);
	EXPECT_EQ(b.tag(), "TEXS");
	const std::size_t end = std::size_t(b.i32()) + b.at;
	std::vector<TextureEntry> entries;
	while (b.at < end)
	{
		TextureEntry e;
		e.file = b.text();
		e.flags = b.i32();
		EXPECT_EQ(b.i32(), 2);
		const f32 placement[] = {0, 0, 1, 1, 0};
		for (f32 value : placement)
			EXPECT_EQ(b.f(), value);
		entries.push_back(e);
	}
	EXPECT_EQ(b.at, end);
	return entries;
}

//! Reads the BRUS chunk; returns each brush's eight texture ids.
std::vector<std::vector<s32>> readBrushes(Bytes& b, s32 brushCount)
{
	EXPECT_EQ(b.tag(), "BRUS");
	// A brush takes 61 bytes: 1 for the empty name, 20 for five floats, 8 for two integers and 32
	// for eight texture ids. The 4 is the integer ahead of the brushes.
	EXPECT_EQ(b.i32(), 4 + 61 * brushCount);
	EXPECT_EQ(b.i32(), 8);
	std::vector<std::vector<s32>> ids;
	for (s32 i = 0; i < brushCount; ++i)
	{
		EXPECT_EQ(b.text(), "");
		for (int c = 0; c < 4; ++c)
			EXPECT_EQ(b.f(), 1.f);
		EXPECT_EQ(b.f(), 0.f);
		EXPECT_EQ(b.i32(), 1);
		EXPECT_EQ(b.i32(), 0);
		ids.emplace_back();
		for (int layer = 0; layer < 8; ++layer)
			ids.back().push_back(b.i32());
	}
	return ids;
}

video::S3DVertex vertex(f32 x, f32 y, f32 z, video::SColor colour, f32 u, f32 v)
{
	return video::S3DVertex(core::vector3df(x, y, z), core::vector3df(0, 1, 0), colour,
		core::vector2df(u, v));
}

} // namespace

TEST_F(B3DMeshWriterTest, OneTexturedTriangle)
{
	scene::SMeshBuffer* buffer = new scene::SMeshBuffer;
	buffer->Vertices.push_back(vertex(1, 2, 3, video::SColor(255, 255, 0, 51), 0.25f, 0.5f));
	buffer->Vertices.push_back(vertex(4, 5, 6, video::SColor(0, 0, 255, 0), 1, 0));
	buffer->Vertices.push_back(vertex(7, 8, 9, video::SColor(128, 0, 0, 255), 0, 1));
	buffer->Indices.push_back(0);
	buffer->Indices.push_back(2);
	buffer->Indices.push_back(1);
	buffer->Material.setTexture(0, texture("some/folder/road.png"));
	scene::SMesh mesh;
	mesh.addMeshBuffer(buffer);
	buffer->drop();

	Bytes b = write(&mesh);
	const std::vector<TextureEntry> entries = readTextures(b);
	ASSERT_EQ(entries.size(), 1u);
	EXPECT_EQ(entries[0].file, "road.png");
	EXPECT_EQ(entries[0].flags, 1);
	// After the name come 29 bytes: its ending zero, two integers and five floats. That makes 57
	// in all.
	EXPECT_EQ(b.at, 8u + 4 + 8 + std::strlen("road.png") + 29);
	EXPECT_EQ(readBrushes(b, 1)[0], (std::vector<s32>{0, -1, -1, -1, -1, -1, -1, -1}));

	EXPECT_EQ(b.tag(), "NODE");
	// The empty name and ten floats take 41 bytes, the MESH chunk 8 + 192. Those 192 are the brush
	// id (4), VRTS (8 + 156) and TRIS (8 + 16).
	EXPECT_EQ(b.i32(), 241);
	EXPECT_EQ(b.text(), "");
	const f32 placement[] = {0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
	for (f32 value : placement)
		EXPECT_EQ(b.f(), value);
	EXPECT_EQ(b.tag(), "MESH");
	EXPECT_EQ(b.i32(), 192);
	EXPECT_EQ(b.i32(), 0);
	EXPECT_EQ(b.tag(), "VRTS");
	// Three integers, then three vertices of twelve floats: 12 + 3 * 48.
	EXPECT_EQ(b.i32(), 156);
	EXPECT_EQ(b.i32(), 3);
	EXPECT_EQ(b.i32(), 1);
	EXPECT_EQ(b.i32(), 2);
	// Position, normal, colour, texture coordinates. SColor takes alpha first but the file has it
	// last, so (255, 255, 0, 51) becomes 1, 0, 0.2, 1, with 51 / 255 = 0.2.
	const f32 first[] = {1, 2, 3, 0, 1, 0, 1, 0, 0.2f, 1, 0.25f, 0.5f};
	for (f32 value : first)
		EXPECT_FLOAT_EQ(b.f(), value);
	b.at += 2 * 48;
	EXPECT_EQ(b.tag(), "TRIS");
	EXPECT_EQ(b.i32(), 16);
	EXPECT_EQ(b.i32(), 0);
	EXPECT_EQ(b.i32(), 0);
	EXPECT_EQ(b.i32(), 2);
	EXPECT_EQ(b.i32(), 1);
	EXPECT_EQ(b.at, b.data.size());
}

// Six texture layers give six entries, though the first two share a texture. Both of those layers
// then refer to entry 1, the later of the pair, and entry 0 is written without a layer pointing at
// it.
TEST_F(B3DMeshWriterTest, TerrainMaterialGivesSixEntriesAndTheLastIndexOfARepeatedTexture)
{
	scene::SMeshBufferLightMap* buffer = new scene::SMeshBufferLightMap;
	buffer->Vertices.push_back(video::S3DVertex2TCoords(0, 0, 0, video::SColor(255, 1, 2, 3), 0, 0, 0, 0));
	video::ITexture* splat = texture("splatt.png");
	buffer->Material.setTexture(0, splat);
	buffer->Material.setTexture(1, splat);
	const char* ground[] = {"textures/dirt.jpg", "textures/grass2.jpg", "rock_brown.jpg", "sand2.jpg"};
	for (int k = 0; k < 4; ++k)
		buffer->Material.setTexture(2 + k, texture(ground[k]));
	scene::SMesh mesh;
	mesh.addMeshBuffer(buffer);
	buffer->drop();

	Bytes b = write(&mesh);
	const std::vector<TextureEntry> entries = readTextures(b);
	ASSERT_EQ(entries.size(), 6u);
	const char* names[] = {"splatt.png", "splatt.png", "dirt.jpg", "grass2.jpg", "rock_brown.jpg", "sand2.jpg"};
	for (int i = 0; i < 6; ++i)
	{
		EXPECT_EQ(entries[i].file, names[i]);
		EXPECT_EQ(entries[i].flags, i == 2 ? 65536 : 1) << names[i];
	}
	EXPECT_EQ(readBrushes(b, 1)[0], (std::vector<s32>{1, 1, 2, 3, 4, 5, -1, -1}));
	EXPECT_EQ(b.tag(), "NODE");
	// A node without vertices and indices takes 85 bytes: 41 for name and placement, 12 for the
	// MESH header and brush id, 20 for the VRTS header and three integers, 12 for the TRIS header
	// and brush id. The one vertex adds 14 floats, as it has two coordinate pairs.
	EXPECT_EQ(b.i32(), 85 + 56 + 0);
	b.at += 41 + 12;
	EXPECT_EQ(b.tag(), "VRTS");
	EXPECT_EQ(b.i32(), 12 + 56);
}

TEST_F(B3DMeshWriterTest, EmptyMeshGivesOnlyTheHeaderAndEmptyChunks)
{
	scene::SMesh mesh;
	// The length is given because the text holds zero bytes, at which the constructor would
	// otherwise stop. 0x18 is 24: the 32 bytes less the tag and the size.
	const std::string expected("BB3D\x18\0\0\0\x01\0\0\0TEXS\0\0\0\0BRUS\x04\0\0\0\x08\0\0\0", 32);
	EXPECT_EQ(write(&mesh).data, expected);
}

TEST_F(B3DMeshWriterTest, MissingFileOrMeshWritesNothing)
{
	scene::SMesh mesh;
	scene::B3DMeshWriter* writer = new scene::B3DMeshWriter(files());
	EXPECT_FALSE(writer->writeMesh(nullptr, &mesh, 0));
	io::IWriteFile* file = files()->createAndWriteFile((dir / "none.b3d").c_str());
	EXPECT_FALSE(writer->writeMesh(file, nullptr, 0));
	file->drop();
	writer->drop();
	EXPECT_EQ(TempDir::read(dir / "none.b3d"), "");
}

// Cut to 16 bits, 69999 would come out as 4463 and 65536 as 0, so both indices tell whether the
// full width is written.
TEST_F(B3DMeshWriterTest, IndicesBeyondSixteenBitsAreWrittenWhole)
{
	scene::CDynamicMeshBuffer* buffer = new scene::CDynamicMeshBuffer(video::EVT_STANDARD, video::EIT_32BIT);
	const u32 count = 70000;
	for (u32 i = 0; i < count; ++i)
		buffer->getVertexBuffer().push_back(vertex(f32(i), 0, 0, video::SColor(255, 255, 255, 255), 0, 0));
	const u32 triangle[] = {0, 69999, 65536};
	for (u32 index : triangle)
		buffer->getIndexBuffer().push_back(index);
	scene::SMesh mesh;
	mesh.addMeshBuffer(buffer);
	buffer->drop();

	Bytes b = write(&mesh);
	readTextures(b);
	readBrushes(b, 1);
	EXPECT_EQ(b.tag(), "NODE");
	EXPECT_EQ(u32(b.i32()), 85 + 48 * count + 12);
	// Jumps over the vertices: the TRIS chunk comes last and takes six 4-byte values, its tag,
	// size, brush id and three indices.
	b.at = b.data.size() - 4 * 6;
	EXPECT_EQ(b.tag(), "TRIS");
	EXPECT_EQ(b.i32(), 16);
	EXPECT_EQ(b.i32(), 0);
	for (u32 index : triangle)
		EXPECT_EQ(u32(b.i32()), index);
}

namespace
{

//! Fills a buffer with a fan of quads whose every attribute differs per vertex;
//! the triangles visit the vertices in order, as the loader keeps them.
template <typename Vertex>
void fillGrid(scene::IMeshBuffer* buffer, u32 quads,
	void (*push)(scene::IMeshBuffer*, const Vertex&), void (*index)(scene::IMeshBuffer*, u32))
{
	// One more column than quads, with two vertices each: 20 quads give 42 vertices and 120
	// indices.
	for (u32 q = 0; q <= quads; ++q)
		for (u32 side = 0; side < 2; ++side)
		{
			const f32 x = f32(q), z = f32(side);
			Vertex v;
			v.Pos.set(x, 0.5f * x - z, z);
			v.Normal = core::vector3df(0.1f * x, 1, -z).normalize();
			v.Color = video::SColor(255, (q * 40) % 256, side * 200, (q * 7) % 256);
			v.TCoords.set(0.125f * x, 0.5f * z);
			push(buffer, v);
		}
	for (u32 q = 0; q < quads; ++q)
	{
		const u32 a = 2 * q;
		// Neighbouring quads share two vertices. Quad 1 gives 2, 3, 4, 4, 3, 5, so new vertices
		// are first met in rising order.
		const u32 tri[] = {a, a + 1, a + 2, a + 2, a + 1, a + 3};
		for (u32 i : tri)
			index(buffer, i);
	}
}

// The two sides may differ in vertex or index type, so each is read through its own. The counts
// are asserted first, because the loops go by the written buffer and would read past the end of a
// shorter one.
void expectSameMesh(const scene::IMeshBuffer* written, const scene::IMeshBuffer* read)
{
	ASSERT_EQ(read->getVertexCount(), written->getVertexCount());
	ASSERT_EQ(read->getIndexCount(), written->getIndexCount());
	const bool two = written->getVertexType() == video::EVT_2TCOORDS;
	if (two)
	{
		ASSERT_EQ(read->getVertexType(), video::EVT_2TCOORDS);
	}
	for (u32 i = 0; i < written->getVertexCount(); ++i)
	{
		EXPECT_EQ(read->getPosition(i), written->getPosition(i)) << i;
		EXPECT_TRUE(read->getNormal(i).equals(written->getNormal(i))) << i;
		EXPECT_EQ(read->getTCoords(i), written->getTCoords(i)) << i;
		// Each array is stepped through by its own vertex size. Both types begin with the
		// S3DVertex fields, so the colour can be read through that type.
		const u32 rs = video::getVertexPitchFromType(read->getVertexType());
		const u32 ws = video::getVertexPitchFromType(written->getVertexType());
		const auto& rv = *reinterpret_cast<const video::S3DVertex*>(static_cast<const u8*>(read->getVertices()) + rs * i);
		const auto& wv = *reinterpret_cast<const video::S3DVertex*>(static_cast<const u8*>(written->getVertices()) + ws * i);
		EXPECT_EQ(rv.Color, wv.Color) << i;
		if (two)
		{
			EXPECT_EQ(static_cast<const video::S3DVertex2TCoords&>(rv).TCoords2,
				static_cast<const video::S3DVertex2TCoords&>(wv).TCoords2) << i;
		}
	}
	for (u32 i = 0; i < written->getIndexCount(); ++i)
	{
		// getIndices() is declared as 16-bit whatever the buffer holds, so 32-bit indices need the
		// cast.
		const u32 w = written->getIndexType() == video::EIT_32BIT
			? reinterpret_cast<const u32*>(written->getIndices())[i] : written->getIndices()[i];
		const u32 r = read->getIndexType() == video::EIT_32BIT
			? reinterpret_cast<const u32*>(read->getIndices())[i] : read->getIndices()[i];
		EXPECT_EQ(r, w) << i;
	}
}

} // namespace

TEST_F(B3DMeshWriterTest, EngineLoaderReadsBackEveryKindOfBuffer)
{
	scene::SMeshBuffer* standard = new scene::SMeshBuffer;
	// The vertex type is named explicitly because it can't be deduced from a lambda; once it is
	// known, the lambda converts to the function pointer.
	fillGrid<video::S3DVertex>(standard, 20,
		[](scene::IMeshBuffer* b, const video::S3DVertex& v) { static_cast<scene::SMeshBuffer*>(b)->Vertices.push_back(v); },
		[](scene::IMeshBuffer* b, u32 i) { static_cast<scene::SMeshBuffer*>(b)->Indices.push_back(u16(i)); });

	scene::SMeshBufferLightMap* two = new scene::SMeshBufferLightMap;
	fillGrid<video::S3DVertex2TCoords>(two, 30,
		[](scene::IMeshBuffer* b, const video::S3DVertex2TCoords& v) {
			video::S3DVertex2TCoords copy = v;
			// The second pair must differ from the first, or a writer that repeated TCoords would
			// pass.
			copy.TCoords2.set(v.Pos.X / 30.f + 0.01f, v.Pos.Z);
			static_cast<scene::SMeshBufferLightMap*>(b)->Vertices.push_back(copy);
		},
		[](scene::IMeshBuffer* b, u32 i) { static_cast<scene::SMeshBufferLightMap*>(b)->Indices.push_back(u16(i)); });

	scene::CDynamicMeshBuffer* wide = new scene::CDynamicMeshBuffer(video::EVT_STANDARD, video::EIT_32BIT);
	fillGrid<video::S3DVertex>(wide, 10,
		[](scene::IMeshBuffer* b, const video::S3DVertex& v) { static_cast<scene::CDynamicMeshBuffer*>(b)->getVertexBuffer().push_back(v); },
		[](scene::IMeshBuffer* b, u32 i) { static_cast<scene::CDynamicMeshBuffer*>(b)->getIndexBuffer().push_back(i); });

	scene::SMesh mesh;
	for (scene::IMeshBuffer* b : {static_cast<scene::IMeshBuffer*>(standard), static_cast<scene::IMeshBuffer*>(two), static_cast<scene::IMeshBuffer*>(wide)})
	{
		mesh.addMeshBuffer(b);
		b->drop();
	}
	write(&mesh);

	scene::IMesh* read = load();
	ASSERT_NE(read, nullptr);
	ASSERT_EQ(read->getMeshBufferCount(), 3u);
	for (u32 i = 0; i < 3; ++i)
	{
		SCOPED_TRACE(i);
		expectSameMesh(mesh.getMeshBuffer(i), read->getMeshBuffer(i));
	}
}
