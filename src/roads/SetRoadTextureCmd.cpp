/*
 * Swaps a road's texture through Road::notify; change takes the current texture before it calls
 * redo, because undo needs that pointer and the road no longer has it afterwards.
 */
#include "roads/SetRoadTextureCmd.h"

#include "roads/Road.h"

using namespace irr;

SetRoadTextureCmd* SetRoadTextureCmd::change(Road* road, video::ITexture* texture)
{
	if (!road || road->getTexture() == texture)
		return nullptr;
	SetRoadTextureCmd* cmd = new SetRoadTextureCmd(road, road->getTexture(), texture);
	cmd->redo();
	return cmd;
}

SetRoadTextureCmd::SetRoadTextureCmd(Road* road, video::ITexture* before, video::ITexture* after)
	: road(road), before(before), after(after)
{
}

void SetRoadTextureCmd::redo()
{
	road->notify(after);
}

void SetRoadTextureCmd::undo()
{
	road->notify(before);
}
