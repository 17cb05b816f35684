/*
 * Has the button serialise itself into a temporary attribute set and takes the texture from its
 * "Image" entry.
 */
#include "ButtonImage.h"

using namespace irr;

video::ITexture* buttonImage(gui::IGUIEnvironment* gui, gui::IGUIButton* button)
{
	io::IAttributes* attributes = gui->getFileSystem()->createEmptyAttributes(gui->getVideoDriver());
	button->serializeAttributes(attributes);
	video::ITexture* image = attributes->getAttributeAsTexture("Image");
	attributes->drop();
	return image;
}
