#ifndef VTE_BASE_NODELIST_H
#define VTE_BASE_NODELIST_H

#include <irrlicht.h>

#include <list>

//! Scene nodes acted on together (a selection, the nodes of a command), in the order
//! they were added. The scene graph owns the nodes.
using NodeList = std::list<irr::scene::ISceneNode*>;

#endif
