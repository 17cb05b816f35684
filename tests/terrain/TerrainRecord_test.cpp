// The terrain and sky records of the track file, the export's mesh buffer, and the
// painting strokes' command, on the null device (the splat data live in the image there).
#include "terrain/Sky.h"
#include "terrain/TerrainShader.h"
#include "base/SceneLight.h"
#include "terrain/TextureModificationCmd.h"
#include "terrain/Terrain.h"
#include "base/TextureName.h"

#include "B3DFile.h"
#include "NullDeviceTest.h"
#include "TerrainFixture.h"
#include "track/B3DMeshWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace irr;
using terrain_fixture::appendName;
using terrain_fixture::down;
using terrain_fixture::record;

namespace
{
// Checks that terrain and sky records come back byte for byte, that broken ones are refused or
// read within limits, and that the exported mesh and the paint command agree with the terrain. The
// fixture writes its textures into a temporary folder before each test, then offers make, saved
// and load to turn a terrain into bytes and back. Tests build a record by hand, damage or extend
// it at computed offsets, load it and look at isValid and the material's slots. Terrains belong to
// the scene, so a test uses a plain pointer until it calls remove.
class RecordTest : public NullDeviceTest
{
protected:
	RecordTest()
	{
		terrain_fixture::makeTextures(device(), dir);
	}

	Terrain* make(f32 size, u32 n)
	{
		// The scene's root keeps its own reference, so dropping the creator's one here leaves the
		// returned pointer good until remove is called.
		Terrain* t = new Terrain(root(), scene(), 1, size, size, n, n);
		t->drop();
		return t;
	}

	//! Saves into memory and returns the bytes.
	template <typename T> std::string saved(T& part)
	{
		// Must hold the largest record: 400 * 400 heights take 640,000 bytes and the splat map 4
		// MiB, which together stay under these 6 MiB.
		std::vector<char> buffer(6 << 20);
		io::IWriteFile* file = files()->createMemoryWriteFile(buffer.data(), static_cast<s32>(buffer.size()), "mem");
		EXPECT_TRUE(part.save(file));
		// The buffer is larger than the record, so the write position, not the buffer's size,
		// tells where the record ends.
		const std::string bytes(buffer.data(), static_cast<std::size_t>(file->getPos()));
		file->drop();
		return bytes;
	}

	Terrain* load(const std::string& bytes)
	{
		// The memory file reads straight from this copy, which dies on return, so the constructor
		// has to take in everything it needs. For an empty string &copy[0] still points at the
		// terminator, giving a valid address with length 0.
		std::string copy = bytes;
		io::IReadFile* file = files()->createMemoryReadFile(&copy[0], static_cast<s32>(copy.size()), "mem");
		Terrain* t = new Terrain(root(), scene(), 1, file);
		file->drop();
		t->drop();
		return t;
	}

	TempDir dir;
};

} // namespace

TEST_F(RecordTest, NewSmallTerrainSavesTheDefaultRecord)
{
	Terrain* t = make(50.f, 100);
	const std::string bytes = saved(*t);
	const std::string expected = record(50.f, 50.f, 100, 100);
	ASSERT_EQ(bytes.size(), expected.size());
	EXPECT_TRUE(bytes == expected);
}

TEST_F(RecordTest, SculptedAndPaintedTerrainSurvivesSaveAndLoad)
{
	Terrain* t = make(125.f, 200);
	HeldBrush b;
	// Cells are 125 / 200 = 0.625 wide, so the ray meets vertex (40 / 0.625, 60 / 0.625) = (64,
	// 96), the one checked after loading.
	b.ray = down(40.f, 60.f);
	t->modify(b, b);
	b.mode = BrushMode::HardPaint;
	b.color = 0x0000FF00;
	t->modify(b, b);
	t->setTextureSlot(4);
	t->notify(driver()->getTexture("other.jpg"));
	const std::string first = saved(*t);
	t->remove();

	Terrain* back = load(first);
	ASSERT_TRUE(back->isValid());
	EXPECT_EQ(back->getNX(), 200u);
	EXPECT_EQ(back->getSizeX(), 125.f);
	EXPECT_GT(back->vertex(64, 96).Pos.Y, 0.f);
	// The record stores four bytes per vertex, the height alone, so normals and bounding box must
	// be rebuilt on loading. A vertex four cells from the centre lies on the slope and can't keep
	// the flat normal.
	EXPECT_NE(back->vertex(68, 96).Normal, core::vector3df(0, 1, 0));
	EXPECT_GT(back->getBoundingBox().MaxEdge.Y, 0.f);
	EXPECT_EQ(textureBaseName(back->getMaterial(0).getTexture(4)), "other.jpg");
	// This comparison also covers the painted splat pixels, which no line above looks at.
	EXPECT_TRUE(saved(*back) == first);
}

TEST_F(RecordTest, ReaderRefusesUnsoundRecords)
{
	// NaN compares false with every bound, so a check written as "below the minimum or above the
	// maximum" would let it pass; it needs cases of its own.
	const f32 nan = std::numeric_limits<f32>::quiet_NaN(), inf = std::numeric_limits<f32>::infinity();
	// The cuts follow the layout: 16 bytes of sizes and counts, 100 * 100 * 4 = 40000 of heights,
	// 8 before the splat map, 4 MiB of pixels, then the names. The last cut leaves a name's count
	// byte and three characters.
	const struct
	{
		const char* what;
		std::string bytes;
	} cases[] = {
		{"size 0", record(0.f, 50.f, 100, 100)},
		{"size 501", record(50.f, 501.f, 100, 100)},
		{"NaN size", record(nan, 50.f, 100, 100)},
		{"infinite size", record(50.f, inf, 100, 100)},
		{"401 columns", record(50.f, 50.f, 401, 100)},
		{"401 rows", record(50.f, 50.f, 100, 401)},
		{"one column", record(50.f, 50.f, 1, 100)},
		{"no rows", record(50.f, 50.f, 100, 0)},
		{"NaN height", record(50.f, 50.f, 10, 10, 1024, nan)},
		{"cut in the heights", record(50.f, 50.f, 100, 100).substr(0, 16 + 1000)},
		{"cut in the splat map", record(50.f, 50.f, 100, 100).substr(0, 16 + 40000 + 8 + 5000)},
		{"cut in a name", record(50.f, 50.f, 100, 100).substr(0, 16 + 40000 + 8 + (4 << 20) + 4)},
		{"empty", std::string()},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		// A refused record still yields a node in the scene; isValid is the only sign of failure,
		// and the node must be removed like any other.
		Terrain* t = load(c.bytes);
		EXPECT_FALSE(t->isValid());
		HeldBrush b;
		t->modify(b, b); // an invalid terrain ignores the brush
		t->remove();
	}
	// the smallest and largest grids load
	EXPECT_TRUE(load(record(1.f, 1.f, 2, 2))->isValid());
	EXPECT_TRUE(load(record(500.f, 500.f, 400, 400))->isValid());
}

TEST_F(RecordTest, DamagedRecordsLoadOrAreRefusedWithoutHarm)
{
	// a small grid keeps the record short enough to damage it in many ways
	const std::string good = record(10.f, 12.f, 3, 4);
	// The fixed seed gives the same damage on each run, so a failing round can be repeated.
	std::mt19937 random(11);
	for (int i = 0; i < 60; ++i)
	{
		std::string bytes = good;
		// 88 positions: the 72 bytes before the splat map (16 + 12 heights * 4 + 8) and 16 more
		// for the record's tail.
		const std::size_t at = random() % (16 + 12 * 4 + 8 + 16);
		// Positions from 72 up count back from the end: 72 is the last byte and 87 the sixteenth
		// from last. Damage thus falls on sizes, heights or names, not on pixels, where any value
		// is acceptable.
		bytes[at < 72 ? at : bytes.size() - (at - 71)] = static_cast<char>(random());
		if (i % 3 == 0)
			bytes.resize(random() % bytes.size());
		// Damaged records may print warnings; they are captured and dropped because either outcome
		// is accepted here.
		testing::internal::CaptureStderr();
		Terrain* t = load(bytes);
		testing::internal::GetCapturedStderr();
		// Acceptance is allowed, but then the limits must hold: a changed count within 2 to 400,
		// and no height turned infinite or NaN by its new bits.
		if (t->isValid())
		{
			EXPECT_GE(t->getNX(), 2u);
			EXPECT_LE(t->getNX(), 400u);
			EXPECT_TRUE(std::isfinite(t->getBoundingBox().MaxEdge.Y));
			HeldBrush b;
			b.ray = down(5.f, 5.f);
			t->modify(b, b);
		}
		t->remove();
	}
}

TEST_F(RecordTest, WrongSplatSizeWarnsAndStillReadsTheFixedSize)
{
	testing::internal::CaptureStderr();
	Terrain* t = load(record(50.f, 50.f, 100, 100, 512));
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: splatting image size incorrect!\n");
	EXPECT_TRUE(t->isValid());
	// Slot 5 takes the last of the four names, so a texture there shows the reader ended the splat
	// map at the right byte.
	EXPECT_NE(t->getMaterial(0).getTexture(5), nullptr);
}

TEST_F(RecordTest, BadTextureNameCountLeavesTheLayerEmpty)
{
	std::string bytes = record(50.f, 50.f, 100, 100);
	const std::size_t names = 16 + 40000 + 8 + (4 << 20);
	bytes[names] = 0; // the count of "dirt.jpg" becomes 0: no bytes follow it
	// Removes the name's eight characters and its closing byte, so the next count byte directly
	// follows the zero and the remaining names stay aligned.
	bytes.erase(names + 1, 9);
	testing::internal::CaptureStderr();
	Terrain* t = load(bytes);
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "File loading failed: File contains invalid string size.\n");
	ASSERT_TRUE(t->isValid());
	EXPECT_EQ(t->getMaterial(0).getTexture(2), nullptr);
	EXPECT_NE(t->getMaterial(0).getTexture(3), nullptr);
}

TEST_F(RecordTest, TextureNamesFromTheFileAreLookedUpByTheirBaseNameOnly)
{
	// a texture outside the data folders, which a name in a file must not reach
	TempDir elsewhere;
	video::IVideoDriver* driver = device()->getVideoDriver();
	video::IImage* image = driver->createImage(video::ECF_R8G8B8, core::dimension2du(4, 4));
	driver->writeImageToFile(image, (elsewhere / "outside.jpg").c_str(), 100);
	image->drop();
	// The driver hands out the same pointer for a texture it already holds, so the cases can
	// compare pointers.
	video::ITexture* other = driver->getTexture("other.jpg");
	ASSERT_NE(other, nullptr);
	const struct
	{
		const char* what;
		std::string name;
		video::ITexture* texture;
		// The name the sky reports and would save: the base name survives even where no texture
		// was found for it.
		const char* saved;
	} cases[] = {
		{"an absolute path", elsewhere / "outside.jpg", nullptr, "outside.jpg"},
		{"a path up and out", "../../" + elsewhere.path().substr(1) + "/outside.jpg", nullptr, "outside.jpg"},
		{"folders before a known name", "some/folder/other.jpg", other, "other.jpg"},
		{"backslashes", "..\\other.jpg", other, "other.jpg"},
		{"a folder alone", "textures/", nullptr, ""},
	};
	const std::string head = record(10.f, 10.f, 3, 3);
	const std::size_t names = 16 + 9 * 4 + 8 + (4 << 20);
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		// Cuts off the default names so that the case's name becomes the first one, which fills
		// slot 2.
		std::string bytes = head.substr(0, names);
		appendName(bytes, c.name);
		for (const char* n : {"grass2.jpg", "rock_brown.jpg", "sand2.jpg"})
			appendName(bytes, n);
		Terrain* t = load(bytes);
		ASSERT_TRUE(t->isValid());
		EXPECT_EQ(t->getMaterial(0).getTexture(2), c.texture);
		EXPECT_NE(t->getMaterial(0).getTexture(3), nullptr);

		// A sky record is six names with no header, and the first belongs to face 1.
		std::string sky;
		appendName(sky, c.name);
		for (int i = 0; i < 5; ++i)
			appendName(sky, "summersky_t.jpg");
		io::IReadFile* file = files()->createMemoryReadFile(&sky[0], static_cast<s32>(sky.size()), "mem");
		Sky loaded(scene(), file);
		file->drop();
		ASSERT_TRUE(loaded.isValid());
		EXPECT_EQ(loaded.getTexture(1), c.texture);
		EXPECT_EQ(loaded.getTextureName(1), c.saved);
		t->remove();
	}
}

TEST_F(RecordTest, ExportedMeshHoldsEveryVertexAndIndex)
{
	// One grid on each side of the 16-bit limit: 200 * 200 = 40000 vertices fit, 400 * 400 =
	// 160000 don't.
	for (u32 n : {200u, 400u})
	{
		SCOPED_TRACE(n);
		Terrain* t = load(record(100.f, 100.f, n, n, 1024, 0.5f));
		ASSERT_TRUE(t->isValid());
		bool written = false;
		scene::IMeshBuffer* buffer = t->buildMeshBuffer(dir.path().c_str(), &written);
		EXPECT_TRUE(written);
		EXPECT_EQ(buffer->getVertexType(), video::EVT_2TCOORDS);
		EXPECT_EQ(buffer->getIndexType(), n * n > 65536 ? video::EIT_32BIT : video::EIT_16BIT);
		ASSERT_EQ(buffer->getVertexCount(), n * n);
		ASSERT_EQ(buffer->getIndexCount(), 6 * (n - 1) * (n - 1));
		u32 highest = 0;
		for (u32 i = 0; i < buffer->getIndexCount(); ++i)
		{
			const u32 index = buffer->getIndexType() == video::EIT_32BIT
				? reinterpret_cast<const u32*>(buffer->getIndices())[i]
				: static_cast<const u16*>(buffer->getIndices())[i];
			ASSERT_EQ(index, t->getIndices()[i]);
			highest = core::max_(highest, index);
		}
		// An index squeezed into 16 bits would show here: 159999 would wrap to 28927.
		EXPECT_EQ(highest, n * n - 1);
		EXPECT_EQ(buffer->getPosition(n * n - 1), t->vertex(n - 1, n - 1).Pos);
		EXPECT_EQ(buffer->getBoundingBox().MaxEdge.Y, 0.5f);
		EXPECT_EQ(buffer->getMaterial().getTexture(1), t->getSplatTexture());
		buffer->drop();
		t->remove();
	}
	video::IImage* splat = driver()->createImageFromFile((dir / "splatt.png").c_str());
	ASSERT_NE(splat, nullptr);
	EXPECT_EQ(splat->getDimension(), core::dimension2du(1024, 1024));
	EXPECT_EQ(splat->getPixel(500, 500).color, 0xFF000000u);
	splat->drop();
}

TEST_F(RecordTest, PaintingStrokeSavesEachByteOnceAndUndoRedoSwap)
{
	Terrain* t = make(50.f, 100);
	u8* pixels = t->lockSplat(true);
	// Copied while locked, since the pointer is only for use until unlockSplat; each later look
	// locks again.
	const std::vector<u8> before(pixels, pixels + Terrain::SplatBytes);
	t->unlockSplat();

	TextureModificationCmd cmd(t);
	HeldBrush b;
	b.mode = BrushMode::SoftPaint;
	b.edge = BrushEdge::Flat;
	b.color = 0x00FF0000;
	b.radius = 2.f;
	b.ray = down(20.f, 20.f);
	b.cmd = &cmd;
	// Five passes over the same spot change the same bytes repeatedly, yet the command may hold
	// only one entry for each.
	for (int i = 0; i < 5; ++i)
		t->modify(b, b);
	// The stroke is closed before its changes are counted or undone.
	cmd.finish();
	pixels = t->lockSplat(true);
	const std::vector<u8> painted(pixels, pixels + Terrain::SplatBytes);
	t->unlockSplat();
	// red grows and alpha shrinks in a disc of 40 pixels; each byte is saved once
	u32 changedBytes = 0;
	for (u32 i = 0; i < Terrain::SplatBytes; ++i)
		changedBytes += before[i] != painted[i];
	EXPECT_GT(changedBytes, 0u);
	EXPECT_EQ(static_cast<u32>(cmd.getChangeCount()), changedBytes);

	cmd.undo();
	pixels = t->lockSplat(true);
	EXPECT_EQ(std::memcmp(pixels, before.data(), Terrain::SplatBytes), 0);
	t->unlockSplat();
	cmd.redo();
	pixels = t->lockSplat(true);
	EXPECT_EQ(std::memcmp(pixels, painted.data(), Terrain::SplatBytes), 0);
	t->unlockSplat();
}

TEST(TerrainShaderTest, SourcesArePaddedLinesJoinedAndShadeTheReliefByTheSideLight)
{
	const std::string vs = TerrainShader::vertexSource(), fs = TerrainShader::fragmentSource();
	EXPECT_EQ(vs.find('\n'), std::string::npos);
	EXPECT_EQ(fs.find('\n'), std::string::npos);
	// one line in the other would run it on: every line is padded to its width
	EXPECT_EQ(vs.size() % 47, 0u);
	EXPECT_EQ(vs.substr(0, 47), std::string("varying vec3 normal;") + std::string(27, ' '));
	EXPECT_NE(vs.find("    ground = gl_Vertex.xz;"), std::string::npos);
	const std::string line11 = "    vec4 splat = texture2D(splatting, gl_TexCoord[1].st);";
	EXPECT_NE(fs.find(line11 + std::string(60 - line11.size(), ' ')), std::string::npos);
	// relief against the scene's side light, flat ground as its textures are
	const core::vector3df toSide = -SceneLight::sideDirection();
	char light[96];
	// The subtracted number is the dot product for a flat normal (0, 1, 0), namely toSide.Y. Flat
	// ground therefore gets 1.0 + 1.3 * 0 = 1.0 and keeps its texture's brightness.
	std::snprintf(light, sizeof light, "clamp(1.0 + 1.300 * (dot(n, vec3(%.3f, %.3f, %.3f)) - %.3f)", toSide.X,
		toSide.Y, toSide.Z, toSide.Y);
	EXPECT_NE(fs.find(light), std::string::npos) << fs;
	EXPECT_NE(fs.find("uniform vec4 brush;"), std::string::npos);
	EXPECT_EQ(fs.substr(fs.size() - 60), "}" + std::string(59, ' '));
}

TEST(TerrainShaderTest, TheMaterialCarriesTheBrushRingAndNoRingByDefault)
{
	video::SMaterial material;
	EXPECT_EQ(TerrainShader::brushRing(material).Z, 0.f) << "a new material shows no ring";
	TerrainShader::setBrushRing(material, 12.5f, -3.f, 4.f);
	EXPECT_EQ(TerrainShader::brushRing(material), core::vector3df(12.5f, -3.f, 4.f));
	TerrainShader::setBrushRing(material, 1.f, 1.f, -2.f);
	EXPECT_EQ(TerrainShader::brushRing(material).Z, 0.f) << "no negative radius";
}

TEST_F(RecordTest, SkyKeepsItsFacesVisibilityAndRecord)
{
	video::IVideoDriver* driver = device()->getVideoDriver();
	Sky sky(scene(), driver->getTexture("summersky_t.jpg"), driver->getTexture("summersky_b.jpg"),
		driver->getTexture("summersky_w.jpg"), driver->getTexture("summersky_e.jpg"),
		driver->getTexture("summersky_n.jpg"), driver->getTexture("summersky_s.jpg"));
	// The scene line swaps the side pairs: the constructor takes w, e, n, s and the line lists e,
	// w, s, n. The binary record further down keeps the constructor's order.
	EXPECT_EQ(sky.sceneLine(), "  <sky-box texture=\"summersky_t.jpg summersky_b.jpg summersky_e.jpg "
		"summersky_w.jpg summersky_s.jpg summersky_n.jpg\"/>\n");
	// Faces are numbered from 1 to 6; the numbers just outside give null.
	EXPECT_EQ(sky.getTexture(0), nullptr);
	EXPECT_EQ(sky.getTexture(7), nullptr);
	EXPECT_EQ(sky.getTexture(3), driver->getTexture("summersky_w.jpg"));
	ASSERT_NE(sky.getNode(), nullptr);
	EXPECT_FALSE(sky.getNode()->isVisible());

	// Changing a face replaces the node, so visibility must be carried over; both states are tried
	// because a new node's default would match one of them by chance.
	for (bool shown : {false, true})
	{
		SCOPED_TRACE(shown);
		sky.setVisible(shown);
		sky.setSlot(4);
		sky.notify(driver->getTexture("other.jpg"));
		EXPECT_EQ(sky.getNode()->isVisible(), shown);
	}
	EXPECT_EQ(sky.getTexture(4), driver->getTexture("other.jpg"));
	EXPECT_EQ(root()->getChildren().size(), 1u); // the old node is gone

	std::string bytes = saved(sky);
	std::string expected;
	for (const char* n : {"summersky_t.jpg", "summersky_b.jpg", "summersky_w.jpg", "other.jpg",
			 "summersky_n.jpg", "summersky_s.jpg"})
		appendName(expected, n);
	EXPECT_EQ(bytes, expected);

	// a name the data folder doesn't have is kept, so saving and exporting write it back
	bytes.replace(1 + 16 + 1 + 16 + 1 + 16 + 1, 9, "gone!.jpg");
	io::IReadFile* file = files()->createMemoryReadFile(&bytes[0], static_cast<s32>(bytes.size()), "mem");
	Sky loaded(scene(), file);
	file->drop();
	EXPECT_TRUE(loaded.isValid());
	EXPECT_EQ(loaded.getTexture(4), nullptr);
	EXPECT_EQ(loaded.getTextureName(4), "gone!.jpg");
	EXPECT_EQ(loaded.getTexture(1), driver->getTexture("summersky_t.jpg"));
	EXPECT_EQ(saved(loaded), bytes);

	// The first name takes 17 bytes, so 20 end the record two characters into the second.
	io::IReadFile* cut = files()->createMemoryReadFile(&bytes[0], 20, "cut");
	Sky truncated(scene(), cut);
	cut->drop();
	EXPECT_FALSE(truncated.isValid());
}

TEST_F(RecordTest, TheLargestGridsExportedMeshReadsBackWholeFromItsFile)
{
	Terrain* t = load(record(100.f, 100.f, 400, 400, 1024, 0.5f));
	ASSERT_TRUE(t->isValid());
	scene::IMeshBuffer* buffer = t->buildMeshBuffer(dir.path().c_str());
	scene::SMesh* mesh = new scene::SMesh();
	mesh->addMeshBuffer(buffer);
	// The mesh now holds the buffer, which stays usable for the comparisons below until mesh is
	// dropped.
	buffer->drop();
	scene::B3DMeshWriter* writer = new scene::B3DMeshWriter(files());
	io::IWriteFile* file = files()->createAndWriteFile((dir / "track.b3d").c_str());
	ASSERT_TRUE(writer->writeMesh(file, mesh));
	// Dropping the file closes it, so that its whole content is on disk before it is read back.
	file->drop();
	writer->drop();

	B3DFile b3d;
	ASSERT_TRUE(b3d.read(dir / "track.b3d")) << b3d.error;
	ASSERT_EQ(b3d.nodes.size(), 1u);
	const B3DFile::Node& node = b3d.nodes[0];
	EXPECT_EQ(node.coordinateSets, 2);
	ASSERT_EQ(node.vertices.size(), 400u * 400u);
	ASSERT_EQ(node.indices.size(), buffer->getIndexCount());
	// The cast needs no type check: 160000 vertices always call for 32-bit indices.
	const u32* indices = reinterpret_cast<const u32*>(buffer->getIndices());
	for (std::size_t i = 0; i < node.indices.size(); ++i)
		ASSERT_EQ(node.indices[i], indices[i]) << "index " << i;
	const core::vector3df last = buffer->getPosition(400 * 400 - 1);
	EXPECT_EQ(node.vertices.back().pos[0], last.X);
	EXPECT_EQ(node.vertices.back().pos[1], 0.5f);
	EXPECT_EQ(node.vertices.back().pos[2], last.Z);
	mesh->drop();
	t->remove();
}
