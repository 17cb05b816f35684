#ifndef VTE_BASE_TEXTURENAME_H
#define VTE_BASE_TEXTURENAME_H

#include <irrlicht.h>

//! The part of a path after its last "/"; the whole path when it has none.
inline irr::core::stringc pathBaseName(const irr::core::stringc& path)
{
	const irr::s32 slash = path.findLast('/');
	return irr::core::stringc(path.c_str() + slash + 1);
}

//! How the track file, the export and the game refer to a texture: its path after
//! the last "/"; empty for no texture.
inline irr::core::stringc textureBaseName(const irr::video::ITexture* texture)
{
	if (!texture)
		return "";
	return pathBaseName(irr::core::stringc(texture->getName().getPath()));
}

//! A texture name read from a file, cut after its last "/" or "\\": a file names a
//! texture of the data folders and must not lead the lookup anywhere else.
inline irr::core::stringc fileTextureName(const irr::core::stringc& name)
{
	irr::s32 cut = -1;
	for (irr::u32 i = 0; i < name.size(); ++i)
		if (name[i] == '/' || name[i] == '\\')
			cut = static_cast<irr::s32>(i);
	return irr::core::stringc(name.c_str() + cut + 1);
}

#endif
