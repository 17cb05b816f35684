#include "track/PlacedObjects.h"

#include <algorithm>

using namespace irr;

PlacedObjects::~PlacedObjects()
{
	clear();
}

void PlacedObjects::add(scene::ISceneNode* node)
{
	if (!node || contains(node))
		return;
	// objects are placed with rising IDs, so this is nearly always the end
	const auto at = std::upper_bound(listed.begin(), listed.end(), node->getID(),
		[](s32 id, const scene::ISceneNode* other) { return id < other->getID(); });
	node->grab();
	listed.insert(at, node);
}

void PlacedObjects::remove(scene::ISceneNode* node)
{
	const auto at = std::find(listed.begin(), listed.end(), node);
	if (at == listed.end())
		return;
	listed.erase(at);
	node->drop();
}

bool PlacedObjects::contains(const scene::ISceneNode* node) const
{
	return std::find(listed.begin(), listed.end(), node) != listed.end();
}

void PlacedObjects::clear()
{
	for (scene::ISceneNode* node : listed)
		node->drop();
	listed.clear();
}
