/*
 * Changes one sky face, texture and name together, and can put both back. The static change
 * captures the old pair, applies the new one through redo and returns the command to the caller.
 */
#include "terrain/SetSkyTextureCmd.h"

#include "base/TextureName.h"
#include "terrain/Sky.h"

using namespace irr;

SetSkyTextureCmd* SetSkyTextureCmd::change(Sky* sky, s32 face, video::ITexture* texture)
{
	if (!sky || face < 1 || face > 6)
		return nullptr;
	const Face before{sky->getTexture(face), sky->getTextureName(face)};
	const Face after{texture, textureBaseName(texture)};
	// The same texture under another name still counts as a change, as the name is what gets
	// saved.
	if (before.texture == after.texture && before.name == after.name)
		return nullptr;
	SetSkyTextureCmd* cmd = new SetSkyTextureCmd(sky, face, before, after);
	cmd->redo();
	return cmd;
}

SetSkyTextureCmd::SetSkyTextureCmd(Sky* sky, s32 face, const Face& before, const Face& after)
	: sky(sky), face(face), before(before), after(after)
{
}

void SetSkyTextureCmd::redo()
{
	sky->setFace(face, after.texture, after.name);
}

void SetSkyTextureCmd::undo()
{
	sky->setFace(face, before.texture, before.name);
}
