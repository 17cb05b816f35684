/*
 * Answers the brush's questions from its settings alone: what a mode works on, how strong it is at
 * a point, and how far it reaches.
 */
#include "terrain/Brush.h"

#include <cmath>

using namespace irr;

bool Brush::paints() const
{
	return mode == BrushMode::HardPaint || mode == BrushMode::SoftPaint || mode == BrushMode::Brightness;
}

bool Brush::setsHeights() const
{
	return mode == BrushMode::Smooth || mode == BrushMode::Flatten;
}

f32 Brush::falloff(f32 strength, f32 inside, f32 whole) const
{
	if (edge == BrushEdge::Flat)
		return strength;
	const f32 scaled = strength * inside / whole;
	if (edge == BrushEdge::Linear)
		return scaled;
	// The root is taken of the magnitude, as a lowering strength is negative: -1 at a quarter of
	// the way in gives -0.25, then -0.5.
	return scaled < 0.f ? -std::sqrt(-scaled) : std::sqrt(scaled);
}

f32 Brush::limit(f32 height) const
{
	if (maxOn && height > max)
		height = max;
	// Tested last, so the minimum wins if it lies above the maximum.
	if (minOn && min > height)
		height = min;
	return height;
}

BrushSquare Brush::square(f32 cellX, f32 cellZ) const
{
	// one cell beyond the radius, so that a vertex just inside the rim is never missed
	BrushSquare s;
	s.cellsX = static_cast<s32>(radius / cellX + 1.f);
	s.cellsZ = static_cast<s32>(radius / cellZ + 1.f);
	return s;
}
