#ifndef VTE_GUI_TOOLBOX_H
#define VTE_GUI_TOOLBOX_H

#include "gui/PanelServices.h"

#include <irrlicht.h>

class ObjectsPanel;
class ExtraPanel;
class RoadPanel;
class TerrainPanel;

//! The 250-pixel column at the right edge of the window, below the tool bar: an
//! outer window holding the four panel windows (terrain, objects, road, extra) and
//! the four tab buttons that switch between them. Each tab button carries the ID
//! of the window it shows. Clicks are routed by the editor.
//!
//! The tool box owns its panels; the GUI environment owns every element.
class ToolBox
{
public:
	static constexpr irr::s32 Width = 250;
	//! the band above the panel windows that holds the tab buttons
	static constexpr irr::s32 TabHeight = 50;

	explicit ToolBox(const PanelServices& services);
	~ToolBox();
	ToolBox(const ToolBox&) = delete;
	ToolBox& operator=(const ToolBox&) = delete;

	//! Hides every panel window, then shows the one with this ID (101 to 104).
	void setWindow(irr::s32 id);
	//! Re-fits the tool box and its panels to a window of this size.
	void reallocate(irr::u32 width, irr::u32 height);

	ObjectsPanel* getObjectsPanel() const { return objectsPanel; }
	TerrainPanel* getTerrainPanel() const { return terrainPanel; }
	ExtraPanel* getExtraPanel() const { return extraPanel; }
	RoadPanel* getRoadPanel() const { return roadPanel; }
	irr::gui::IGUIWindow* getWindow() const { return window; }
	irr::gui::IGUIWindow* getTerrainWindow() const { return terrainWindow; }
	irr::gui::IGUIWindow* getObjectsWindow() const { return objectsWindow; }
	irr::gui::IGUIWindow* getRoadWindow() const { return roadWindow; }
	irr::gui::IGUIWindow* getExtraWindow() const { return extraWindow; }
	irr::gui::IGUIButton* getTab(irr::u32 index) const { return tabs[index]; }

	//! A panel window's least size for an editor window `height` pixels high: the
	//! column below the tool bar, never empty.
	static irr::core::dimension2du panelSize(irr::u32 height);
	//! Moves an element's top-left corner to `to` in its parent, keeping its present
	//! size (the engine's own move would shrink it back to its first rectangle).
	static void place(irr::gui::IGUIElement* element, const irr::core::position2di& to);
	//! Prepares a window of the tool box: its least size, fixed in place, no title bar.
	static void initWindow(irr::gui::IGUIWindow* window, irr::u32 height);

private:
	irr::gui::IGUIWindow* addPanelWindow(irr::s32 id, const wchar_t* caption);
	void showShownTab();

	ObjectsPanel* objectsPanel = nullptr;
	TerrainPanel* terrainPanel = nullptr;
	ExtraPanel* extraPanel = nullptr;
	RoadPanel* roadPanel = nullptr;
	irr::gui::IGUIWindow* window = nullptr;
	irr::gui::IGUIWindow* terrainWindow = nullptr;
	irr::gui::IGUIWindow* objectsWindow = nullptr;
	irr::gui::IGUIWindow* roadWindow = nullptr;
	irr::gui::IGUIWindow* extraWindow = nullptr;
	irr::gui::IGUIButton* tabs[4] = {};
	PanelServices services;
};

#endif
