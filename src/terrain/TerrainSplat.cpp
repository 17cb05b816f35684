// The terrain's splat map: its materials, locking and the three painting modes.
#include "terrain/Terrain.h"

#include "terrain/BrushStroke.h"
#include "terrain/TerrainCmd.h"
#include "terrain/TerrainChange.h"
#include "terrain/TerrainShader.h"

#include <cmath>
#include <cstring>

using namespace irr;

namespace
{
// They fill texture layers 2 to 5 in this order, so red in the splat map weighs the first, green
// the second, blue the third, and the weight left over goes to the last.
const char* const GroundTextures[4] = {"dirt.jpg", "grass2.jpg", "rock_brown.jpg", "sand2.jpg"};

u8 toByte(f64 value)
{
	return static_cast<u8>(static_cast<s32>(value));
}

//! The pixel operations; `p` holds blue, green, red, alpha.
void hardPaint(u8* p, const u8* colour, bool raise)
{
	if (raise)
	{
		p[0] = colour[0];
		p[1] = colour[1];
		p[2] = colour[2];
		return;
	}
	// Taking paint away clears a single channel, the first of blue, green and red that the colour
	// uses.
	for (int k = 0; k < 3; ++k)
		if (colour[k] != 0)
		{
			p[k] = 0;
			return;
		}
}

void softPaint(u8* p, const u8* colour, f64 a)
{
	f64 share[4], total = 0.;
	for (int k = 0; k < 4; ++k)
	{
		share[k] = colour[k] * a;
		total += share[k];
	}
	// A positive amount adds each channel's share and takes off the other shares. With pure green
	// (other bytes 0) and a = 0.1 the share is 25.5, so a green of 100 becomes 125 and a red of
	// 100 becomes 74. Otherwise channels only drop, each by its own share.
	for (int k = 0; k < 4; ++k)
	{
		if (a > 0.)
			p[k] = toByte(core::clamp(p[k] + share[k] - (total - share[k]), 0., 255.));
		else
			p[k] = toByte(core::max_(p[k] + share[k], 0.));
	}
}

void brighten(u8* p, f64 a)
{
	// Zero stays zero and the rest stop at 1, so a darkened channel can still be brightened again:
	// 100 at a = -0.5 ends at 1.
	for (int k = 0; k < 4; ++k)
		if (p[k] != 0)
			p[k] = toByte(core::clamp(p[k] + 255. * a, 1., 255.));
}
} // namespace

void Terrain::setUpMaterials()
{
	video::IVideoDriver* driver = SceneManager->getVideoDriver();
	material.MaterialType = TerrainShader::materialType(driver);

	splatImage = driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(SplatWidth, SplatHeight));
	// With red, green and blue at 0, new terrain shows the last ground texture alone.
	splatImage->fill(video::SColor(0xFF000000));
	splatTexture = driver->addTexture("splatt.png", splatImage);
	splatInImage = driver->getDriverType() == video::EDT_NULL;
	material.setTexture(1, splatTexture);
	for (u32 i = 0; i < 4; ++i)
		material.setTexture(i + 2, driver->getTexture(GroundTextures[i]));
	// The shader samples layers 1 to 5 only; layer 0 is what the solid fallback material draws.
	material.setTexture(0, material.getTexture(1));
	highlightMaterial.MaterialType = video::EMT_TRANSPARENT_VERTEX_ALPHA;
	highlightMaterial.Lighting = false;
	highlightMaterial.Wireframe = true;
	material.BackfaceCulling = false;
}

u8* Terrain::lockSplat(bool readOnly)
{
	splatReadOnly = readOnly;
	if (splatInImage)
		return static_cast<u8*>(splatImage->lock());
	// Callers compute byte offsets from SplatWidth at 4 bytes a pixel, so a texture the driver
	// laid out differently is refused. After a null result there is nothing to unlock.
	if (!splatTexture || splatTexture->getSize() != core::dimension2du(SplatWidth, SplatHeight)
		|| splatTexture->getColorFormat() != video::ECF_A8R8G8B8 || splatTexture->getPitch() != SplatWidth * 4)
		return nullptr;
	return static_cast<u8*>(splatTexture->lock(readOnly ? video::ETLM_READ_ONLY : video::ETLM_READ_WRITE));
}

void Terrain::unlockSplat()
{
	if (splatInImage)
	{
		splatImage->unlock();
		return;
	}
	if (!splatTexture)
		return;
	splatTexture->unlock();
	if (!splatReadOnly)
		splatTexture->regenerateMipMapLevels();
}

void Terrain::paint(const Brush& brush, const BrushStroke& stroke)
{
	const Pick pick = intersect(stroke.ray);
	if (!pick.hit)
		return;
	const video::S3DVertex2TCoords& centre = vertex(static_cast<u32>(pick.ix), static_cast<u32>(pick.iz));
	const s32 cx = static_cast<s32>(centre.TCoords2.X * SplatWidth);
	const s32 cy = static_cast<s32>(centre.TCoords2.Y * SplatHeight);
	// A radius of 25 on a terrain 100 wide covers a quarter of the map's width. Below one pixel r
	// is 0 and the loops don't run, so r * r is never a zero divisor.
	const s32 r = static_cast<s32>(brush.radius / sizeX * SplatWidth);
	u8* pixels = lockSplat(false);
	if (!pixels)
		return;
	const u8 colour[4] = {static_cast<u8>(brush.color), static_cast<u8>(brush.color >> 8),
		static_cast<u8>(brush.color >> 16), static_cast<u8>(brush.color >> 24)};
	const f32 base = stroke.raise ? brush.intensity / 5.f : -brush.intensity / 5.f;
	const s32 last = static_cast<s32>(SplatWidth) - 1;
	// row 0 and column 0 are never painted
	const s32 x0 = core::max_(cx - r, 1), x1 = core::min_(cx + r - 1, last);
	const s32 y0 = core::max_(cy - r, 1), y1 = core::min_(cy + r - 1, last);
	for (s32 x = x0; x <= x1; ++x)
		for (s32 y = y0; y <= y1; ++y)
		{
			// With r = 10, a pixel 5 away gives the profile 1 - 25 / 100 = 0.75.
			const s32 d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
			if (d2 >= r * r)
				continue;
			// on the splat map the profile runs over the squared distance from the rim
			const f32 a = brush.falloff(base, 1.f - static_cast<f32>(d2) / static_cast<f32>(r * r), 1.f);
			u8* p = pixels + 4 * (static_cast<u32>(y) * SplatWidth + static_cast<u32>(x));
			TerrainChange change;
			// The old bytes must be copied before the pixel is painted in place.
			std::memcpy(change.oldBytes, p, 4);
			if (brush.mode == BrushMode::HardPaint)
				hardPaint(p, colour, stroke.raise);
			else if (brush.mode == BrushMode::SoftPaint)
				softPaint(p, colour, a);
			else if (brush.mode == BrushMode::Brightness)
				brighten(p, a);
			if (!stroke.cmd)
				continue;
			for (int k = 0; k < 4; ++k)
				change.changed[k] = p[k] != change.oldBytes[k];
			change.x = x;
			change.z = y;
			change.pixels = pixels;
			stroke.cmd->addModification(change);
		}
	unlockSplat();
}
