#ifndef VTE_TRACK_PLACEDOBJECTS_H
#define VTE_TRACK_PLACEDOBJECTS_H

#include <irrlicht.h>

#include <vector>

//! The placed objects and items of a track, in ascending ID order: what a save and
//! an export write. A deleted object (hidden in the scene while undo can bring it
//! back) is no longer listed; undoing the deletion lists it again in its place.
//! The list holds a reference on each node, so that a node taken out of the scene
//! by someone else never leaves it with a dangling pointer. A listed node keeps its
//! ID: the list finds nodes by it.
class PlacedObjects
{
public:
	PlacedObjects() = default;
	~PlacedObjects();
	PlacedObjects(const PlacedObjects&) = delete;
	PlacedObjects& operator=(const PlacedObjects&) = delete;

	//! Lists the node after every node with an ID up to its own; a node already
	//! listed stays where it is.
	void add(irr::scene::ISceneNode* node);
	void remove(irr::scene::ISceneNode* node);
	bool contains(const irr::scene::ISceneNode* node) const;
	void clear();

	const std::vector<irr::scene::ISceneNode*>& nodes() const { return listed; }

private:
	std::vector<irr::scene::ISceneNode*> listed;
};

#endif
