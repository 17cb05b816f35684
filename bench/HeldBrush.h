#ifndef VTE_BENCH_HELDBRUSH_H
#define VTE_BENCH_HELDBRUSH_H

#include "terrain/Brush.h"
#include "terrain/BrushStroke.h"

//! A brush with the stroke that holds it, set up together: `terrain.modify(b, b)`.
struct HeldBrush : Brush, BrushStroke
{
};

#endif
