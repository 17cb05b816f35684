/*
 * Tests the two dialogs on a null device of 1280 x 720: the welcome screen with its list of recent
 * tracks, and the form for a new track. Selections are made directly on the list box and the combo
 * box, and the dialogs' getters are then expected to reflect them. Neither class hands out these
 * controls here, so the tests find them by type among the window's children.
 */
#include "gui/NewTrackDialog.h"
#include "base/GuiIds.h"
#include "gui/WelcomeScreen.h"

#include "NullDeviceTest.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
class DialogTest : public NullDeviceTest
{
protected:
	DialogTest() : NullDeviceTest(core::dimension2du(1280, 720), ELL_ERROR) {}
};

// Looks only at direct children and returns the first list box, or null if there is none. The type
// check is what makes the static_cast valid.
gui::IGUIListBox* listOf(WelcomeScreen& w)
{
	for (gui::IGUIElement* child : w.getWindow()->getChildren())
		if (child->getType() == gui::EGUIET_LIST_BOX)
			return static_cast<gui::IGUIListBox*>(child);
	return nullptr;
}
} // namespace

TEST_F(DialogTest, TheWelcomeScreenListsTheRecentTracksAndOpensOnlyASelectedOne)
{
	WelcomeScreen empty(gui(), core::dimension2du(1281, 721), {});
	// The odd size shows the rounding: 1281 / 2 - 150 = 490 and 721 / 2 - 100 = 260, both halves
	// rounded down. The top edge is a fixed 100 above the middle, whatever the dialog's height.
	EXPECT_EQ(empty.getWindow()->getRelativePosition(), core::recti(490, 260, 790, 535));
	EXPECT_FALSE(empty.getWindow()->getElementFromId(GuiId::OpenSelected)->isEnabled());
	EXPECT_TRUE(empty.getSelected().empty());

	core::list<core::stringc> recent;
	recent.push_back("loop");
	recent.push_back("hills");
	WelcomeScreen w(gui(), core::dimension2du(1280, 720), recent);
	EXPECT_TRUE(w.getWindow()->getElementFromId(GuiId::OpenSelected)->isEnabled());
	gui::IGUIListBox* list = listOf(w);
	ASSERT_NE(list, nullptr);
	ASSERT_EQ(list->getItemCount(), 2u);
	EXPECT_TRUE(w.getSelected().empty()) << "nothing is selected until the designer clicks";
	list->setSelected(1);
	EXPECT_EQ(w.getSelected(), core::stringc("hills"));
	w.hide();
	EXPECT_FALSE(w.isVisible());
}

TEST_F(DialogTest, TheNewTrackDialogOffersItsFieldsAndSizesAndStaysCentred)
{
	NewTrackDialog d(gui(), core::dimension2du(1280, 720));
	EXPECT_EQ(d.getWindow()->getRelativePosition(), core::recti(490, 260, 790, 490));
	EXPECT_EQ(d.getTrackName(), core::stringw(L"RenameMePls!"));
	EXPECT_EQ(d.getDesigner(), core::stringw(L"TheGreatQuib"));
	EXPECT_EQ(d.getFileName(), core::stringw(L"file_name"));
	EXPECT_FALSE(d.hasGravityRoads());
	EXPECT_EQ(d.getSize(), 50u);

	gui::IGUIComboBox* sizes = nullptr;
	for (gui::IGUIElement* child : d.getWindow()->getChildren())
		if (child->getType() == gui::EGUIET_COMBO_BOX)
			sizes = static_cast<gui::IGUIComboBox*>(child);
	ASSERT_NE(sizes, nullptr);
	const struct
	{
		const wchar_t* name;
		u32 side;
	} items[] = {{L"Small", 50}, {L"Medium", 125}, {L"Large", 250}, {L"Extra Large", 350}};
	ASSERT_EQ(sizes->getItemCount(), 4u);
	for (u32 i = 0; i < 4; ++i)
	{
		EXPECT_EQ(core::stringw(sizes->getItem(i)), core::stringw(items[i].name));
		// getSize must follow the current selection, so each entry is selected in turn and its
		// side length read back.
		sizes->setSelected(static_cast<s32>(i));
		EXPECT_EQ(d.getSize(), items[i].side);
	}

	// Placed by the same rule as at creation: 1001 / 2 - 150 = 350 and 801 / 2 - 100 = 300.
	d.reallocate(1001, 801);
	EXPECT_EQ(d.getWindow()->getRelativePosition(), core::recti(350, 300, 650, 530));
}

TEST_F(DialogTest, ARecoveredTrackIsMarkedInTheListButOpensByItsOwnName)
{
	core::list<core::stringc> recent;
	recent.push_back("loop");
	recent.push_back("hills");
	WelcomeScreen w(gui(), core::dimension2du(1280, 720), recent);
	w.markRecovered("hills");
	// Marking a name that is not in the list must neither add an entry nor change another one.
	w.markRecovered("not-listed");
	gui::IGUIListBox* list = listOf(w);
	ASSERT_EQ(list->getItemCount(), 2u);
	EXPECT_EQ(core::stringw(list->getListItem(0)), core::stringw(L"loop"));
	EXPECT_EQ(core::stringw(list->getListItem(1)), core::stringw(L"hills") + WelcomeScreen::recoveredMark());
	// The caption now ends in the mark, so getSelected cannot simply return the list text; it has
	// to give the bare track name.
	list->setSelected(1);
	EXPECT_EQ(w.getSelected(), core::stringc("hills"));
}
