#include "EditorFixture.h"

#include "base/GuiIds.h"
#include "editor/Editor.h"
#include "roads/RoadBase.h"
#include "viewport/Viewport.h"

using namespace irr;

// The road list keeps the focus after a road is chosen from it; the wheel turned
// over the 3D view to zoom must not also step the list to another road.
TEST_F(EditorFixture, AWheelTurnOverTheViewZoomsWithoutChangingTheChosenRoad)
{
	ASSERT_TRUE(editor->openTrack((dataDir + "editor/maps/vandrel_valley").c_str()));
	frames();
	auto* list = static_cast<gui::IGUIComboBox*>(
		editor->getGui()->getRootGUIElement()->getElementFromId(GuiId::RoadList, true));
	ASSERT_NE(list, nullptr);
	ASSERT_GE(list->getItemCount(), 2u);
	// choosing the second entry as the engine's list does: the focus, the selection, its event
	editor->getGui()->setFocus(list);
	list->setSelected(1);
	SEvent changed;
	changed.EventType = EET_GUI_EVENT;
	changed.GUIEvent.Caller = list;
	changed.GUIEvent.Element = nullptr;
	changed.GUIEvent.EventType = gui::EGET_COMBO_BOX_CHANGED;
	editor->OnEvent(changed);
	frames();
	RoadBase* chosen = editor->getViewport()->getActiveRoad();
	ASSERT_NE(chosen, nullptr);
	ASSERT_EQ(list->getSelected(), 1);

	for (int i = 0; i < 3; ++i)
	{
		mouse(EMIE_MOUSE_WHEEL, core::position2di(500, 400), i % 2 ? 1.f : -1.f);
		frames();
	}
	EXPECT_EQ(list->getSelected(), 1) << "the list kept its road";
	EXPECT_EQ(editor->getViewport()->getActiveRoad(), chosen);
	EXPECT_NE(editor->getGui()->getFocus(), list);
}
