#include "base/ObjectIds.h"

#include <cstdio>

using namespace irr;

s32 nextObjectId = SceneId::ObjectNone;

s32 takeObjectId()
{
	// a counter below the range (a damaged track file) would give IDs without the
	// object bit, which picking can never find again
	if (nextObjectId < SceneId::ObjectNone)
		nextObjectId = SceneId::ObjectNone;
	if (nextObjectId >= SceneId::LastObject)
	{
		std::fprintf(stderr, "Can't place more than %d objects in one track :(\n",
			SceneId::LastObject - SceneId::ObjectNone);
		return -1;
	}
	return ++nextObjectId;
}

void resetObjectIds()
{
	nextObjectId = SceneId::ObjectNone;
}
