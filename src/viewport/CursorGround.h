#ifndef VTE_VIEWPORT_CURSORGROUND_H
#define VTE_VIEWPORT_CURSORGROUND_H

#include <irrlicht.h>

class Terrain;

//! The place on the ground under the cursor, written in a corner of the 3D view as
//! the track check writes places, "(x, z)", so that a place the check names can be
//! found with the mouse.
class CursorGround
{
public:
	//! The ray's crossing with the ground plane when it lies over the terrain;
	//! false when it misses the terrain or runs along the ground.
	static bool at(const Terrain& terrain, const irr::core::line3df& ray, irr::core::vector2df& out);
	//! The text shown for a place: "x, z: (161, 185)".
	static irr::core::stringw text(const irr::core::vector2df& place);
	//! Writes the text at the top-left corner of `area`, on a dark band.
	static void draw(irr::gui::IGUIFont* font, irr::video::IVideoDriver* driver, const irr::core::recti& area,
		const irr::core::stringw& text);
};

#endif
