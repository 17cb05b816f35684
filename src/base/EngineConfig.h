#ifndef VTE_BASE_ENGINECONFIG_H
#define VTE_BASE_ENGINECONFIG_H

#include <irrlicht.h>

// The terrain's material needs six texture layers (the splat map twice and four
// grounds). Debian's binary engine has four and would silently drop the rest;
// building against it must fail here rather than draw a wrong terrain.
static_assert(irr::video::MATERIAL_MAX_TEXTURES == 8,
	"the editor needs Irrlicht built with _IRR_MATERIAL_MAX_TEXTURES_ 8 (scripts/build-engine.sh)");

#endif
