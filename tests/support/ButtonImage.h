#ifndef VTE_TESTS_BUTTONIMAGE_H
#define VTE_TESTS_BUTTONIMAGE_H

#include <irrlicht.h>

//! The picture a button shows (the engine's button has no getter for it); null for none.
irr::video::ITexture* buttonImage(irr::gui::IGUIEnvironment* gui, irr::gui::IGUIButton* button);

#endif
