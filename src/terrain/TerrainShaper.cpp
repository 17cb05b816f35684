#include "terrain/TerrainShaper.h"

#include "terrain/BrushStroke.h"
#include "terrain/BrushWalk.h"
#include "terrain/TerrainCmd.h"
#include "terrain/Terrain.h"

#include <cmath>
#include <vector>

using namespace irr;

namespace
{
//! How strongly one application pulls a vertex `remaining` inside the brush's rim:
//! the brush's edge profile, scaled so that the strongest brush moves all the way.
f32 weight(const Brush& brush, f32 remaining)
{
	const f32 profile = brush.falloff(1.f, core::clamp(remaining, 0.f, brush.radius), brush.radius);
	return core::min_(1.f, 2.f * brush.intensity * profile);
}

BrushSquare squareOn(const Terrain& terrain, const Brush& brush)
{
	return brush.square(terrain.getSizeX() / static_cast<f32>(terrain.getNX()),
		terrain.getSizeZ() / static_cast<f32>(terrain.getNZ()));
}

//! The interior vertices under the brush, each with how far inside the rim it is.
std::vector<BrushVertex> verticesUnder(const Terrain& terrain, const Brush& brush, const core::line3df& ray,
	Terrain::Pick& pick)
{
	std::vector<BrushVertex> out;
	pick = terrain.intersect(ray);
	if (pick.hit)
		BrushWalk(terrain, brush, pick).underBrush([&out](const BrushVertex& at) { out.push_back(at); });
	return out;
}

//! Writes the new heights (reporting each to the command first), then brings the
//! normals around them, the bounding box and the highlight up to date.
void applyHeights(Terrain& terrain, const Brush& brush, const BrushStroke& stroke, const Terrain::Pick& pick,
	const std::vector<BrushVertex>& under, const std::vector<f32>& heights)
{
	for (std::size_t i = 0; i < under.size(); ++i)
	{
		f32& y = terrain.vertex(static_cast<u32>(under[i].x), static_cast<u32>(under[i].z)).Pos.Y;
		if (heights[i] == y)
			continue;
		if (stroke.cmd)
			stroke.cmd->beforeChange(under[i].x, under[i].z);
		y = heights[i];
	}
	const BrushSquare square = squareOn(terrain, brush);
	const s32 rx = square.cellsX + 1, rz = square.cellsZ + 1;
	terrain.recalculateNormals(pick.ix - rx, pick.iz - rz, pick.ix + rx, pick.iz + rz);
	terrain.recalculateBoundingBox(pick.ix - square.cellsX, pick.iz - square.cellsZ, pick.ix + square.cellsX,
		pick.iz + square.cellsZ);
	terrain.updateHighlight(brush, stroke.ray);
}
} // namespace

void TerrainShaper::smooth(Terrain& terrain, const Brush& brush, const BrushStroke& stroke)
{
	Terrain::Pick pick;
	const std::vector<BrushVertex> under = verticesUnder(terrain, brush, stroke.ray, pick);
	if (under.empty())
		return;
	// every mean is taken from the heights before this application, so the result
	// doesn't depend on the order the vertices are visited in
	std::vector<f32> heights(under.size());
	for (std::size_t i = 0; i < under.size(); ++i)
	{
		const u32 x = static_cast<u32>(under[i].x), z = static_cast<u32>(under[i].z);
		const f32 old = terrain.vertex(x, z).Pos.Y;
		const f32 mean = (terrain.vertex(x - 1, z).Pos.Y + terrain.vertex(x + 1, z).Pos.Y
							 + terrain.vertex(x, z - 1).Pos.Y + terrain.vertex(x, z + 1).Pos.Y)
			/ 4.f;
		heights[i] = brush.limit(old + weight(brush, under[i].remaining) * (mean - old));
	}
	applyHeights(terrain, brush, stroke, pick, under, heights);
}

void TerrainShaper::flatten(Terrain& terrain, const Brush& brush, const BrushStroke& stroke, f32 height)
{
	Terrain::Pick pick;
	const std::vector<BrushVertex> under = verticesUnder(terrain, brush, stroke.ray, pick);
	if (under.empty() || !std::isfinite(height))
		return;
	std::vector<f32> heights(under.size());
	for (std::size_t i = 0; i < under.size(); ++i)
	{
		const f32 old = terrain.vertex(static_cast<u32>(under[i].x), static_cast<u32>(under[i].z)).Pos.Y;
		heights[i] = brush.limit(old + weight(brush, under[i].remaining) * (height - old));
	}
	applyHeights(terrain, brush, stroke, pick, under, heights);
}

bool TerrainShaper::heightUnder(const Terrain& terrain, const core::line3df& ray, f32& height)
{
	const Terrain::Pick pick = terrain.intersect(ray);
	if (!pick.hit)
		return false;
	height = terrain.vertex(static_cast<u32>(pick.ix), static_cast<u32>(pick.iz)).Pos.Y;
	return true;
}

f32 TerrainShaper::marginFor(const Terrain& terrain, f32 width)
{
	const f32 cell = core::max_(terrain.getSizeX() / static_cast<f32>(terrain.getNX()),
		terrain.getSizeZ() / static_cast<f32>(terrain.getNZ()));
	return core::max_(width, 2.f * cell);
}
