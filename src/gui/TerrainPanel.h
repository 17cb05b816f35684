#ifndef VTE_GUI_TERRAINPANEL_H
#define VTE_GUI_TERRAINPANEL_H

#include "gui/PanelServices.h"

#include <irrlicht.h>

class PressedFrame;
class Sky;
class Brush;

//! The tool box's first page: the settings of the terrain brush (radius,
//! intensity, edge profile, height limits, mode, ground type), the four ground
//! textures with a "Vary" button each, and the six faces of the sky box.
//!
//! The brush record belongs to the 3D view, which applies it; the panel fills it
//! from its controls. Texture changes are requested from the texture picker,
//! which delivers the choice to the terrain or the sky. The sky is the open
//! track's: the panel only shows the one it is given.
class TerrainPanel
{
public:
	//! Builds the panel on the tool box's terrain window; `services` must name the brush.
	TerrainPanel(irr::gui::IGUIWindow* window, const PanelServices& services);

	//! Copies the control values into the brush.
	void readBrush();
	//! The Radius bar reaches an eighth of the terrain's larger side, never less
	//! than `SmallestLargestRadius`; the brush takes the bar's radius at once.
	void setTerrainSize(irr::f32 side);
	irr::f32 getLargestRadius() const { return largestRadius; }
	//! The radius at the bar's end on a terrain up to 80 units across.
	static constexpr irr::f32 SmallestLargestRadius = 10.f;
	//! The reaction to a click on one of the panel's buttons, 202 to 226.
	void buttonClicked(irr::s32 id);
	//! Shows the brush's mode (while `brushInUse`: the 3D view is in its terrain
	//! state), ground type and edge pressed.
	void showActive(bool brushInUse);
	//! Shows texture layers 2 to 5 of a terrain material on the ground buttons.
	void setGroundTextures(const irr::video::SMaterial& material);
	//! Shows the sky's six faces (up, down, left, right, front, back) on the sky buttons.
	void showSky(const Sky* sky);
	void reallocate(irr::u32 width, irr::u32 height);

	Brush& getBrush() { return brush; }
	irr::gui::IGUIWindow* getWindow() const { return window; }
	irr::gui::IGUIScrollBar* getRadiusBar() const { return radiusBar; }
	irr::gui::IGUIScrollBar* getIntensityBar() const { return intensityBar; }
	irr::gui::IGUIImage* getEdgeFrame() const { return edgeFrame; }
	irr::gui::IGUIEditBox* getMinBox() const { return minBox; }
	irr::gui::IGUIEditBox* getMaxBox() const { return maxBox; }
	irr::gui::IGUICheckBox* getMinCheck() const { return minCheck; }
	irr::gui::IGUICheckBox* getMaxCheck() const { return maxCheck; }
	//! Ground type 1 to 4 is index 0 to 3.
	irr::gui::IGUIButton* getGroundButton(irr::u32 index) const { return groundButtons[index]; }
	//! Face 1 to 6 (up, down, left, right, front, back) is index 0 to 5.
	irr::gui::IGUIButton* getSkyButton(irr::u32 index) const { return skyButtons[index]; }

	//! A height limit typed as text: its leading number, 0 when there is none.
	static irr::f32 parseLimit(const wchar_t* text);

private:
	void build();
	void changeGroundTexture(irr::s32 k);
	void changeSkyFace(irr::s32 f);

	irr::gui::IGUIWindow* window;
	irr::gui::IGUIScrollBar* radiusBar = nullptr;
	irr::gui::IGUIScrollBar* intensityBar = nullptr;
	irr::gui::IGUIImage* edgeFrame = nullptr;
	irr::gui::IGUIEditBox* minBox = nullptr;
	irr::gui::IGUIEditBox* maxBox = nullptr;
	irr::gui::IGUICheckBox* minCheck = nullptr;
	irr::gui::IGUICheckBox* maxCheck = nullptr;
	irr::gui::IGUIButton* groundButtons[4] = {};
	//! Spade, Soft, Hard, Brightness, Smooth, Flatten
	irr::gui::IGUIButton* modeButtons[6] = {};
	irr::gui::IGUIButton* edgeButtons[3] = {};
	PressedFrame* modeFrames[6] = {};
	PressedFrame* groundFrames[4] = {};
	irr::gui::IGUIButton* skyButtons[6] = {};
	//! the radius at the Radius bar's end
	irr::f32 largestRadius = SmallestLargestRadius;
	//! the 3D view's brush
	Brush& brush;
	PanelServices services;
};

#endif
