#ifndef VTE_TOOLS_THUMBNAIL_H
#define VTE_TOOLS_THUMBNAIL_H

#include "Picture.h"

#include <irrlicht.h>

//! Renders a mesh in software, seen from the front right and above, lit from the
//! upper left, by its vertex colours, on a transparent background: the objects
//! panel's thumbnails are made without a display.
Picture thumbnail(irr::scene::IMesh* mesh, int size);

#endif
