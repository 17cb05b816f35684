#include "EditorFixture.h"

#include "base/GuiIds.h"
#include "TempDir.h"
#include "editor/Editor.h"
#include "gui/MessageWindow.h"
#include "viewport/Viewport.h"

using namespace irr;

namespace
{
//! The editor with the game's executable already chosen in config.xml.
class GameLaunch : public EditorFixture
{
protected:
	std::string extraConfig() const override { return "  <exe path=\"" + program() + "\" />\n"; }
	virtual std::string program() const = 0;

	void clickTryYourTrack()
	{
		SEvent event;
		event.EventType = EET_GUI_EVENT;
		event.GUIEvent.Caller = editor->getGui()->getRootGUIElement()->getElementFromId(GuiId::TryTrack, true);
		event.GUIEvent.Element = nullptr;
		event.GUIEvent.EventType = gui::EGET_BUTTON_CLICKED;
		ASSERT_NE(event.GUIEvent.Caller, nullptr);
		editor->OnEvent(event);
	}
	std::string shownMessage() const
	{
		MessageWindow* m = editor->getMessageWindowPtr();
		return m->isVisible() ? core::stringc(m->getText()).c_str() : "";
	}
	bool executableDialogOpen() const
	{
		// the objects panel's last thumbnail of a 720-pixel window shares the dialog's ID
		return findFileDialog(editor->getGui()->getRootGUIElement());
	}
	static bool findFileDialog(const gui::IGUIElement* parent)
	{
		for (const gui::IGUIElement* e : parent->getChildren())
			if ((e->getID() == GuiId::GameExeDialog && e->getType() == gui::EGUIET_FILE_OPEN_DIALOG)
				|| findFileDialog(e))
				return true;
		return false;
	}
};

class MissingGame : public GameLaunch
{
	std::string program() const override { return "/nonexistent/vandrel"; }
};

class FailingGame : public GameLaunch
{
	std::string program() const override { return "/bin/false"; }
};

class GoodGame : public GameLaunch
{
	std::string program() const override { return VTE_ARGS_RECORDER; }
};
} // namespace

TEST_F(MissingGame, AGameThatCannotStartIsReportedAndAskedForAgain)
{
	ASSERT_TRUE(editor->newTrack(L"Try", L"Me", "try.vdl", 50.f, false));
	clickTryYourTrack();
	EXPECT_NE(shownMessage().find("The game couldn't be started:\nNo such file or directory"), std::string::npos)
		<< shownMessage();
	EXPECT_NE(shownMessage().find("Choose its executable at the next click."), std::string::npos);
	EXPECT_FALSE(executableDialogOpen());
	editor->getMessageWindowPtr()->buttonClicked(true);

	clickTryYourTrack();
	EXPECT_TRUE(executableDialogOpen());
	EXPECT_TRUE(getViewport()->isDialogOpen());
}

TEST_F(FailingGame, AGameEndingAtOnceWithAnErrorIsReportedAndAskedForAgain)
{
	ASSERT_TRUE(editor->newTrack(L"Try", L"Me", "try.vdl", 50.f, false));
	clickTryYourTrack();
	EXPECT_EQ(shownMessage(), "The game ended with an error (status 1).\nChoose its executable at the next click.\n");
	EXPECT_EQ(editor->getGameExe(), "");
	editor->getMessageWindowPtr()->buttonClicked(true);
	clickTryYourTrack();
	EXPECT_TRUE(executableDialogOpen());
}

TEST_F(GoodGame, AGameThatRunsAndEndsWellSaysNothingAndKeepsItsExecutable)
{
	const std::string record = dir / "args.txt";
	setenv("VTE_ARGS_FILE", record.c_str(), 1);
	ASSERT_TRUE(editor->newTrack(L"Try", L"Me", "try.vdl", 50.f, false));
	clickTryYourTrack();
	EXPECT_EQ(shownMessage(), "");
	EXPECT_EQ(std::string(editor->getGameExe().c_str()), VTE_ARGS_RECORDER);
	EXPECT_NE(TempDir::read(record).find("--track=try.vdl"), std::string::npos);
	clickTryYourTrack();
	EXPECT_FALSE(executableDialogOpen());
}
