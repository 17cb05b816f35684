#ifndef VTE_VIEWPORT_OBJECTIDS_H
#define VTE_VIEWPORT_OBJECTIDS_H

#include <irrlicht.h>

//! Scene-node IDs of placed objects and items. They all have bit 0x2000 set, which
//! object picking masks on, and stay below 0x3000, where the IDs of control-point
//! markers and checkline end points begin: picking tells the two apart by ID.
namespace ObjectIds
{
//! the counter with no object placed (no track open, or after a close)
const irr::s32 None = 0x2000;
//! the first ID that is no longer an object's
const irr::s32 MarkerBase = 0x3000;
} // namespace ObjectIds

//! The ID the last placed object got; the track loader sets it from the file.
extern irr::s32 nextObjectId;

//! Advances the counter and returns the new object's ID. When the object range is
//! used up it writes a message to the error stream and returns -1, leaving the
//! counter as it was: the caller then places nothing.
irr::s32 takeObjectId();

//! Back to no object placed.
void resetObjectIds();

#endif
