/*
 * Marks a button as the one in use by drawing over it from a child element. attach() creates the
 * frame hidden and leaves it to the button, and show() then switches the button's pressed look and
 * the frame's visibility together. draw() uses the given picture, or an outline when there is
 * none.
 */
#include "gui/PressedFrame.h"

#include "base/GuiIds.h"

using namespace irr;

namespace
{
const video::SColor Outline(255, 255, 190, 40);
} // namespace

PressedFrame::PressedFrame(gui::IGUIEnvironment* gui, gui::IGUIButton* button, video::ITexture* frame)
	: gui::IGUIElement(gui::EGUIET_ELEMENT, gui, button, GuiId::NoId,
		  core::recti(core::position2di(0, 0), button->getRelativePosition().getSize())),
	  button(button), frame(frame)
{
	// pressed and not: the look follows `show`, a click never turns it
	button->setIsPushButton(true);
	setVisible(false);
	// Keeps the Tab key from stopping at the frame.
	setTabStop(false);
}

PressedFrame* PressedFrame::attach(gui::IGUIEnvironment* gui, gui::IGUIButton* button, video::ITexture* frame)
{
	PressedFrame* added = new PressedFrame(gui, button, frame);
	added->drop(); // the button holds it
	return added;
}

void PressedFrame::show(bool pressed)
{
	if (button->isPressed() != pressed)
		button->setPressed(pressed);
	setVisible(pressed);
}

void PressedFrame::draw()
{
	if (!IsVisible)
		return;
	video::IVideoDriver* driver = Environment->getVideoDriver();
	// the button's own rectangle: the tool bar resizes its buttons
	const core::recti box = button->getAbsolutePosition();
	const core::recti clip = button->getAbsoluteClippingRect();
	if (frame)
	{
		// Irrlicht measures source rectangles in the picture's original size, even if the driver
		// stored the texture in another; the picture is stretched to the button.
		const core::recti source(core::position2di(0, 0), core::dimension2di(frame->getOriginalSize()));
		driver->draw2DImage(frame, box, source, &clip, nullptr, true);
		return;
	}
	// Two outlines, the second one pixel further in, make a thicker frame that stays within the
	// button.
	for (s32 i = 0; i < 2; ++i)
	{
		const core::recti r(box.UpperLeftCorner.X + i, box.UpperLeftCorner.Y + i, box.LowerRightCorner.X - i,
			box.LowerRightCorner.Y - i);
		driver->draw2DRectangleOutline(r, Outline);
	}
}
