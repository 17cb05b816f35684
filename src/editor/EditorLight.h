#ifndef VTE_EDITOR_EDITORLIGHT_H
#define VTE_EDITOR_EDITORLIGHT_H

#include <irrlicht.h>

//! The scene's one light: a soft ambient term and a white sun shining straight
//! down. The engine aims a directional light by the node's rotation, never by its
//! position, so the node is turned to look down -Y; left unturned it would shine
//! along +Z and upward faces (roads, the tops of objects) would get the ambient
//! term alone.
irr::scene::ILightSceneNode* addEditorLight(irr::scene::ISceneManager* scene);

#endif
