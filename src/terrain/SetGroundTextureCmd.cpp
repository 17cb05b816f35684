/*
 * Changes the texture of one ground layer and remembers the earlier one. The way in is change: it
 * turns down a null terrain, a layer without a ground type or the same texture, then applies the
 * new command through redo and hands it to the caller.
 */
#include "terrain/SetGroundTextureCmd.h"

#include "terrain/Terrain.h"

using namespace irr;

SetGroundTextureCmd* SetGroundTextureCmd::change(Terrain* terrain, s32 layer, video::ITexture* texture)
{
	if (!terrain || !Terrain::isGroundLayer(layer))
		return nullptr;
	video::ITexture* before = terrain->getGroundTexture(layer);
	if (before == texture)
		return nullptr;
	SetGroundTextureCmd* cmd = new SetGroundTextureCmd(terrain, layer, before, texture);
	cmd->redo();
	return cmd;
}

SetGroundTextureCmd::SetGroundTextureCmd(Terrain* terrain, s32 layer, video::ITexture* before, video::ITexture* after)
	: terrain(terrain), layer(layer), before(before), after(after)
{
}

void SetGroundTextureCmd::redo()
{
	terrain->setGroundTexture(layer, after);
}

void SetGroundTextureCmd::undo()
{
	terrain->setGroundTexture(layer, before);
}
