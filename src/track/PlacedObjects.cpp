/*
 * Keeps the vector sorted by ID, so a lookup halves its way to the nodes of one ID. Several nodes
 * may share an ID, so it then compares pointers. `add` takes one reference per listed node, which
 * `remove`, `clear` or the destructor gives back.
 */
#include "track/PlacedObjects.h"

#include <algorithm>

using namespace irr;

PlacedObjects::~PlacedObjects()
{
	clear();
}

namespace
{
bool byId(const scene::ISceneNode* a, const scene::ISceneNode* b)
{
	return a->getID() < b->getID();
}
} // namespace

void PlacedObjects::add(scene::ISceneNode* node)
{
	if (!node)
		return;
	// the nodes of its ID, found by halving; objects are placed with rising IDs, so
	// this is nearly always the end
	const auto same = std::equal_range(listed.begin(), listed.end(), node, byId);
	if (std::find(same.first, same.second, node) != same.second)
		return;
	node->grab();
	// A new 5 among the IDs 3, 5, 5, 8 goes just before the 8.
	listed.insert(same.second, node);
}

void PlacedObjects::remove(scene::ISceneNode* node)
{
	if (!node)
		return;
	const auto same = std::equal_range(listed.begin(), listed.end(), node, byId);
	const auto at = std::find(same.first, same.second, node);
	if (at == same.second)
		return;
	// Unlisted first, as dropping the last reference deletes the node.
	listed.erase(at);
	node->drop();
}

bool PlacedObjects::contains(const scene::ISceneNode* node) const
{
	if (!node)
		return false;
	const auto same = std::equal_range(listed.begin(), listed.end(), node, byId);
	return std::find(same.first, same.second, node) != same.second;
}

void PlacedObjects::clear()
{
	for (scene::ISceneNode* node : listed)
		node->drop();
	listed.clear();
}
