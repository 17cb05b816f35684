/*
 * Builds the undoable texture step from a generic value command whose setter calls the road's
 * notify.
 */
#include "roads/SetRoadTextureCmd.h"

#include "commands/ChangeValueCmd.h"
#include "roads/Road.h"

using namespace irr;

std::unique_ptr<ICmd> SetRoadTextureCmd::change(Road* road, video::ITexture* texture)
{
	if (!road)
		return nullptr;
	return ChangeValueCmd<video::ITexture*>::change(road->getTexture(), texture,
		[road](video::ITexture* const& put) { road->notify(put); });
}
