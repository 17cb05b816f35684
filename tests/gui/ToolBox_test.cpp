/*
 * Checks the column of panels at the right edge of the window: where it stands, which panel is
 * shown, how it follows a resize, and what the extra panel puts into its window. The tool box is
 * an outer window holding four panel windows and four tab buttons, and setWindow switches between
 * the panels by window ID. The tests of the extra panel build it alone on a plain window, without
 * a tool box around it.
 */
#include "gui/ToolBox.h"

#include "base/GuiIds.h"
#include "gui/ExtraPanel.h"
#include "gui/TerrainPanel.h"

#include "PanelFixture.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
// The base fixture is constructed before the box member, so services is ready when the tool box
// takes it.
class ToolBoxTest : public PanelFixture
{
protected:
	ToolBoxTest() : box(services) {}

	//! Which of the four panel windows are shown, in tab order.
	std::vector<bool> shown() const
	{
		return {box.getTerrainWindow()->isVisible(), box.getObjectsWindow()->isVisible(),
			box.getRoadWindow()->isVisible(), box.getExtraWindow()->isVisible()};
	}

	ToolBox box;
};

// The state in which a single panel is visible, in the same tab order as shown(). The index must
// be 0 to 3, as it is used unchecked.
std::vector<bool> only(int index)
{
	std::vector<bool> v(4, false);
	v[index] = true;
	return v;
}
} // namespace

TEST_F(ToolBoxTest, StandsAtTheRightEdgeBelowTheToolBarWithTheTerrainPanelShown)
{
	EXPECT_EQ(box.getWindow()->getID(), GuiId::ToolBoxWindow);
	// The column is 250 wide, so its left edge is 1280 - 250 = 1030. It begins at 50 and reaches
	// the bottom of the window, which leaves 720 - 50 = 670 for the panels.
	EXPECT_EQ(box.getWindow()->getAbsolutePosition(), core::recti(1030, 50, 1280, 720));
	EXPECT_FALSE(box.getWindow()->getDrawTitlebar());
	EXPECT_FALSE(box.getWindow()->isDraggable());
	EXPECT_FALSE(box.getWindow()->getCloseButton()->isVisible());
	EXPECT_EQ(core::stringw(box.getWindow()->getText()), L"Stuffs");

	struct
	{
		gui::IGUIWindow* window;
		s32 id;
		const wchar_t* caption;
	} windows[] = {{box.getTerrainWindow(), 101, L"Terrain"}, {box.getObjectsWindow(), 102, L"Objects"},
		{box.getRoadWindow(), 103, L"Road"}, {box.getExtraWindow(), 104, L"Extra"}};
	for (const auto& w : windows)
	{
		EXPECT_EQ(w.window->getID(), w.id);
		EXPECT_EQ(w.window->getParent(), box.getWindow()) << w.id;
		EXPECT_EQ(core::stringw(w.window->getText()), w.caption);
		EXPECT_FALSE(w.window->getDrawTitlebar()) << w.id;
		EXPECT_FALSE(w.window->isDraggable()) << w.id;
		EXPECT_FALSE(w.window->getCloseButton()->isVisible()) << w.id;
		EXPECT_EQ(w.window->getRelativePosition().getSize(), core::dimension2d<s32>(250, 670)) << w.id;
	}
	// the panels that fill their windows start below the tab buttons
	EXPECT_EQ(box.getTerrainWindow()->getRelativePosition().UpperLeftCorner, core::position2di(0, 50));
	EXPECT_EQ(box.getExtraWindow()->getRelativePosition().UpperLeftCorner, core::position2di(0, 50));
	EXPECT_EQ(shown(), only(0));

	for (u32 i = 0; i < 4; ++i)
	{
		gui::IGUIButton* tab = box.getTab(i);
		const s32 left = 50 * static_cast<s32>(i);
		// Tab IDs must stay consecutive from TerrainTab, in the order of the panels. Tab 2, for
		// example, spans x 100 to 150.
		EXPECT_EQ(tab->getID(), GuiId::TerrainTab + static_cast<s32>(i));
		EXPECT_EQ(tab->getParent(), box.getWindow());
		EXPECT_EQ(tab->getRelativePosition(), core::recti(left, 0, left + 50, 50));
		EXPECT_NE(image(tab), nullptr) << "its icon, tab " << i;
		EXPECT_TRUE(core::stringw(tab->getText()).empty());
		EXPECT_TRUE(core::stringw(tab->getToolTipText()).empty());
	}
	// drawn over the windows: the tabs come after them among the outer window's children
	const core::list<gui::IGUIElement*>& children = box.getWindow()->getChildren();
	// Later children are drawn on top, so the last window must come before the first tab. The
	// outer window's own title bar buttons are children too, and the ID test keeps them from
	// counting as tabs. If no tab is found, firstTab stays -1 and the final check fails.
	s32 lastWindow = -1, firstTab = -1, i = 0;
	for (gui::IGUIElement* child : children)
	{
		if (child->getType() == gui::EGUIET_WINDOW)
			lastWindow = i;
		else if (child->getType() == gui::EGUIET_BUTTON && child->getID() >= 101 && firstTab < 0)
			firstTab = i;
		++i;
	}
	EXPECT_LT(lastWindow, firstTab);
}

TEST_F(ToolBoxTest, EachTabShowsItsPanelAloneAndASecondClickKeepsIt)
{
	// Window IDs, not indices: 102 twice in a row is the second click on the same tab, and the
	// later steps move both forwards and back. Subtracting 101 gives the index of the panel
	// expected to be visible.
	const s32 order[] = {102, 102, 104, 101, 101, 103, 104, 101};
	for (s32 id : order)
	{
		box.setWindow(id);
		EXPECT_EQ(shown(), only(id - 101)) << id;
	}
}

TEST_F(ToolBoxTest, ATallerWindowGrowsTheColumnAndAShorterOneKeepsItsHeight)
{
	box.reallocate(1600, 900);
	EXPECT_EQ(box.getWindow()->getAbsolutePosition(), core::recti(1350, 50, 1600, 900));
	EXPECT_EQ(box.getTerrainWindow()->getRelativePosition().getSize(), core::dimension2d<s32>(250, 850));
	EXPECT_EQ(box.getExtraWindow()->getRelativePosition().getSize(), core::dimension2d<s32>(250, 850));
	// The column follows the right edge to 1000 - 250 = 750, but its bottom stays at 900 although
	// the window is now only 600 high. Height gained by an earlier resize is kept.
	box.reallocate(1000, 600);
	EXPECT_EQ(box.getWindow()->getAbsolutePosition(), core::recti(750, 50, 1000, 900));
	// an empty rectangle grows to the least size
	for (gui::IGUIWindow* w : {box.getWindow(), box.getTerrainWindow(), box.getExtraWindow()})
	{
		// The windows carry a least size of 250 x 550, which setRelativePosition applies even to
		// an empty rectangle.
		w->setRelativePosition(core::recti(0, 0, 0, 0));
		EXPECT_EQ(w->getRelativePosition().getSize(), core::dimension2d<s32>(250, 550)) << w->getID();
	}
}

TEST(ToolBoxSize, APanelIsNeverEmpty)
{
	struct
	{
		u32 height;
		// The panel gets the height minus the 50 above it, but at least 1. Heights are unsigned,
		// so a plain 10 - 50 would wrap round to a huge number; the small cases guard against
		// that.
		u32 panel;
	} cases[] = {{720, 670}, {51, 1}, {50, 1}, {10, 1}, {0, 1}};
	for (const auto& c : cases)
		EXPECT_EQ(ToolBox::panelSize(c.height), core::dimension2du(250, c.panel)) << c.height;
}

TEST_F(PanelFixture, TheExtraPanelOffersTheFourItems)
{
	gui::IGUIWindow* window = services.gui->addWindow(core::recti(0, 0, 250, 670), false, L"Extra");
	ExtraPanel panel(window, services);
	const char* icons[] = {"banana.png", "gift.png", "snitro.png", "bnitro.png"};
	for (s32 i = 0; i < 4; ++i)
	{
		gui::IGUIButton* button = panel.getButton(static_cast<u32>(i));
		EXPECT_EQ(button->getID(), GuiId::Banana + i);
		EXPECT_EQ(button->getParent(), window);
		// Buttons are 50 wide with 10 between them, so item 2 spans x 130 to 180. Their IDs must
		// run on from Banana in the order of the icons.
		EXPECT_EQ(button->getRelativePosition(), core::recti(10 + 60 * i, 50, 60 + 60 * i, 100));
		ASSERT_NE(image(button), nullptr);
		EXPECT_EQ(core::stringc(image(button)->getName().getPath()),
			core::stringc(services.iconDir + icons[i]));
		EXPECT_TRUE(core::stringw(button->getToolTipText()).empty());
	}
	// The window was created at (0, 0), so it is the panel that moves it down to leave room for
	// the tabs.
	EXPECT_EQ(window->getRelativePosition().UpperLeftCorner, core::position2di(0, 50));
	bool label = false;
	for (gui::IGUIElement* child : window->getChildren())
		label = label || (child->getType() == gui::EGUIET_STATIC_TEXT && core::stringw(child->getText()) == L"Items:");
	EXPECT_TRUE(label);
}

TEST_F(PanelFixture, TheExtraPanelOffersTheTrackCheckBelowTheItems)
{
	gui::IGUIWindow* window = services.gui->addWindow(core::recti(0, 0, 250, 670), false, L"Extra");
	ExtraPanel panel(window, services);
	gui::IGUIButton* check = panel.getCheckTrackButton();
	ASSERT_NE(check, nullptr);
	EXPECT_EQ(check->getID(), GuiId::CheckTrack);
	EXPECT_EQ(check->getParent(), window);
	EXPECT_EQ(check->getRelativePosition(), core::recti(10, 340, 240, 365));
	EXPECT_EQ(core::stringw(check->getText()), L"Check track");
	gui::IGUIElement* label = nullptr;
	for (gui::IGUIElement* child : window->getChildren())
		if (child->getType() == gui::EGUIET_STATIC_TEXT && core::stringw(child->getText()) == L"Track:")
			label = child;
	ASSERT_NE(label, nullptr);
	EXPECT_EQ(label->getRelativePosition(), core::recti(10, 310, 200, 330));
}
