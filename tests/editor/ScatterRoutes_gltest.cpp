// The scatter block's routes in the running editor: the spacing shown follows its
// bar, and the button tells what is missing before it places anything.
#include "EditorFixture.h"

#include "base/GuiIds.h"
#include "base/ObjectIds.h"
#include "editor/Editor.h"
#include "gui/ExtraPanel.h"
#include "gui/MessageWindow.h"
#include "gui/ToolBox.h"

using namespace irr;

TEST_F(EditorFixture, TheSpacingShownFollowsItsBarWithOrWithoutATrack)
{
	ExtraPanel* panel = editor->getToolBoxPtr()->getExtraPanel();
	ASSERT_NE(panel, nullptr);
	EXPECT_EQ(core::stringw(panel->getSpacingText()->getText()), L"10 m");
	panel->getSpacingBar()->setPos(23);
	report(GuiId::ScatterSpacing, gui::EGET_SCROLL_BAR_CHANGED);
	frames();
	EXPECT_EQ(core::stringw(panel->getSpacingText()->getText()), L"23 m");

	ASSERT_TRUE(editor->newTrack(L"Scatter", L"Me", "scatter", 50.f, false));
	frames();
	panel->getSpacingBar()->setPos(2);
	report(GuiId::ScatterSpacing, gui::EGET_SCROLL_BAR_CHANGED);
	frames();
	EXPECT_EQ(core::stringw(panel->getSpacingText()->getText()), L"2 m");
}

TEST_F(EditorFixture, TheScatterButtonAsksForAnObjectThenForARoad)
{
	ASSERT_TRUE(editor->newTrack(L"Scatter", L"Me", "scatter", 50.f, false));
	frames();
	MessageWindow* message = editor->getMessageWindowPtr();
	report(GuiId::ScatterAlongRoad);
	frames();
	ASSERT_TRUE(message->isVisible());
	EXPECT_EQ(message->getText().find(L"Choose an object on the Objects panel first"), 0);
	report(GuiId::MessageOk);
	frames();
	ASSERT_FALSE(message->isVisible());

	// the first thumbnail chosen; the new track's active road is its drive line
	report(GuiId::ObjectsFirstThumb);
	frames();
	report(GuiId::ScatterAlongRoad);
	frames();
	ASSERT_TRUE(message->isVisible());
	EXPECT_EQ(message->getText().find(L"Choose a road on the Road panel first"), 0);
	EXPECT_EQ(nextObjectId, SceneId::ObjectNone) << "nothing placed";
}
