#ifndef VTE_TERRAIN_TEXTURENAME_H
#define VTE_TERRAIN_TEXTURENAME_H

#include <irrlicht.h>

//! How the track file and the export refer to a texture: its path after the last
//! "/"; empty for no texture.
inline irr::core::stringc textureBaseName(const irr::video::ITexture* texture)
{
	if (!texture)
		return "";
	const irr::core::stringc path = texture->getName().getPath();
	const irr::s32 slash = path.findLast('/');
	return irr::core::stringc(path.c_str() + slash + 1);
}

#endif
