/*
 * Builds the undoable change of a sky face, treating texture and name as one value; the setter's
 * plain pointer needs the sky to outlive the command.
 */
#include "terrain/SetSkyTextureCmd.h"

#include "base/TextureName.h"
#include "commands/ChangeValueCmd.h"
#include "terrain/Sky.h"

using namespace irr;

std::unique_ptr<ICmd> SetSkyTextureCmd::change(Sky* sky, s32 face, video::ITexture* texture)
{
	if (!sky || face < 1 || face > 6)
		return nullptr;
	return ChangeValueCmd<Face>::change(Face{sky->getTexture(face), sky->getTextureName(face)},
		Face{texture, textureBaseName(texture)},
		[sky, face](const Face& put) { sky->setFace(face, put.texture, put.name); });
}
