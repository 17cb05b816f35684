#ifndef VTE_TESTS_OBJECTWALK_H
#define VTE_TESTS_OBJECTWALK_H

#include <irrlicht.h>

#include <vector>

//! The placed objects and items as the scene shows them: the visible nodes with
//! the IDs 8193 to the last one given out, in ascending ID order. Deleted objects
//! stay in the scene hidden (for undo) and are left out. Where two nodes share an
//! ID, the first one the scene search finds counts, as a lookup by ID would.
//! The track keeps its own list (`PlacedObjects`), which saves, exports, the squares
//! of small objects and closing the track read; this walk over the scene itself
//! tells whether the two agree.
class ObjectWalk
{
public:
	static std::vector<irr::scene::ISceneNode*> objects(irr::scene::ISceneManager* manager,
		irr::s32 lastId);
};

#endif
