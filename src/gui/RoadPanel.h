#ifndef VTE_GUI_ROADPANEL_H
#define VTE_GUI_ROADPANEL_H

#include "roads/SplineKind.h"

#include <irrlicht.h>

class RoadBase;
class Track;

//! The road page of the tool box: which road is edited, its width, detail and
//! texture mapping, "Closed Road" and "Swap UV", control-point placing, the
//! cross-section editor, attaching to the drive line, new roads and checklines.
//! The panel only holds the controls and reads their values; the editor routes
//! their events to the 3D view and the roads.
//!
//! The GUI environment owns every element; the panel only points at them.
class RoadPanel
{
public:
	//! Builds the controls in the road window, which it moves below the tab
	//! buttons. Icons come from `iconDir` (ending with a separator); an icon that
	//! can't be loaded leaves its button bare.
	RoadPanel(irr::gui::IGUIWindow* window, irr::gui::IGUIEnvironment* gui, const irr::io::path& iconDir);

	//! Fits the road window to an editor window of this size.
	void reallocate(irr::u32 width, irr::u32 height);
	//! "Add ControlPoint" and "Insert ControlPoint" choose how new points go in;
	//! "Create New Road Mesh" refills the road list from `track`. Others do nothing.
	void buttonClicked(irr::s32 id, const Track* track);
	//! Shows the road at `index` of the track as the selected one, with its check
	//! boxes and its width (bar and metres). The other bars keep their positions:
	//! they show the last values set.
	void showRoad(irr::u32 index, const RoadBase* road);
	//! The Width bar at the road's width, on the scale for its kind, and the width
	//! across in metres beside it.
	void showWidth(const RoadBase* road);
	//! The text beside the Width bar.
	irr::core::stringw getWidthText() const;
	//! The track's roads by name, the last one selected, and the next road's name
	//! proposed. Nothing happens without a track.
	void refreshRoadList(const Track* track);

	//! The values the controls stand for.
	irr::f32 getWidth() const;
	irr::f32 getDetail() const;
	irr::u32 getRepeatU() const;
	irr::u32 getRepeatV() const;
	irr::f32 getOffsetU() const;
	irr::f32 getOffsetV() const;
	//! The road list's selected index; -1 with nothing selected.
	irr::s32 getSelectedIndex() const;
	//! The caption of the chosen spline kind ("Bezier", "Catmull-Rom").
	irr::core::stringw getSplineType() const;
	//! The spline kind a new road gets; the list's first, Bezier, with none chosen.
	SplineKind getSplineKind() const;
	irr::core::stringw getName() const;
	bool isClosed() const;
	bool isSwapUV() const;
	//! New control points go beside the nearest one instead of after the last.
	bool isInsertMode() const { return insertMode; }

	irr::gui::IGUIWindow* getWindow() const { return window; }
	irr::gui::IGUIComboBox* getRoadList() const { return roadList; }
	irr::gui::IGUIComboBox* getSplineTypeBox() const { return splineTypeBox; }
	irr::gui::IGUIEditBox* getNameBox() const { return nameBox; }
	//! The six bars by ID (width, detail, the two repeats, the two offsets); null for another ID.
	irr::gui::IGUIScrollBar* getBar(irr::s32 id) const;

private:
	void addButtons(const irr::io::path& iconDir);
	irr::gui::IGUIScrollBar* addBar(irr::s32 id, const irr::core::recti& place, irr::s32 min, irr::s32 max,
		irr::s32 pos, irr::s32 largeStep = 0, irr::s32 smallStep = 0);
	void addIconButton(irr::s32 id, const irr::core::recti& place, const wchar_t* tooltip,
		const irr::io::path& icon);

	irr::gui::IGUIEnvironment* gui;
	irr::gui::IGUIWindow* window;
	irr::gui::IGUIComboBox* roadList = nullptr;
	irr::gui::IGUIComboBox* splineTypeBox = nullptr;
	irr::gui::IGUIEditBox* nameBox = nullptr;
	irr::gui::IGUIScrollBar* widthBar = nullptr;
	irr::gui::IGUIScrollBar* detailBar = nullptr;
	irr::gui::IGUIScrollBar* repeatUBar = nullptr;
	irr::gui::IGUIScrollBar* repeatVBar = nullptr;
	irr::gui::IGUIScrollBar* offsetUBar = nullptr;
	irr::gui::IGUIScrollBar* offsetVBar = nullptr;
	irr::gui::IGUICheckBox* closedCheck = nullptr;
	irr::gui::IGUICheckBox* swapUVCheck = nullptr;
	irr::gui::IGUIStaticText* widthText = nullptr;
	bool insertMode = false;
	//! the drive line's bar stands for metres in finer steps than a road's width
	bool driveLineWidth = false;
};

#endif
