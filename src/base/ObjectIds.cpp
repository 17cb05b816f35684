#include "base/ObjectIds.h"

#include <cstdio>

using namespace irr;

s32 nextObjectId = ObjectIds::None;

s32 takeObjectId()
{
	// a counter below the range (a damaged track file) would give IDs without the
	// object bit, which picking can never find again
	if (nextObjectId < ObjectIds::None)
		nextObjectId = ObjectIds::None;
	if (nextObjectId >= ObjectIds::MarkerBase - 1)
	{
		std::fprintf(stderr, "Can't place more than %d objects in one track :(\n",
			ObjectIds::MarkerBase - ObjectIds::None - 1);
		return -1;
	}
	return ++nextObjectId;
}

void resetObjectIds()
{
	nextObjectId = ObjectIds::None;
}
