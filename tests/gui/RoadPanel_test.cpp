/*
 * Checks the road panel on a null device: where its controls stand, what its scroll bars are
 * worth, and how its road list follows a track. The fixture lays the panel over an empty window;
 * the tests then act as the editor would, moving bars and calling `buttonClicked`,
 * `refreshRoadList` or `showRoad`, and read the outcome through the panel's getters. A bar keeps
 * the position it was last given, so the order of steps within a test matters. Tests that need
 * roads make their own `Track` in the fixture's scene.
 */
#include "gui/RoadPanel.h"

#include "base/GuiIds.h"
#include "roads/DriveLine.h"
#include "roads/RoadBase.h"
#include "track/Track.h"

#include "NullDeviceTest.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
// Google Test makes a new fixture for each test, so no bar position or list entry is carried from
// one test to the next.
class RoadPanelTest : public NullDeviceTest
{
protected:
	RoadPanelTest() : NullDeviceTest(core::dimension2du(1280, 720))
	{
		// as the tool box makes its panel windows: empty, grown to their least size
		gui::IGUIWindow* box = gui()->addWindow(core::recti(1030, 50, 1280, 720), false, L"Box", nullptr, -1);
		window = gui()->addWindow(core::recti(0, 0, 0, 0), false, L"Road", box, GuiId::RoadTab);
		// Irrlicht never lets an element be smaller than its least size, so this turns the 0 by 0
		// window into one of 250 by 670. The height is what a 720 pixel screen leaves below the 50
		// pixels of tabs.
		window->setMinSize(core::dimension2du(250, 670));
		// The tests here look at texts, tooltips and places, not pictures, so the icon folder need
		// not exist.
		panel = new RoadPanel(window, gui(), "no-icons/");
	}
	// A derived destructor runs before its base's, so the panel goes while the base fixture is
	// still whole. The window is not dropped here, because `addWindow` leaves it to the GUI
	// environment.
	~RoadPanelTest() override { delete panel; }

	// Searches at any depth and gives null for an unknown ID, so callers have to check before they
	// use the result.
	gui::IGUIElement* element(s32 id) const { return window->getElementFromId(id, true); }
	// Copies the entries in list order, so one comparison covers their count, order and text.
	std::vector<std::wstring> listItems() const
	{
		std::vector<std::wstring> items;
		for (u32 i = 0; i < panel->getRoadList()->getItemCount(); ++i)
			items.push_back(panel->getRoadList()->getItem(i));
		return items;
	}

	gui::IGUIWindow* window = nullptr;
	RoadPanel* panel = nullptr;
};
} // namespace

TEST_F(RoadPanelTest, EveryReportingControlStandsAtItsPlaceWithItsKindAndText)
{
	struct
	{
		s32 id;
		gui::EGUI_ELEMENT_TYPE type;
		core::recti place;
		const wchar_t* text;
		const wchar_t* tooltip;
	} controls[] = {
		{GuiId::RoadList, gui::EGUIET_COMBO_BOX, {30, 45, 210, 65}, L"DriveLine", L""},
		{GuiId::WidthBar, gui::EGUIET_SCROLL_BAR, {85, 80, 195, 90}, L"", L""},
		{GuiId::DetailBar, gui::EGUIET_SCROLL_BAR, {100, 95, 210, 105}, L"", L""},
		{GuiId::RoadTexture, gui::EGUIET_BUTTON, {30, 123, 90, 143}, L"Texture", L""},
		{GuiId::RepeatUBar, gui::EGUIET_SCROLL_BAR, {100, 128, 210, 138}, L"", L""},
		{GuiId::RepeatVBar, gui::EGUIET_SCROLL_BAR, {100, 148, 210, 158}, L"", L""},
		{GuiId::OffsetUBar, gui::EGUIET_SCROLL_BAR, {100, 168, 210, 178}, L"", L""},
		{GuiId::OffsetVBar, gui::EGUIET_SCROLL_BAR, {100, 188, 210, 198}, L"", L""},
		{GuiId::SwapUV, gui::EGUIET_CHECK_BOX, {30, 255, 210, 285}, L"Swap UV", L""},
		{GuiId::ClosedRoad, gui::EGUIET_CHECK_BOX, {30, 290, 210, 320}, L"Closed Road", L""},
		{GuiId::AddPoint, gui::EGUIET_BUTTON, {30, 330, 80, 380}, L"", L"Add ControlPoint"},
		{GuiId::InsertPoint, gui::EGUIET_BUTTON, {95, 330, 145, 380}, L"", L"Insert ControlPoint"},
		{GuiId::FinishPoints, gui::EGUIET_BUTTON, {160, 330, 210, 380}, L"", L"Finish Point Placing"},
		{GuiId::CrossSection, gui::EGUIET_BUTTON, {60, 395, 110, 445}, L"", L"Editor road cross section"},
		{GuiId::AttachToDriveLine, gui::EGUIET_BUTTON, {130, 395, 180, 445}, L"", L"Attach to DriveLine"},
		{GuiId::RoadName, gui::EGUIET_EDIT_BOX, {30, 495, 150, 515}, L"RoadMesh_1", L""},
		{GuiId::CreateRoad, gui::EGUIET_BUTTON, {160, 470, 210, 515}, L"", L"Create New Road Mesh"},
		{GuiId::Checkline, gui::EGUIET_BUTTON, {30, 530, 210, 580}, L"CHECKLINE", L""},
		{GuiId::FitTerrain, gui::EGUIET_BUTTON, {30, 215, 210, 240}, L"Fit terrain to road",
			L"Fit the terrain under the edited road to it"},
	};
	for (const auto& c : controls)
	{
		gui::IGUIElement* e = element(c.id);
		// Has to be an ASSERT: the lines below dereference the element, and a missing control
		// should end the test rather than crash it.
		ASSERT_NE(e, nullptr) << c.id;
		// Places are relative to the parent, so the table holds only for controls that sit
		// directly in the window.
		EXPECT_EQ(e->getParent(), window) << c.id;
		EXPECT_EQ(e->getType(), c.type) << c.id;
		EXPECT_EQ(e->getRelativePosition(), c.place) << c.id;
		EXPECT_EQ(std::wstring(e->getText()), c.text) << c.id;
		EXPECT_EQ(std::wstring(e->getToolTipText().c_str()), c.tooltip) << c.id;
	}
	// the fitting button takes free room: it covers no other control
	for (gui::IGUIElement* child : window->getChildren())
		if (child->getID() != GuiId::FitTerrain)
		{
			// Rectangles that merely touch do not collide in Irrlicht. The button spans 215 to 240
			// in height, between the last offset bar, which ends at 198, and the Swap UV box,
			// which starts at 255.
			EXPECT_FALSE(element(GuiId::FitTerrain)->getRelativePosition().isRectCollided(child->getRelativePosition()))
				<< child->getID();
		}
	// the spline kind of the next road: a combo box that reports nothing
	gui::IGUIComboBox* kinds = panel->getSplineTypeBox();
	EXPECT_EQ(kinds->getID(), GuiId::NoId);
	EXPECT_EQ(kinds->getRelativePosition(), core::recti(30, 470, 150, 490));
	// An ASSERT again, since entry 1 is read next and needs two entries to exist.
	ASSERT_EQ(kinds->getItemCount(), 2u);
	EXPECT_EQ(std::wstring(kinds->getItem(1)), L"Catmull-Rom");
	EXPECT_EQ(kinds->getItemData(1), 1u);
	EXPECT_EQ(panel->getSplineType(), L"Bezier");
	// the window starts below the tab buttons
	EXPECT_EQ(window->getRelativePosition().UpperLeftCorner, core::position2di(0, 50));
}

TEST_F(RoadPanelTest, TheBarsStartAtTheirPositionsAndStandForTheirValues)
{
	struct
	{
		s32 id, min, max, pos, large, small;
	} bars[] = {
		{GuiId::WidthBar, 1, 400, 80, 50, 10},
		{GuiId::DetailBar, 1, 100, 25, 50, 10},
		{GuiId::RepeatUBar, 1, 15, 1, 2, 1},
		{GuiId::RepeatVBar, 1, 100, 25, 50, 10},
		{GuiId::OffsetUBar, 0, 20, 0, 4, 1},
		{GuiId::OffsetVBar, 0, 20, 0, 4, 1},
	};
	for (const auto& b : bars)
	{
		gui::IGUIScrollBar* bar = panel->getBar(b.id);
		ASSERT_NE(bar, nullptr) << b.id;
		EXPECT_EQ(bar->getMin(), b.min) << b.id;
		EXPECT_EQ(bar->getMax(), b.max) << b.id;
		EXPECT_EQ(bar->getPos(), b.pos) << b.id;
		EXPECT_EQ(bar->getLargeStep(), b.large) << b.id;
		EXPECT_EQ(bar->getSmallStep(), b.small) << b.id;
	}
	// A width step is worth 0.2, so the starting position 80 gives 16; a detail step is worth
	// 0.01, so 25 gives 0.25.
	EXPECT_FLOAT_EQ(panel->getWidth(), 16.f);
	EXPECT_FLOAT_EQ(panel->getDetail(), 0.25f);
	EXPECT_EQ(panel->getRepeatU(), 1u);
	EXPECT_EQ(panel->getRepeatV(), 25u);
	EXPECT_FLOAT_EQ(panel->getOffsetU(), 0.f);

	// Positions outside a bar's range are clamped by the bar before the panel reads them: 9999
	// becomes 400, which is 80 wide, and -3 becomes 0. An offset step is worth 0.05, so position 7
	// gives 0.35.
	struct
	{
		s32 id, pos;
		f32 value;
	} values[] = {
		{GuiId::WidthBar, 1, 0.2f}, {GuiId::WidthBar, 400, 80.f}, {GuiId::WidthBar, 9999, 80.f},
		{GuiId::DetailBar, 1, 0.01f}, {GuiId::DetailBar, 100, 1.f},
		{GuiId::RepeatUBar, 15, 15.f}, {GuiId::RepeatVBar, 100, 100.f},
		{GuiId::OffsetUBar, 1, 0.05f}, {GuiId::OffsetUBar, 20, 1.f}, {GuiId::OffsetVBar, 7, 0.35f},
		{GuiId::OffsetVBar, -3, 0.f},
	};
	for (const auto& v : values)
	{
		panel->getBar(v.id)->setPos(v.pos);
		const f32 got = v.id == GuiId::WidthBar ? panel->getWidth()
			: v.id == GuiId::DetailBar		   ? panel->getDetail()
			: v.id == GuiId::RepeatUBar		   ? static_cast<f32>(panel->getRepeatU())
			: v.id == GuiId::RepeatVBar		   ? static_cast<f32>(panel->getRepeatV())
			: v.id == GuiId::OffsetUBar		   ? panel->getOffsetU()
											   : panel->getOffsetV();
		EXPECT_FLOAT_EQ(got, v.value) << v.id << " at " << v.pos;
	}
	// An ID that belongs to another kind of control gives null, not a bar.
	EXPECT_EQ(panel->getBar(GuiId::RoadList), nullptr);
}

TEST_F(RoadPanelTest, TheRoadListFollowsTheTrackAndProposesTheNextName)
{
	EXPECT_EQ(listItems(), (std::vector<std::wstring>{L"DriveLine"}));
	EXPECT_EQ(panel->getSelectedIndex(), 0);
	panel->refreshRoadList(nullptr); // no track: nothing happens
	EXPECT_EQ(listItems(), (std::vector<std::wstring>{L"DriveLine"}));

	Track track(scene(), 50, 50);
	panel->refreshRoadList(&track);
	EXPECT_EQ(listItems(), (std::vector<std::wstring>{L"DriveLine"}));
	// The proposed number equals the count of list entries, drive line included: one entry gives
	// 1, and the three entries further down give 3, although no road there is called RoadMesh_2.
	EXPECT_EQ(panel->getName(), L"RoadMesh_1");

	track.createRoad(SplineKind::Bezier, "RoadMesh_1");
	track.createRoad(SplineKind::CatmullRom, "Along the lake");
	panel->refreshRoadList(&track);
	EXPECT_EQ(listItems(), (std::vector<std::wstring>{L"DriveLine", L"RoadMesh_1", L"Along the lake"}));
	for (u32 i = 0; i < 3; ++i)
		EXPECT_EQ(panel->getRoadList()->getItemData(i), i);
	// A refresh selects the last entry, here the road made last.
	EXPECT_EQ(panel->getSelectedIndex(), 2);
	EXPECT_EQ(panel->getName(), L"RoadMesh_3");
	track.removeSceneNodes();
}

TEST_F(RoadPanelTest, ShowingARoadSelectsItAndSetsTheCheckBoxesAndWidthButNotTheOtherBars)
{
	Track track(scene(), 50, 50);
	RoadBase* road = track.createRoad(SplineKind::Bezier, "RoadMesh_1");
	panel->refreshRoadList(&track);
	// Both bars are moved off their starting positions, so that a later 80 can only come from
	// `showRoad`, and a 7 shows that it left the detail bar alone.
	panel->getBar(GuiId::WidthBar)->setPos(3);
	panel->getBar(GuiId::DetailBar)->setPos(7);
	road->closed = true;
	panel->showRoad(1, road);
	EXPECT_EQ(panel->getSelectedIndex(), 1);
	EXPECT_TRUE(panel->isClosed());
	EXPECT_FALSE(panel->isSwapUV());
	// the width bar stands for the road's width; the others keep the last values set
	EXPECT_EQ(panel->getBar(GuiId::WidthBar)->getPos(), 80);
	EXPECT_FLOAT_EQ(panel->getWidth(), road->getWidth());
	EXPECT_EQ(panel->getBar(GuiId::DetailBar)->getPos(), 7);

	road->closed = false;
	road->swapUV = true;
	// The list has entries 0 and 1. Index 7 changes no selection, but the road's check boxes are
	// still taken over.
	panel->showRoad(7, road); // beyond the list: the selection stays
	EXPECT_EQ(panel->getSelectedIndex(), 1);
	EXPECT_FALSE(panel->isClosed());
	EXPECT_TRUE(panel->isSwapUV());
	// Without a road the selection still moves, while the check boxes and the width bar keep what
	// the previous road gave them.
	panel->showRoad(0, nullptr);
	EXPECT_EQ(panel->getSelectedIndex(), 0);
	EXPECT_TRUE(panel->isSwapUV());
	EXPECT_EQ(panel->getBar(GuiId::WidthBar)->getPos(), 80);

	// the drive line's bar is in metres, a tenth a step
	panel->showRoad(0, track.getDriveLine());
	// The scale depends on the road shown: 4 metres stand at position 40 here, where 40 would mean
	// 8 for a mesh road.
	EXPECT_EQ(panel->getBar(GuiId::WidthBar)->getPos(), 40);
	EXPECT_EQ(panel->getWidthText(), core::stringw(L"4.0 m"));
	panel->getBar(GuiId::WidthBar)->setPos(125);
	EXPECT_FLOAT_EQ(panel->getWidth(), 12.5f);
	track.removeSceneNodes();
}

TEST_F(RoadPanelTest, AddAndInsertChooseHowPointsGoInAndCreateRefillsTheList)
{
	EXPECT_FALSE(panel->isInsertMode());
	panel->buttonClicked(GuiId::InsertPoint, nullptr);
	EXPECT_TRUE(panel->isInsertMode());
	// Finishing leaves the mode as it was; Add is what ends insert mode.
	panel->buttonClicked(GuiId::FinishPoints, nullptr);
	EXPECT_TRUE(panel->isInsertMode());
	panel->buttonClicked(GuiId::AddPoint, nullptr);
	EXPECT_FALSE(panel->isInsertMode());

	Track track(scene(), 50, 50);
	track.createRoad(SplineKind::Bezier, "RoadMesh_1");
	// The click makes no road itself: it reads the track again, so the list shows the one road
	// made above and the next name becomes RoadMesh_2.
	panel->buttonClicked(GuiId::CreateRoad, &track);
	EXPECT_EQ(listItems(), (std::vector<std::wstring>{L"DriveLine", L"RoadMesh_1"}));
	EXPECT_EQ(panel->getName(), L"RoadMesh_2");
	track.removeSceneNodes();
}

TEST_F(RoadPanelTest, ReallocateKeepsTheWindowAtTheColumnBelowTheTabs)
{
	struct
	{
		u32 height;
		core::dimension2di min;
	} sizes[] = {{720, {250, 670}}, {1080, {250, 1030}}, {50, {250, 1}}, {10, {250, 1}}};
	for (const auto& s : sizes)
	{
		// The height is the screen's less 50, but at least 1: 1080 gives 1030, while 50 and 10
		// would give 0 and -40 and both end at 1.
		panel->reallocate(1280, s.height);
		EXPECT_EQ(window->getRelativePosition(), core::recti(core::position2di(0, 50), s.min)) << s.height;
	}
}

TEST_F(RoadPanelTest, TheNameBoxTakesNoMoreThanATrackFileKeeps)
{
	const std::wstring tooLong(60, L'x');
	// Key events go to the focused element. Typing is needed because Irrlicht's edit box applies
	// its length limit to typed characters, not to `setText`.
	gui()->setFocus(panel->getNameBox());
	for (wchar_t c : tooLong)
	{
		SEvent event;
		// Clears Control and Shift as well; with Control down, the X key would cut text instead of
		// typing a letter.
		event.EventType = EET_KEY_INPUT_EVENT;
		event.KeyInput = {};
		event.KeyInput.Char = c;
		event.KeyInput.Key = KEY_KEY_X;
		event.KeyInput.PressedDown = true;
		gui()->postEventFromUser(event);
	}
	// The box already holds a proposed name, so just the length is compared, not the text.
	EXPECT_EQ(panel->getName().size(), RoadBase::MaxNameCount - 1);
}
