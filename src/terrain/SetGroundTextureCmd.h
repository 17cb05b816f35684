#ifndef VTE_TERRAIN_SETGROUNDTEXTURECMD_H
#define VTE_TERRAIN_SETGROUNDTEXTURECMD_H

#include "commands/ICmd.h"

#include <irrlicht.h>

class Terrain;

//! Another texture for one ground type of the terrain ("Vary"), everywhere it lies.
class SetGroundTextureCmd : public ICmd
{
public:
	//! Gives the terrain's layer (2 to 5, ground types 1 to 4) the texture and
	//! returns the applied command, or null when nothing changed (the same texture,
	//! or a layer that holds no ground type).
	static SetGroundTextureCmd* change(Terrain* terrain, irr::s32 layer, irr::video::ITexture* texture);

	void redo() override;
	void undo() override;

private:
	SetGroundTextureCmd(Terrain* terrain, irr::s32 layer, irr::video::ITexture* before, irr::video::ITexture* after);

	Terrain* terrain;
	irr::s32 layer;
	//! the driver's texture cache keeps both alive while the track is open
	irr::video::ITexture* before;
	irr::video::ITexture* after;
};

#endif
