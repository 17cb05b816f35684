#ifndef VTE_TERRAIN_SETGROUNDTEXTURECMD_H
#define VTE_TERRAIN_SETGROUNDTEXTURECMD_H

#include "commands/ICmd.h"

#include <irrlicht.h>

#include <memory>

class Terrain;

//! Makes the step that gives one ground type of the terrain another texture
//! ("Vary"), everywhere it lies.
class SetGroundTextureCmd
{
public:
	SetGroundTextureCmd() = delete;

	//! Gives the terrain's layer (2 to 5, ground types 1 to 4) the texture and
	//! returns the applied command, or null when nothing changed (the same texture,
	//! or a layer that holds no ground type). The driver's texture cache keeps both
	//! textures alive while the track is open.
	static std::unique_ptr<ICmd> change(Terrain* terrain, irr::s32 layer, irr::video::ITexture* texture);
};

#endif
