// The objects panel's routes in the real editor: thumbnails, paging, search and category.
#include "EditorFixture.h"

#include "base/GuiIds.h"
#include "editor/Editor.h"
#include "gui/ObjectsPanel.h"
#include "gui/ToolBox.h"
#include "viewport/Viewport.h"

#include <string>

using namespace irr;

namespace
{
//! The demo's library with 40 more objects in a category of their own, one whose
//! model is missing, and two files the library refuses.
class ObjectRoutes : public EditorFixture
{
protected:
	// The stderr capture opened at the end of this method is closed in SetUp. The two must stay
	// paired, because gtest allows one stderr capture at a time.
	void prepareData(const std::string&) override
	{
		// Counting from 100 keeps the file numbers at three digits, so many100 to many139 sort by
		// name in the same order as by number.
		for (int i = 0; i < 40; ++i)
			dir.write("data/editor/xml/many" + std::to_string(100 + i) + ".xml",
				"<object name=\"Many " + std::to_string(i) + "\" category=\"Many\"><model path=\"bush.b3d\"/></object>");
		// This file is well formed, so its object still gets a thumbnail. The missing model comes
		// to light when that thumbnail is clicked.
		dir.write("data/editor/xml/ghost.xml",
			"<library name=\"Ghost\" category=\"Ghosts\"><model path=\"ghost/ghost.b3d\"/></library>");
		dir.write("data/editor/xml/outside.xml",
			"<object name=\"Out\" category=\"Ghosts\"><model path=\"../../maps/x.b3d\"/></object>");
		// The tag is cut off before its end, so this can't be parsed as XML at all.
		dir.write("data/editor/xml/broken.xml", "<object name=\"Broken\" category=\"Ghosts\"");
		testing::internal::CaptureStderr();
	}

	void SetUp() override
	{
		EditorFixture::SetUp();
		// Has to follow the base SetUp, so that what the editor printed while starting is in the
		// string.
		startErrors = testing::internal::GetCapturedStderr();
		ASSERT_NE(editor->getToolBoxPtr(), nullptr);
		panel = editor->getToolBoxPtr()->getObjectsPanel();
		ASSERT_NE(panel, nullptr);
		ASSERT_TRUE(editor->newTrack(L"Objects", L"Me", "objects", 50.f, false));
		frames();
	}

	// Hands the event straight to the editor, so its handler has run when this returns. The event
	// carries no new value: a caller sets the text or the selection first.
	void gui(gui::IGUIElement* caller, gui::EGUI_EVENT_TYPE type)
	{
		SEvent e;
		e.EventType = EET_GUI_EVENT;
		e.GUIEvent.EventType = type;
		e.GUIEvent.Caller = caller;
		e.GUIEvent.Element = nullptr;
		editor->OnEvent(e);
	}
	void click(gui::IGUIElement* button) { gui(button, gui::EGET_BUTTON_CLICKED); }
	// Selecting from code sends no event, so the change is announced by hand. An unknown name
	// leaves the old selection, and the event still goes out.
	void showCategory(const wchar_t* name)
	{
		gui::IGUIComboBox* box = panel->getCategoryBox();
		for (u32 i = 0; i < box->getItemCount(); ++i)
			if (core::stringw(box->getItem(i)) == name)
				box->setSelected(static_cast<s32>(i));
		gui(box, gui::EGET_COMBO_BOX_CHANGED);
	}
	// Counts up to the current page size, so the result stays right after a resize changes it.
	s32 shown() const
	{
		s32 n = 0;
		for (s32 i = 0; i < panel->getPageSize(); ++i)
			n += panel->getThumbnail(i)->isVisible() ? 1 : 0;
		return n;
	}

	ObjectsPanel* panel = nullptr;
	std::string startErrors;
};
} // namespace

TEST_F(ObjectRoutes, RefusedFilesAreNamedAtStartAndTheRestAreOffered)
{
	EXPECT_NE(startErrors.find("xml/outside.xml skipped"), std::string::npos) << startErrors;
	EXPECT_NE(startErrors.find("xml/broken.xml skipped"), std::string::npos) << startErrors;
	EXPECT_EQ(startErrors.find("ghost.xml"), std::string::npos) << startErrors;
	EXPECT_EQ(panel->getPageSize(), 32);
	EXPECT_EQ(panel->getNextButton()->getID(), 335);
	showCategory(L"Ghosts");
	// Three files name this category, but two were refused, which leaves the ghost.
	EXPECT_EQ(shown(), 1);
}

TEST_F(ObjectRoutes, AThumbnailStartsPlacingItsModelAndAMissingModelIsReported)
{
	showCategory(L"Buildings");
	click(panel->getThumbnail(0));
	EXPECT_EQ(editor->getViewport()->getState(), ViewportState::PlaceObject);
	ASSERT_NE(editor->getViewport()->getPlacing(), nullptr);
	EXPECT_STREQ(editor->getViewport()->getPlacing()->getName(), "library/barn/barn.b3d");
	click(panel->getThumbnail(2));
	ASSERT_NE(editor->getViewport()->getPlacing(), nullptr);
	EXPECT_STREQ(editor->getViewport()->getPlacing()->getName(), "obj/tent.b3d") << "the next thumbnail replaces the preview";

	showCategory(L"Ghosts");
	testing::internal::CaptureStderr();
	click(panel->getThumbnail(0));
	const std::string err = testing::internal::GetCapturedStderr();
	EXPECT_NE(err.find("Couldn't open object :("), std::string::npos) << err;
	// This message would mean that no route took the click. Its absence shows that the button was
	// routed and that the failure lies in opening the model.
	EXPECT_EQ(err.find("Button click isn't handled!"), std::string::npos) << err;
	// The tent was being placed before, so the failed click must leave neither that preview nor
	// the placing state behind.
	EXPECT_EQ(editor->getViewport()->getState(), ViewportState::Select);
	EXPECT_EQ(editor->getViewport()->getPlacing(), nullptr);
}

TEST_F(ObjectRoutes, PagingSearchAndCategoryReachThePanel)
{
	showCategory(L"Many");
	EXPECT_EQ(shown(), 32);
	testing::internal::CaptureStderr();
	click(panel->getNextButton());
	EXPECT_EQ(panel->getPage(), 1);
	// 40 objects less the 32 of the first page.
	EXPECT_EQ(shown(), 8);
	// Page 1 is the last one, so another click has to leave it there.
	click(panel->getNextButton());
	EXPECT_EQ(panel->getPage(), 1);
	click(panel->getPreviousButton());
	EXPECT_EQ(panel->getPage(), 0);
	// Moves off the first page again, so that the search below has a page to reset.
	click(panel->getNextButton());
	const std::string err = testing::internal::GetCapturedStderr();
	EXPECT_EQ(err.find("Button click isn't handled!"), std::string::npos) << err;

	panel->getSearchBox()->setText(L"Many 3");
	gui(panel->getSearchBox(), gui::EGET_EDITBOX_CHANGED);
	EXPECT_EQ(panel->getPage(), 0) << "a new search text starts on the first page";
	EXPECT_EQ(shown(), 11); // 3 and 30 to 39
	click(panel->getNextButton());
	showCategory(L"All");
	EXPECT_EQ(panel->getPage(), 0);
	// The search text outlives the change of category, and no object outside "Many" matches it.
	EXPECT_EQ(shown(), 11);
	panel->getSearchBox()->setText(L"");
	gui(panel->getSearchBox(), gui::EGET_EDITBOX_CHANGED);
	EXPECT_EQ(shown(), 32);
}

TEST_F(ObjectRoutes, AResizedWindowRenumbersThePagingButtonsTheRoutesFollow)
{
	showCategory(L"Many");
	editor->getToolBoxPtr()->reallocate(1280, 500);
	EXPECT_EQ(panel->getPageSize(), 20);
	// The page lost 12 thumbnails, from 32 to 20, and the button's ID fell by the same 12, from
	// 335 to 323. A route with a fixed ID would miss it.
	EXPECT_EQ(panel->getNextButton()->getID(), 323);
	click(panel->getNextButton());
	EXPECT_EQ(panel->getPage(), 1);
	EXPECT_EQ(shown(), 20);
	// The last thumbnail of the smaller page. All 40 objects share one model, so the expected name
	// doesn't depend on their order.
	click(panel->getThumbnail(19));
	ASSERT_NE(editor->getViewport()->getPlacing(), nullptr);
	EXPECT_STREQ(editor->getViewport()->getPlacing()->getName(), "obj/bush.b3d");
}
