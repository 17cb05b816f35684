#ifndef VTE_ROADS_SETROADTEXTURECMD_H
#define VTE_ROADS_SETROADTEXTURECMD_H

#include "commands/ICmd.h"

#include <irrlicht.h>

#include <memory>

class Road;

//! Makes the step that gives a road's surface another texture.
class SetRoadTextureCmd
{
public:
	SetRoadTextureCmd() = delete;

	//! Gives the road the texture and returns the applied command, or null when
	//! the road has that texture already. The driver's texture cache keeps both
	//! textures alive while the track is open.
	static std::unique_ptr<ICmd> change(Road* road, irr::video::ITexture* texture);
};

#endif
