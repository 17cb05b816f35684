#ifndef VTE_TOOLS_SKY_H
#define VTE_TOOLS_SKY_H

#include "Picture.h"

//! A summer sky seen in direction (x, y, z), y up: blue above, haze at the
//! horizon, a warm sun and fair-weather clouds, green-grey land below.
Rgba summerSky(float x, float y, float z);

//! One face of the sky box (index into skyFaces), `size` pixels square.
Picture skyFace(int face, int size);

#endif
