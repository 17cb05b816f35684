#ifndef VTE_TERRAIN_SETSKYTEXTURECMD_H
#define VTE_TERRAIN_SETSKYTEXTURECMD_H

#include "commands/ICmd.h"

#include <irrlicht.h>

#include <memory>

class Sky;

//! Makes the step that gives one face of the sky box another texture.
class SetSkyTextureCmd
{
public:
	SetSkyTextureCmd() = delete;

	//! Gives the sky's face (1 to 6) the texture and returns the applied command,
	//! or null when nothing changed (the same texture and name, or no such face).
	static std::unique_ptr<ICmd> change(Sky* sky, irr::s32 face, irr::video::ITexture* texture);

private:
	//! A face's texture with the name saved for it: a face whose texture couldn't be
	//! found keeps its name, and undo gives that name back.
	struct Face
	{
		irr::video::ITexture* texture;
		irr::core::stringc name;

		bool operator==(const Face& other) const { return texture == other.texture && name == other.name; }
	};
};

#endif
