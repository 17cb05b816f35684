#ifndef VTE_EDITOR_EDITORLIGHT_H
#define VTE_EDITOR_EDITORLIGHT_H

#include <irrlicht.h>

//! The scene's light (see SceneLight): the ambient term, a white sun shining
//! straight down and a weaker light from the side. Returns the node that holds
//! both lights: hiding it switches them off together.
irr::scene::ISceneNode* addEditorLight(irr::scene::ISceneManager* scene);

#endif
