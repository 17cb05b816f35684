// Painting the splat map pixel for pixel, on the real OpenGL driver with the real locked texture.
#include "terrain/TextureModificationCmd.h"
#include "terrain/Terrain.h"

#include "GlDevice.h"
#include "TerrainFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace irr;
using terrain_fixture::down;

namespace
{
// The masks follow the A8R8G8B8 colour value, while the tests read single bytes in memory order
// blue, green, red, alpha. So Type1 is byte 2 of a pixel, Type2 byte 1, Type3 byte 0 and Type4
// byte 3.
const u32 Type1 = 0x00FF0000, Type2 = 0x0000FF00, Type3 = 0x000000FF, Type4 = 0xFF000000;
//! A brush at the middle of a Small terrain: centre pixel (512, 512), radius 2 = 40 pixels.
const s32 C = 512, R = 40;

// Each test gets a fresh 50 x 50 terrain whose splat map is 1024 pixels a side, so one unit is
// 20.48 pixels: position 25 falls on pixel 512, and radius 2 gives 40.96, cut to 40. Tests set a
// known state with fill, paint through Terrain::modify and read the locked texture back with
// pixels.
class PaintTest : public ::testing::Test
{
protected:
	PaintTest() : gl(core::dimension2du(64, 64))
	{
		// The textures have to be written and mounted before the terrain is built, because it
		// takes its default ground textures from that folder.
		terrain_fixture::makeTextures(gl.device(), dir);
		terrain = new Terrain(gl.scene()->getRootSceneNode(), gl.scene(), 1, 50.f, 50.f, 100, 100);
		// The scene's root node holds the remaining reference, so the pointer stays valid for as
		// long as the node is in the scene.
		terrain->drop();
	}

	//! Sets every pixel of the real texture to the bytes blue, green, red, alpha.
	void fill(u8 b, u8 g, u8 r, u8 a)
	{
		u8* p = static_cast<u8*>(terrain->getSplatTexture()->lock(video::ETLM_READ_WRITE));
		ASSERT_NE(p, nullptr);
		for (u32 i = 0; i < Terrain::SplatBytes; i += 4)
		{
			p[i] = b;
			p[i + 1] = g;
			p[i + 2] = r;
			p[i + 3] = a;
		}
		terrain->getSplatTexture()->unlock();
	}

	std::vector<u8> pixels() const
	{
		video::ITexture* t = terrain->getSplatTexture();
		const u8* p = static_cast<const u8*>(t->lock(video::ETLM_READ_ONLY));
		// EXPECT rather than ASSERT, since a failing ASSERT returns without a value and this
		// function has to return a vector.
		EXPECT_NE(p, nullptr);
		std::vector<u8> out(p, p + Terrain::SplatBytes);
		t->unlock();
		return out;
	}

	// The four bytes of pixel (x, y) in the order blue, green, red, alpha. The offset is 4 * (y *
	// 1024 + x), so pixel (1, 2) starts at byte 8196.
	static std::vector<u8> at(const std::vector<u8>& all, s32 x, s32 y)
	{
		const std::size_t o = 4 * (static_cast<std::size_t>(y) * 1024 + static_cast<std::size_t>(x));
		return std::vector<u8>(all.begin() + static_cast<long>(o), all.begin() + static_cast<long>(o) + 4);
	}

	// Applies one brush step from a ray straight down at (x, z). The brush's cmd is left at its
	// default here; the undo test sets up its own brush to record a stroke.
	void paint(BrushMode mode, u32 colour, bool raise, BrushEdge edge = BrushEdge::Flat, f32 x = 25.f, f32 z = 25.f, f32 radius = 2.f)
	{
		HeldBrush b;
		b.mode = mode;
		b.color = colour;
		b.raise = raise;
		b.edge = edge;
		b.radius = radius;
		b.intensity = 0.1f; // an amount of 0.02, 5.1 in bytes
		b.ray = down(x, z);
		terrain->modify(b, b);
	}

	// Members are destroyed in reverse order, so the device outlives the folder mounted in it.
	GlDevice gl;
	TempDir dir;
	Terrain* terrain = nullptr;
};

typedef std::vector<u8> Bytes;
} // namespace

TEST_F(PaintTest, NewSplatMapIsAllGroundTypeFour)
{
	const Bytes all = pixels();
	for (u32 i = 0; i < Terrain::SplatBytes; i += 4)
		ASSERT_TRUE(all[i] == 0 && all[i + 1] == 0 && all[i + 2] == 0 && all[i + 3] == 255) << i;
	EXPECT_EQ(terrain->getSplatTexture()->getName().getPath(), "splatt.png");
}

// Hard painting sets the chosen colour byte to 255 and the other two colour bytes to 0, and
// erasing clears the chosen byte alone. Alpha is kept in both, so painting type 4 only clears the
// three colours and erasing it changes nothing.
TEST_F(PaintTest, HardBrushPaintsAndErasesEachGroundType)
{
	const struct
	{
		const char* what;
		u32 colour;
		bool raise;
		Bytes start, inDisc;
	} cases[] = {
		{"paint 1", Type1, true, {0, 0, 0, 255}, {0, 0, 255, 255}},
		{"paint 2", Type2, true, {9, 9, 9, 7}, {0, 255, 0, 7}},
		{"paint 3", Type3, true, {9, 9, 9, 7}, {255, 0, 0, 7}},
		{"paint 4", Type4, true, {9, 9, 9, 7}, {0, 0, 0, 7}},
		{"erase 1", Type1, false, {50, 60, 70, 80}, {50, 60, 0, 80}},
		{"erase 2", Type2, false, {50, 60, 70, 80}, {50, 0, 70, 80}},
		{"erase 3", Type3, false, {50, 60, 70, 80}, {0, 60, 70, 80}},
		{"erase 4", Type4, false, {50, 60, 70, 80}, {50, 60, 70, 80}},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		fill(c.start[0], c.start[1], c.start[2], c.start[3]);
		paint(BrushMode::HardPaint, c.colour, c.raise);
		const Bytes all = pixels();
		// the disc: d^2 < r^2 over columns and rows cx - r to cx + r - 1
		EXPECT_EQ(at(all, C, C), c.inDisc);
		EXPECT_EQ(at(all, C + R - 1, C), c.inDisc);
		EXPECT_EQ(at(all, C - R + 1, C), c.inDisc);
		EXPECT_EQ(at(all, C, C - R + 1), c.inDisc);
		EXPECT_EQ(at(all, C - R, C), c.start); // d^2 = r^2
		EXPECT_EQ(at(all, C + R, C), c.start);
		// On the diagonal 29^2 + 29^2 = 1682 lies outside r^2 = 1600, while 28^2 + 28^2 = 1568
		// lies inside.
		EXPECT_EQ(at(all, C + 29, C + 29), c.start);
		EXPECT_EQ(at(all, C + 28, C + 28), c.inDisc);
	}
}

// Results are cut to whole bytes, not rounded: 100 + 5.1 gives 105, but 100 - 5.1 = 94.9 gives 94.
// Soft painting treats alpha like the colours and stops at 0 and 255.
TEST_F(PaintTest, SoftBrushAndBrightnessShiftTheBytes)
{
	const struct
	{
		const char* what;
		BrushMode mode;
		u32 colour;
		bool raise;
		Bytes start, centre;
	} cases[] = {
		// the chosen channel grows by 5.1, every other one shrinks by it
		{"soft 1", BrushMode::SoftPaint, Type1, true, {100, 100, 100, 200}, {94, 94, 105, 194}},
		{"soft 4", BrushMode::SoftPaint, Type4, true, {100, 100, 100, 252}, {94, 94, 94, 255}},
		{"soft 4 at zero", BrushMode::SoftPaint, Type4, true, {3, 0, 100, 100}, {0, 0, 94, 105}},
		// erasing shrinks only the chosen channel
		{"soft erase 1", BrushMode::SoftPaint, Type1, false, {100, 100, 100, 200}, {100, 100, 94, 200}},
		{"soft erase 2 at zero", BrushMode::SoftPaint, Type2, false, {100, 3, 100, 200}, {100, 0, 100, 200}},
		// brightness: non-zero bytes move by 5.1 within 1 to 255, zero bytes stay
		{"brighter", BrushMode::Brightness, Type1, true, {100, 0, 252, 1}, {105, 0, 255, 6}},
		{"darker", BrushMode::Brightness, Type1, false, {100, 0, 3, 6}, {94, 0, 1, 1}},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		// Refilled for each case, because brush steps add up on the same map.
		fill(c.start[0], c.start[1], c.start[2], c.start[3]);
		paint(c.mode, c.colour, c.raise);
		const Bytes all = pixels();
		EXPECT_EQ(at(all, C, C), c.centre);
		EXPECT_EQ(at(all, C + R, C), c.start);
	}
}

TEST_F(PaintTest, BrightnessNeverMakesZeroOrRaisesZero)
{
	fill(0, 1, 2, 255);
	for (int i = 0; i < 3; ++i)
		paint(BrushMode::Brightness, Type1, false);
	Bytes all = pixels();
	// Cutting the fraction makes each darkening step cost 6: 255, 249, 243, 237. A brightening
	// step adds only 5, so three of them bring 237 to 252 and not back to 255.
	for (s32 x = C - R + 1; x < C + R; ++x)
		ASSERT_EQ(at(all, x, C), (Bytes{0, 1, 1, 237})) << x;
	for (int i = 0; i < 3; ++i)
		paint(BrushMode::Brightness, Type1, true);
	all = pixels();
	EXPECT_EQ(at(all, C, C), (Bytes{0, 16, 16, 252}));
}

TEST_F(PaintTest, EdgeProfilesFadeTowardsTheRim)
{
	// at d^2 = r^2 / 4 the profile factor is 0.75: an amount of 0.015
	const struct
	{
		// Linear gives 0.015 * 255 = 3.8 at the quarter point, hence 103. Round's values match the
		// square root of Linear's amount: 0.141 * 255 = 36 at the centre and 0.122 * 255 = 31 at
		// the quarter point.
		BrushEdge edge;
		u8 centre, quarter;
	} cases[] = {{BrushEdge::Flat, 105, 105}, {BrushEdge::Linear, 105, 103}, {BrushEdge::Round, 136, 131}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(static_cast<int>(c.edge));
		fill(100, 100, 100, 100);
		paint(BrushMode::Brightness, Type1, true, c.edge);
		const Bytes all = pixels();
		// Brightness moves all four equal bytes alike, so checking blue is enough.
		EXPECT_EQ(at(all, C, C)[0], c.centre);
		EXPECT_EQ(at(all, C + R / 2, C)[0], c.quarter);
	}
}

// The three brushes are centred on the map's edges, too far apart to overlap. Their discs cover
// row or column 0, which must keep its bytes while the pixels next to it at index 1 are painted.
TEST_F(PaintTest, RowAndColumnZeroNeverChange)
{
	paint(BrushMode::HardPaint, Type1, true, BrushEdge::Flat, 0.f, 0.f);
	paint(BrushMode::HardPaint, Type2, true, BrushEdge::Flat, 0.f, 25.f);
	paint(BrushMode::HardPaint, Type3, true, BrushEdge::Flat, 25.f, 0.f);
	const Bytes all = pixels();
	for (s32 i = 0; i < 1024; ++i)
	{
		ASSERT_EQ(at(all, 0, i), (Bytes{0, 0, 0, 255})) << i;
		ASSERT_EQ(at(all, i, 0), (Bytes{0, 0, 0, 255})) << i;
	}
	EXPECT_EQ(at(all, 1, 1), (Bytes{0, 0, 255, 255}));
	EXPECT_EQ(at(all, 1, C), (Bytes{0, 255, 0, 255}));
	EXPECT_EQ(at(all, C, 1), (Bytes{255, 0, 0, 255}));
}

TEST_F(PaintTest, BrushUnderOnePixelPaintsNothing)
{
	const Bytes before = pixels();
	// 0.04 * 1024 / 50 is 0.82 of a pixel, which cuts to a radius of 0.
	paint(BrushMode::HardPaint, Type1, true, BrushEdge::Flat, 25.f, 25.f, 0.04f); // under 50 / 1024
	EXPECT_TRUE(pixels() == before);
	// the texture is unlocked again: it can be painted normally
	paint(BrushMode::HardPaint, Type1, true);
	EXPECT_EQ(at(pixels(), C, C), (Bytes{0, 0, 255, 255}));
}

TEST_F(PaintTest, StrokeUndoAndRedoRestoreExactBytes)
{
	const Bytes before = pixels();
	TextureModificationCmd cmd(terrain);
	HeldBrush b;
	b.mode = BrushMode::SoftPaint;
	b.edge = BrushEdge::Round;
	b.color = Type2;
	b.radius = 3.f;
	b.cmd = &cmd;
	// The eight steps are 0.5 apart with a radius of 3, so their discs overlap and many pixels
	// change several times within one command. Undo has to return the bytes from before the first
	// step, not those before the last.
	for (int i = 0; i < 8; ++i)
	{
		b.ray = down(20.f + 0.5f * i, 20.f);
		terrain->modify(b, b);
	}
	// The stroke is closed before its first undo.
	cmd.finish();
	const Bytes painted = pixels();
	ASSERT_FALSE(painted == before);
	cmd.undo();
	EXPECT_TRUE(pixels() == before);
	cmd.redo();
	EXPECT_TRUE(pixels() == painted);
	cmd.undo();
	EXPECT_TRUE(pixels() == before);
}

TEST_F(PaintTest, RecordCarriesThePaintedSplatMap)
{
	paint(BrushMode::HardPaint, Type3, true);
	// The splat map alone takes 4 MiB; the fifth leaves room for the 100 x 100 heights and the
	// texture names.
	std::vector<char> buffer(5 << 20);
	io::IFileSystem* fs = gl.device()->getFileSystem();
	io::IWriteFile* out = fs->createMemoryWriteFile(buffer.data(), static_cast<s32>(buffer.size()), "mem");
	ASSERT_TRUE(terrain->save(out));
	const s32 size = static_cast<s32>(out->getPos());
	out->drop();
	// Read before the terrain is swapped, since pixels() goes through the terrain member.
	const Bytes painted = pixels();
	io::IReadFile* in = fs->createMemoryReadFile(buffer.data(), size, "mem");
	Terrain* back = new Terrain(gl.scene()->getRootSceneNode(), gl.scene(), 1, in);
	in->drop();
	ASSERT_TRUE(back->isValid());
	terrain->remove();
	// From here pixels() reads the loaded terrain, so the comparison below tests the record and
	// not the map that was painted.
	terrain = back;
	terrain->drop();
	EXPECT_TRUE(pixels() == painted);
	EXPECT_EQ(at(painted, C, C), (Bytes{255, 0, 0, 255}));
}
