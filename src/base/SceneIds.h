#ifndef VTE_BASE_SCENEIDS_H
#define VTE_BASE_SCENEIDS_H

#include <irrlicht.h>

//! The scene-node ID ranges. Picking tells objects from control-point markers by
//! ID alone, so the ranges must never overlap.
namespace SceneId
{
//! nodes nobody looks up or picks: previews, lights, the indicator, the sky
const irr::s32 NoId = -1;
//! roads, splines and the drive line
const irr::s32 Road = 0;
//! the terrain node
const irr::s32 Terrain = 1;
//! the free camera and the editing camera
const irr::s32 FreeCamera = 1;
const irr::s32 EditingCamera = 2;
//! the object counter with no object placed (no track open, or after a close);
//! also the pick mask of objects: every object and item has this bit set
const irr::s32 ObjectNone = 0x2000;
const irr::s32 ObjectMask = 0x2000;
//! the first and the last ID an object or item can get
const irr::s32 FirstObject = 0x2001;
const irr::s32 LastObject = 0x2FFF;
//! control-point markers and checkline end spheres start here; the pick mask of
//! markers selects them (an object's ID has 0x2000 without 0x1000)
const irr::s32 MarkerBase = 0x3000;
const irr::s32 MarkerMask = 0x3000;
//! the cross-section editor's point spheres: picked and dragged as markers are
const irr::s32 CrossSectionPoint = MarkerBase;
//! helpers that picking must never find: cameras (whose box is their whole view)
//! and reference markers that are not for editing
const irr::s32 Unpicked = 0;
} // namespace SceneId

#endif
