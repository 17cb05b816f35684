#ifndef VTE_GUI_TOOLBAR_H
#define VTE_GUI_TOOLBAR_H

#include <irrlicht.h>

class PressedFrame;

//! The strip of 18 icon buttons across the top of the window. It handles no clicks
//! itself: each button reports its ID, which the editor routes.
class ToolBar
{
public:
	static constexpr irr::u32 ButtonCount = 18;

	//! Icons come from `iconDir`; an icon that can't be loaded leaves its button bare.
	ToolBar(irr::gui::IGUIEnvironment* gui, const irr::io::path& iconDir, irr::u32 windowWidth);

	//! Lays the buttons out for a window `width` pixels wide.
	void reallocate(irr::u32 width);
	irr::gui::IGUIButton* getButton(irr::u32 index) const { return buttons[index]; }
	//! Shows the button with this ID pressed or not; only the buttons of tools and
	//! switches (Select, Move, Rotate, Scale, the free camera, Select DriveLine,
	//! Hide terrain) can be.
	void showPressed(irr::s32 id, bool pressed);
	//! Shows Undo and Redo greyed, taking no clicks, when there is nothing to undo or
	//! to redo. Both start greyed: a tool bar starts with an empty history.
	void showHistory(bool canUndo, bool canRedo);
	//! Names the music in use under the Music button.
	void setMusicName(const irr::core::stringw& name);

	//! The gap between the button groups: 0 at 900 pixels, 50 from 1200 up.
	static irr::s32 groupGap(irr::u32 width);

private:
	void reallocateNarrow(irr::u32 width);
	static void place(irr::gui::IGUIButton* button, irr::s32 x, irr::s32 size);
	void placeMusicLabel();
	void showEnabled(irr::u32 index, bool enabled);

	irr::gui::IGUIToolBar* bar;
	irr::gui::IGUIButton* buttons[ButtonCount];
	PressedFrame* frames[ButtonCount] = {};
	//! the icons of the buttons that can be greyed, as they are and greyed
	irr::video::ITexture* icons[ButtonCount] = {};
	irr::video::ITexture* greyedIcons[ButtonCount] = {};
	irr::gui::IGUIStaticText* musicLabel = nullptr;
};

#endif
