#ifndef VTE_GUI_EXTRAPANEL_H
#define VTE_GUI_EXTRAPANEL_H

#include "gui/PanelServices.h"

#include <irrlicht.h>

class PressedFrame;

//! The tool box's fourth page: the game's four pick-up items as icon buttons
//! (banana, gift box, small and big nitro). A click is routed by the editor, which
//! hands the item to the 3D view to be placed like an object. Below them, the
//! terrain's heights and paint go to and come from pictures, "Check track" asks
//! whether the game can race the track, and the scatter block lines the active
//! road with copies of the chosen library object.
class ExtraPanel
{
public:
	ExtraPanel(irr::gui::IGUIWindow* window, const PanelServices& services);

	void reallocate(irr::u32 width, irr::u32 height);
	irr::gui::IGUIWindow* getWindow() const { return window; }
	//! The item buttons in the order banana, gift box, small nitro, big nitro.
	irr::gui::IGUIButton* getButton(irr::u32 index) const { return buttons[index]; }
	//! Shows the button of the item being placed (0 to 3) pressed; -1 for none.
	void showActive(irr::s32 placing);
	irr::gui::IGUIButton* getCheckTrackButton() const { return checkTrackButton; }

	// the scatter block: copies of the chosen object along the active road
	irr::gui::IGUIScrollBar* getSpacingBar() const { return spacingBar; }
	irr::gui::IGUIStaticText* getSpacingText() const { return spacingText; }
	//! The spacing in metres, as the bar shows it.
	irr::f32 scatterSpacing() const;
	bool scatterBothSides() const;
	//! Writes the bar's value beside "Scatter:".
	void showSpacing();

private:
	//! "Terrain:": the heights and the paint to and from pictures.
	void addTerrainBlock(irr::gui::IGUIEnvironment* env);
	void addTrackBlock(irr::gui::IGUIEnvironment* env);
	void addScatterBlock(irr::gui::IGUIEnvironment* env);

	irr::gui::IGUIWindow* window;
	irr::gui::IGUIButton* buttons[4] = {};
	PressedFrame* frames[4] = {};
	irr::gui::IGUIScrollBar* spacingBar = nullptr;
	irr::gui::IGUIStaticText* spacingText = nullptr;
	irr::gui::IGUICheckBox* bothSidesBox = nullptr;
	irr::gui::IGUIButton* scatterButton = nullptr;
	irr::gui::IGUIButton* checkTrackButton = nullptr;
};

#endif
