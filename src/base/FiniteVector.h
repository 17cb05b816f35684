#ifndef VTE_BASE_FINITEVECTOR_H
#define VTE_BASE_FINITEVECTOR_H

#include <irrlicht.h>

#include <cmath>

//! A point read from a file is refused unless all three coordinates are numbers:
//! a "nan" or "inf" would poison every distance, box and exported file after it.
inline bool isFinite(const irr::core::vector3df& v)
{
	return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z);
}

#endif
