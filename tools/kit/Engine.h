#ifndef VTE_TOOLS_ENGINE_H
#define VTE_TOOLS_ENGINE_H

#include <irrlicht.h>

//! The null device every tool shares for the engine's image and mesh services;
//! made on first use, dropped when the program ends.
irr::IrrlichtDevice* assetEngine();

#endif
