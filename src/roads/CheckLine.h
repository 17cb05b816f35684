#ifndef VTE_ROADS_CHECKLINE_H
#define VTE_ROADS_CHECKLINE_H

#include <irrlicht.h>

//! A line across the track that karts must cross in order: two end spheres.
struct CheckLine
{
	irr::scene::ISceneNode* p1 = nullptr;
	irr::scene::ISceneNode* p2 = nullptr;
	//! placed and not undone
	bool active = false;
	//! deleted; the spheres are hidden but kept for undo
	bool removed = false;
};

#endif
