#ifndef VTE_TERRAIN_SETSKYTEXTURECMD_H
#define VTE_TERRAIN_SETSKYTEXTURECMD_H

#include "commands/ICmd.h"

#include <irrlicht.h>

class Sky;

//! Another texture for one face of the sky box.
class SetSkyTextureCmd : public ICmd
{
public:
	//! Gives the sky's face (1 to 6) the texture and returns the applied command,
	//! or null when nothing changed (the same texture and name, or no such face).
	static SetSkyTextureCmd* change(Sky* sky, irr::s32 face, irr::video::ITexture* texture);

	void redo() override;
	void undo() override;

private:
	//! A face's texture with the name saved for it: a face whose texture couldn't be
	//! found keeps its name, and undo gives that name back.
	struct Face
	{
		irr::video::ITexture* texture;
		irr::core::stringc name;
	};
	SetSkyTextureCmd(Sky* sky, irr::s32 face, const Face& before, const Face& after);

	Sky* sky;
	irr::s32 face;
	Face before;
	Face after;
};

#endif
