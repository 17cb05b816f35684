#ifndef VTE_GUI_CROSSSECTIONBUTTONS_H
#define VTE_GUI_CROSSSECTIONBUTTONS_H

#include <irrlicht.h>

class CrossSectionEditor;

//! The row of eight buttons along the bottom of the window that belongs to the
//! cross-section editor. They show while it is open, and their grid and symmetry
//! icons show its state; it tells them of every change. The buttons handle no
//! clicks themselves: each reports its ID, which the editor routes. The GUI owns
//! the buttons.
class CrossSectionButtons
{
public:
	static constexpr irr::u32 ButtonCount = 8;

	//! Builds the buttons, hidden while the editor is closed, and has the editor
	//! tell them of its changes. An icon that can't be loaded leaves its button bare.
	CrossSectionButtons(irr::gui::IGUIEnvironment* gui, const irr::io::path& iconDir,
		CrossSectionEditor& editor);
	//! The editor tells them nothing more; the buttons stay with the GUI.
	~CrossSectionButtons();
	CrossSectionButtons(const CrossSectionButtons&) = delete;
	CrossSectionButtons& operator=(const CrossSectionButtons&) = delete;

	//! Lays the buttons out for the current window size.
	void reallocate();
	//! Whether one of the buttons is at the window point (x, y) while the editor is open.
	bool hasButtonAt(irr::s32 x, irr::s32 y) const;

	irr::gui::IGUIButton* getButton(irr::u32 k) const { return buttons[k]; }
	//! The file name of the icon button k shows.
	const irr::core::stringc& getIcon(irr::u32 k) const { return icons[k]; }
	//! Where button k (0 to 7, in ID order) goes in a window of width x height.
	static irr::core::recti buttonRect(irr::u32 k, irr::u32 width, irr::u32 height);

private:
	//! Shows or hides the buttons with the editor and gives them its state's icons.
	void showState();
	void setIcon(irr::u32 k, const char* icon, const wchar_t* tooltip);

	irr::gui::IGUIEnvironment* gui;
	irr::video::IVideoDriver* driver;
	irr::io::path iconDir;
	CrossSectionEditor& editor;
	irr::gui::IGUIButton* buttons[ButtonCount] = {};
	irr::core::stringc icons[ButtonCount];
};

#endif
