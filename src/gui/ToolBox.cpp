/*
 * Builds the tabbed column at the window's right edge and switches between its four panels. The
 * constructor makes the outer window first, then a window and a panel object for each subject, and
 * the tab buttons last. The windows' visible flags are the only record of the current tab:
 * setWindow changes them and showShownTab copies them to the buttons. On a resize, reallocate
 * re-fits the outer window and passes the new size on to each panel.
 */
#include "gui/ToolBox.h"

#include "base/GuiIds.h"
#include "gui/ObjectsPanel.h"
#include "gui/ExtraPanel.h"
#include "gui/RoadPanel.h"
#include "gui/TerrainPanel.h"

using namespace irr;

namespace
{
struct TabSpec
{
	s32 id;
	const char* icon;
};

// The order sets the places from left to right and the index getTab takes: ObjectsTab, at index 1,
// spans 50 to 100.
const TabSpec Tabs[4] = {
	{GuiId::TerrainTab, "terrain.png"},
	{GuiId::ObjectsTab, "env.png"},
	{GuiId::RoadTab, "road.png"},
	{GuiId::ExtraTab, "extra.png"},
};

core::position2di topLeftFor(u32 width)
{
	return core::position2di(static_cast<s32>(width) - ToolBox::Width, ToolBox::TabHeight);
}
} // namespace

core::dimension2du ToolBox::panelSize(u32 height)
{
	// Signed, because a height below 50 would wrap as unsigned: 30 gives -20 and so a height of 1,
	// while 800 gives 750.
	const s32 h = static_cast<s32>(height) - TabHeight;
	return core::dimension2du(Width, h < 1 ? 1u : static_cast<u32>(h));
}

void ToolBox::place(gui::IGUIElement* element, const core::position2di& to)
{
	const core::dimension2di size = element->getRelativePosition().getSize();
	element->setRelativePosition(core::recti(to, size));
}

void ToolBox::initWindow(gui::IGUIWindow* window, u32 height)
{
	window->setMinSize(panelSize(height));
	window->setDraggable(false);
	window->getCloseButton()->setVisible(false);
	window->setDrawTitlebar(false);
}

ToolBox::ToolBox(const PanelServices& services) : services(services)
{
	gui::IGUIEnvironment* env = services.gui;
	const u32 height = services.screenSize.Height;
	window = env->addWindow(core::recti(0, 0, 0, 0), false, L"Stuffs", nullptr, GuiId::ToolBoxWindow);
	initWindow(window, height);
	// an empty rectangle has grown to the least size; only its place changes
	place(window, topLeftFor(services.screenSize.Width));

	terrainWindow = addPanelWindow(GuiId::TerrainTab, L"Terrain");
	terrainPanel = new TerrainPanel(terrainWindow, services);
	objectsWindow = addPanelWindow(GuiId::ObjectsTab, L"Objects");
	objectsPanel = new ObjectsPanel(objectsWindow, env, services.iconDir, services.thumbnailDir, services.libraryFiles,
		height);
	roadWindow = addPanelWindow(GuiId::RoadTab, L"Road");
	roadPanel = new RoadPanel(roadWindow, env, services.iconDir);
	extraWindow = addPanelWindow(GuiId::ExtraTab, L"Extra");
	extraPanel = new ExtraPanel(extraWindow, services);
	// The terrain window alone stays visible, so showShownTab presses its tab at the end.
	objectsWindow->setVisible(false);
	roadWindow->setVisible(false);
	extraWindow->setVisible(false);

	// after the windows, so that they are drawn over them
	video::IVideoDriver* driver = env->getVideoDriver();
	for (u32 i = 0; i < 4; ++i)
	{
		const s32 left = 50 * static_cast<s32>(i);
		tabs[i] = env->addButton(core::recti(left, 0, left + 50, 50), window, Tabs[i].id);
		tabs[i]->setImage(driver->getTexture(services.iconDir + Tabs[i].icon));
		tabs[i]->setUseAlphaChannel(true);
		// the tab of the shown panel stays pressed
		tabs[i]->setIsPushButton(true);
	}
	showShownTab();
}

void ToolBox::showShownTab()
{
	gui::IGUIWindow* const panels[] = {terrainWindow, objectsWindow, roadWindow, extraWindow};
	// Tabs and windows are paired by ID, not by place in the arrays. A push button flips its own
	// state when clicked, so every tab is set again here, pressed or released.
	for (gui::IGUIButton* tab : tabs)
		for (gui::IGUIWindow* panel : panels)
			if (tab && panel->getID() == tab->getID())
				tab->setPressed(panel->isVisible());
}

ToolBox::~ToolBox()
{
	delete objectsPanel;
	delete terrainPanel;
	delete extraPanel;
	delete roadPanel;
}

gui::IGUIWindow* ToolBox::addPanelWindow(s32 id, const wchar_t* caption)
{
	gui::IGUIWindow* panel = services.gui->addWindow(core::recti(0, 0, 0, 0), false, caption, window, id);
	initWindow(panel, services.screenSize.Height);
	return panel;
}

void ToolBox::setWindow(s32 id)
{
	gui::IGUIWindow* const panels[] = {terrainWindow, objectsWindow, roadWindow, extraWindow};
	for (gui::IGUIWindow* panel : panels)
		panel->setVisible(false);
	// An ID that matches no window leaves all four hidden and all tabs released.
	for (gui::IGUIWindow* panel : panels)
		if (panel->getID() == id)
			panel->setVisible(true);
	showShownTab();
}

void ToolBox::reallocate(u32 width, u32 height)
{
	// The least size goes first, since place reads the element's present size and keeps it.
	window->setMinSize(panelSize(height));
	// a taller editor window grows the column; a shorter one leaves it as it is
	place(window, topLeftFor(width));
	objectsPanel->reallocate(width, height);
	terrainPanel->reallocate(width, height);
	extraPanel->reallocate(width, height);
	roadPanel->reallocate(width, height);
}
