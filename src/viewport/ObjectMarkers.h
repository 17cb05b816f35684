#ifndef VTE_VIEWPORT_OBJECTMARKERS_H
#define VTE_VIEWPORT_OBJECTMARKERS_H

#include <irrlicht.h>

#include <vector>

//! The squares drawn over placed objects and items that the view shows too small
//! to see or to hit: zoomed out, a tree is a dot and a banana nothing at all. A
//! square stands at the centre of the object's box whenever that box covers less
//! than `ShownBelow` pixels across, and a click inside the square picks the object,
//! as a click on the object itself does. Items and other objects differ in colour.
class ObjectMarkers
{
public:
	//! side of a square, in pixels
	static constexpr irr::s32 Side = 9;
	//! objects whose box stands this wide or wider on screen need no square
	static constexpr irr::f32 ShownBelow = 16.f;
	static const irr::video::SColor ObjectColour;
	static const irr::video::SColor ItemColour;

	//! Draws the squares of the shown objects of `objects` (the open track's placed
	//! objects and items) under the active camera.
	static void draw(irr::scene::ISceneManager* manager, const std::vector<irr::scene::ISceneNode*>& objects);
	//! The shown object of `objects` whose square holds `at`; of several, the one
	//! whose centre is nearest. None when no square holds it.
	static irr::scene::ISceneNode* pick(irr::scene::ISceneManager* manager,
		const std::vector<irr::scene::ISceneNode*>& objects, irr::core::position2di at);
	//! The square of a node, or an empty rectangle when it needs none.
	static irr::core::recti square(irr::scene::ISceneManager* manager, irr::scene::ISceneNode* node);
};

#endif
