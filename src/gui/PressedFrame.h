#ifndef VTE_GUI_PRESSEDFRAME_H
#define VTE_GUI_PRESSEDFRAME_H

#include <irrlicht.h>

//! Shows that a button's tool, mode or choice is the one in use: the button is
//! drawn pressed and framed. The frame is a child of the button that lets every
//! click through to it (it is never the element under the mouse), so the button
//! keeps its clicks and its tooltip.
class PressedFrame : public irr::gui::IGUIElement
{
public:
	//! Puts a hidden frame on `button`; `frame` is the frame's picture (a drawn
	//! outline when null). The button owns the frame.
	static PressedFrame* attach(irr::gui::IGUIEnvironment* gui, irr::gui::IGUIButton* button,
		irr::video::ITexture* frame);

	//! Shows the button pressed and framed, or as usual.
	void show(bool pressed);

	void draw() override;
	bool isPointInside(const irr::core::position2di&) const override { return false; }

private:
	PressedFrame(irr::gui::IGUIEnvironment* gui, irr::gui::IGUIButton* button, irr::video::ITexture* frame);

	irr::gui::IGUIButton* button;
	irr::video::ITexture* frame;
};

#endif
