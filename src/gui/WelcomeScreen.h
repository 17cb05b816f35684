#ifndef VTE_GUI_WELCOMESCREEN_H
#define VTE_GUI_WELCOMESCREEN_H

#include <irrlicht.h>

//! The small window in the middle of the editor at start: the recent tracks, and
//! buttons to open the selected one, open another file or start a new track.
class WelcomeScreen
{
public:
	WelcomeScreen(irr::gui::IGUIEnvironment* gui, const irr::core::dimension2du& screenSize,
		const irr::core::list<irr::core::stringc>& recent);

	//! The selected recent track, or empty text when none is selected.
	irr::core::stringc getSelected() const;
	//! Marks the recent track `name` as having a recovery copy newer than itself.
	void markRecovered(const irr::core::stringc& name);
	static const wchar_t* recoveredMark() { return L"  (recovery copy)"; }
	void hide() { window->setVisible(false); }
	bool isVisible() const { return window->isVisible(); }
	irr::gui::IGUIWindow* getWindow() const { return window; }

private:
	irr::gui::IGUIWindow* window;
	irr::gui::IGUIListBox* recentList;
	//! the list's entries as file names, without any mark
	irr::core::array<irr::core::stringc> names;
};

#endif
