#include "viewport/PlaceObjectTool.h"

#include "base/KeyState.h"
#include "base/MouseState.h"
#include "base/ObjectIds.h"
#include "track/Track.h"
#include "viewport/MousePlacement.h"
#include "viewport/IToolHost.h"

using namespace irr;

void PlaceObjectTool::setPreview(scene::ISceneNode* node)
{
	if (node == preview)
		return;
	if (preview)
		preview->remove();
	preview = node;
}

void PlaceObjectTool::frame(u32 elapsedMs)
{
	(void)elapsedMs;
	if (preview)
	{
		const Terrain* terrain = host.getTerrain();
		if (terrain && host.getTrack())
			preview->setPosition(MousePlacement::restingPoint(*preview, *terrain, host.getTrack()->getRoads(), mouse,
				preview->getSceneManager()->getActiveCamera()));
		if (MouseState::take(mouse.leftPressed) && !keys.keySpace)
			placeCopy();
	}
	if (MouseState::take(mouse.rightPressed))
		host.setState(ViewportState::Select);
}

void PlaceObjectTool::placeCopy()
{
	const s32 id = takeObjectId();
	// a full object range places nothing: the preview stays and nothing else changes
	if (id < 0)
		return;
	preview->setID(id);
	host.addPlacedObjects({preview});
	scene::ISceneNode* copy = preview->clone(preview->getParent(), preview->getSceneManager());
	if (!copy)
	{
		preview = nullptr;
		return;
	}
	// the next preview is no object yet: with the placed one's ID it would be saved,
	// exported and picked as a second copy of it
	copy->setID(-1);
	preview = copy;
}
