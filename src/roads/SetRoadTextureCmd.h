#ifndef VTE_ROADS_SETROADTEXTURECMD_H
#define VTE_ROADS_SETROADTEXTURECMD_H

#include "commands/ICmd.h"

#include <irrlicht.h>

class Road;

//! Another texture for a road's surface.
class SetRoadTextureCmd : public ICmd
{
public:
	//! Gives the road the texture and returns the applied command, or null when
	//! the road has that texture already.
	static SetRoadTextureCmd* change(Road* road, irr::video::ITexture* texture);

	void redo() override;
	void undo() override;

private:
	SetRoadTextureCmd(Road* road, irr::video::ITexture* before, irr::video::ITexture* after);

	Road* road;
	//! the driver's texture cache keeps both alive while the track is open
	irr::video::ITexture* before;
	irr::video::ITexture* after;
};

#endif
