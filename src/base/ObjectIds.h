#ifndef VTE_BASE_OBJECTIDS_H
#define VTE_BASE_OBJECTIDS_H

#include "base/SceneIds.h"

#include <irrlicht.h>

//! The ID the last placed object got (SceneId::ObjectNone with none placed); the
//! track loader sets it from the file.
extern irr::s32 nextObjectId;

//! Advances the counter and returns the new object's ID. When the object range is
//! used up it writes a message to the error stream and returns -1, leaving the
//! counter as it was: the caller then places nothing.
irr::s32 takeObjectId();

//! Back to no object placed.
void resetObjectIds();

#endif
