// The extra panel's scatter block: its controls where the designer looks for them,
// and the spacing shown as the bar moves.
#include "gui/ExtraPanel.h"

#include "base/GuiIds.h"

#include "PanelFixture.h"

#include <gtest/gtest.h>

using namespace irr;

// Finds the controls by ID and compares kind, place and text, then follows one move of the bar
// through to the shown spacing.
TEST_F(PanelFixture, TheScatterBlockStartsAtTenMetresOnBothSides)
{
	gui::IGUIWindow* window = services.gui->addWindow(core::recti(0, 0, 250, 670), false, L"Extra");
	ExtraPanel panel(window, services);
	struct
	{
		s32 id;
		gui::EGUI_ELEMENT_TYPE type;
		core::recti place;
		const wchar_t* text;
	} cases[] = {
		{GuiId::ScatterSpacing, gui::EGUIET_SCROLL_BAR, {10, 420, 240, 430}, L""},
		{GuiId::ScatterBothSides, gui::EGUIET_CHECK_BOX, {10, 440, 240, 460}, L"Both sides"},
		{GuiId::ScatterAlongRoad, gui::EGUIET_BUTTON, {10, 470, 240, 495}, L"Scatter along road"},
	};
	for (const auto& c : cases)
	{
		gui::IGUIElement* e = element(window, c.id);
		ASSERT_NE(e, nullptr) << c.id;
		EXPECT_EQ(e->getType(), c.type) << c.id;
		EXPECT_EQ(e->getRelativePosition(), c.place) << c.id;
		EXPECT_EQ(core::stringw(e->getText()), c.text) << c.id;
	}
	// The label is looked up by its text and place, not by an ID.
	bool label = false;
	for (gui::IGUIElement* child : window->getChildren())
		label = label
			|| (core::stringw(child->getText()) == L"Scatter:"
				&& child->getRelativePosition() == core::recti(10, 390, 200, 410));
	EXPECT_TRUE(label);

	gui::IGUIScrollBar* bar = panel.getSpacingBar();
	// A step of the bar is one metre, so position 10 reads as a spacing of 10 m, within 2 to 50.
	EXPECT_EQ(bar->getMin(), 2);
	EXPECT_EQ(bar->getMax(), 50);
	EXPECT_EQ(bar->getPos(), 10);
	EXPECT_EQ(panel.scatterSpacing(), 10.f);
	EXPECT_TRUE(panel.scatterBothSides());
	EXPECT_EQ(core::stringw(panel.getSpacingText()->getText()), L"10 m");
	// Moving the bar from code posts no GUI event, so showSpacing() is called here to bring the
	// text up to date; scatterSpacing() follows the bar.
	bar->setPos(37);
	panel.showSpacing();
	EXPECT_EQ(core::stringw(panel.getSpacingText()->getText()), L"37 m");
	EXPECT_EQ(panel.scatterSpacing(), 37.f);
}
