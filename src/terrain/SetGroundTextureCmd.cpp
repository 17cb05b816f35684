/*
 * Builds the undoable texture change from the present texture, the new one and a setter; the
 * setter holds a plain terrain pointer, so the terrain must outlive the command.
 */
#include "terrain/SetGroundTextureCmd.h"

#include "commands/ChangeValueCmd.h"
#include "terrain/Terrain.h"

using namespace irr;

std::unique_ptr<ICmd> SetGroundTextureCmd::change(Terrain* terrain, s32 layer, video::ITexture* texture)
{
	if (!terrain || !Terrain::isGroundLayer(layer))
		return nullptr;
	return ChangeValueCmd<video::ITexture*>::change(terrain->getGroundTexture(layer), texture,
		[terrain, layer](video::ITexture* const& put) { terrain->setGroundTexture(layer, put); });
}
