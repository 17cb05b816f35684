#ifndef VTE_VIEWPORT_ITEMNODES_H
#define VTE_VIEWPORT_ITEMNODES_H

#include <irrlicht.h>

//! The four pick-up items ("banana", "item", "small-nitro", "big-nitro"): their
//! models in the data directory and the extra panel's buttons (510 to 513) that
//! place them. An item is an object whose node name is its item name; the track
//! file and the export tell the items from other objects by that name.
class ItemNodes
{
public:
	//! The item name of button 510 to 513; null for any other ID.
	static const char* nameForButton(irr::s32 buttonId);
	//! The model path, relative to the data directory; null for a name that is no item's.
	static const char* modelFor(const irr::core::stringc& itemName);
	//! A new node of the item under the scene's root: ID -1, at the origin, unrotated,
	//! unscaled, named after the item. Null, with "Couldn't open object :(" on the
	//! error stream, when the name is no item's or its model can't be loaded.
	static irr::scene::ISceneNode* create(irr::scene::ISceneManager* sceneManager,
		const irr::core::stringc& itemName);
};

#endif
