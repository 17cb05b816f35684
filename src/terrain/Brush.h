#ifndef VTE_TERRAIN_BRUSH_H
#define VTE_TERRAIN_BRUSH_H

#include <irrlicht.h>

//! What the brush does to the ground under it.
enum class BrushMode
{
	//! raises (left button) or lowers (right button)
	Height,
	//! sets the ground type outright (left) or takes it away (right)
	HardPaint,
	//! blends the ground type in (left) or out (right)
	SoftPaint,
	//! brightens (left) or darkens (right) every ground type present
	Brightness,
	//! pulls each vertex towards the mean of its neighbours
	Smooth,
	//! pulls each vertex towards the height under the stroke's start
	Flatten
};

//! How the brush's strength falls off from its centre to its rim.
enum class BrushEdge
{
	//! the same strength everywhere under the brush
	Flat,
	//! falls off in proportion to the distance from the rim
	Linear,
	//! falls off with the square root: full for most of the disc, steep at the rim
	Round
};

//! How far a brush reaches on a grid: the square of `cellsX` x `cellsZ` cells on each
//! side of the vertex it is centred on holds every vertex it can touch.
struct BrushSquare
{
	irr::s32 cellsX = 0;
	irr::s32 cellsZ = 0;
};

//! The brush's settings, filled by the terrain panel and read by the terrain on every
//! application. What changes during a stroke (the ray, the button, the command that
//! records it) belongs to the stroke (`BrushStroke`), not here.
class Brush
{
public:
	BrushMode mode = BrushMode::Height;
	BrushEdge edge = BrushEdge::Round;
	irr::f32 radius = 6.f;
	irr::f32 intensity = 0.1f;
	bool maxOn = false;
	irr::f32 max = 3.f;
	bool minOn = false;
	irr::f32 min = -3.f;
	//! ground type to paint, as ARGB: 0x00FF0000 type 1 ... 0xFF000000 type 4
	irr::u32 color = 0xFF000000;

	//! whether the brush works on the splat map rather than the heights
	bool paints() const;
	//! whether a stroke keeps the heights it changes (smoothing, flattening) rather
	//! than the changes themselves
	bool setsHeights() const;

	//! The edge profile applied to a signed `strength` at a point `inside` the rim
	//! (of `whole`, the distance from rim to centre): the strength itself for a flat
	//! edge, scaled by inside / whole for a linear one, and the square root of that,
	//! keeping its sign, for a round one.
	irr::f32 falloff(irr::f32 strength, irr::f32 inside, irr::f32 whole) const;
	//! `height` kept within the ticked limits
	irr::f32 limit(irr::f32 height) const;
	//! The vertices the brush can touch on a grid with cells this size.
	BrushSquare square(irr::f32 cellX, irr::f32 cellZ) const;
};

#endif
