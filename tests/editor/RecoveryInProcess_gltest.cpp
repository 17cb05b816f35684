#include "EditorFixture.h"

#include "base/GuiIds.h"
#include "base/ObjectIds.h"
#include "commands/CmdHistory.h"
#include "commands/CreateObjectsCmd.h"
#include "editor/Editor.h"
#include "gui/MessageWindow.h"
#include "gui/TextureSelector.h"
#include "gui/WelcomeScreen.h"
#include "terrain/Sky.h"
#include "viewport/Viewport.h"

#include <chrono>
#include <filesystem>

using namespace irr;

namespace
{
//! One undoable edit on the open track: a cube placed as an object.
void placeCube(Editor* editor)
{
	scene::ISceneNode* node = editor->getSceneManager()->addCubeSceneNode(2.f, nullptr, takeObjectId());
	node->setName("cube.b3d");
	NodeList nodes;
	nodes.push_back(node);
	editor->getDocument().push(std::make_unique<CreateObjectsCmd>(nodes, false));
}

//! Where a recovery copy can't be written, as on a full disk: a folder has its name.
void blockCopy(const std::string& copy)
{
	std::filesystem::create_directories(copy + "/in-the-way");
}

//! The welcome screen's list, as shown.
std::vector<std::wstring> welcomeList(Editor* editor)
{
	std::vector<std::wstring> rows;
	for (gui::IGUIElement* child : editor->getWelcomeScreenPtr()->getWindow()->getChildren())
		if (child->getType() == gui::EGUIET_LIST_BOX)
		{
			gui::IGUIListBox* list = static_cast<gui::IGUIListBox*>(child);
			for (u32 i = 0; i < list->getItemCount(); ++i)
				rows.push_back(list->getListItem(i));
		}
	return rows;
}

//! Recovery copies waiting in the maps folder: one of the sample, which recent.xml
//! lists, and one of a track that was never saved.
class WaitingCopies : public EditorFixture
{
protected:
	void prepareData(const std::string& data) override
	{
		const std::string maps = data + "editor/maps/";
		std::filesystem::copy_file(maps + "vandrel_valley", maps + "vandrel_valley.recovery");
		std::filesystem::copy_file(maps + "vandrel_valley", maps + "never_saved.recovery");
		// a copy is only worth offering when it is newer than its track
		std::filesystem::last_write_time(maps + "vandrel_valley",
			std::filesystem::last_write_time(maps + "vandrel_valley") - std::chrono::hours(1));
		dir.write("home/.vdl-te/recent.xml", "<files>\n  <file name=\"vandrel_valley\" />\n</files>\n");
	}
};
} // namespace

TEST_F(EditorFixture, UnsavedEditsAreCopiedEveryTwoMinutesAndTheCopyGoesWithTheSave)
{
	ASSERT_TRUE(editor->newTrack(L"Safe", L"Me", "safe.vdl", 50.f, false));
	const std::string copy = dataDir + "editor/maps/safe.vdl.recovery";
	const u32 t0 = editor->getDevice()->getTimer()->getTime();
	editor->recoveryTick(t0);
	editor->recoveryTick(t0 + 10 * 60 * 1000);
	EXPECT_FALSE(TempDir::exists(copy)) << "nothing to keep without edits";

	placeCube(editor);
	EXPECT_TRUE(editor->hasUnsavedEdits());
	const u32 t1 = t0 + 10 * 60 * 1000;
	editor->recoveryTick(t1 + Editor::RecoveryIntervalMs - 1);
	EXPECT_FALSE(TempDir::exists(copy));
	editor->recoveryTick(t1 + Editor::RecoveryIntervalMs);
	ASSERT_TRUE(TempDir::exists(copy));
	EXPECT_FALSE(TempDir::exists(dataDir + "editor/maps/safe.vdl")) << "the track itself is not saved";

	editor->saveTrack();
	EXPECT_FALSE(TempDir::exists(copy)) << "a successful save removes the copy";
	EXPECT_FALSE(editor->hasUnsavedEdits());
	editor->getViewport()->undo();
	EXPECT_TRUE(editor->hasUnsavedEdits()) << "undo leaves the saved state";
	editor->getViewport()->redo();
	EXPECT_FALSE(editor->hasUnsavedEdits());
}

TEST_F(EditorFixture, QuittingThroughTheQuestionKeepsACopyOfUnsavedEdits)
{
	ASSERT_TRUE(editor->newTrack(L"Quit", L"Me", "quit.vdl", 50.f, false));
	placeCube(editor);
	editor->askToQuit();
	editor->getMessageWindowPtr()->buttonClicked(true);
	editor->run();
	editor = nullptr; // the fixture's tear-down has nothing left to close
	EXPECT_TRUE(TempDir::exists(dataDir + "editor/maps/quit.vdl.recovery"));
}

TEST_F(WaitingCopies, TheWelcomeScreenMarksARecoveredTrackAndListsOneNeverSaved)
{
	const std::wstring mark = WelcomeScreen::recoveredMark();
	const std::vector<std::wstring> rows = welcomeList(editor);
	ASSERT_EQ(rows.size(), 2u);
	EXPECT_EQ(rows[0], L"vandrel_valley" + mark);
	EXPECT_EQ(rows[1], L"never_saved" + mark);
}

TEST_F(EditorFixture, ASkyFaceChangedAfterASaveIsKeptWhenTheDesignerQuitsWithEscape)
{
	ASSERT_TRUE(editor->newTrack(L"Sky", L"Me", "sky.vdl", 50.f, false));
	editor->saveTrack();
	editor->getMessageWindowPtr()->buttonClicked(true);
	ASSERT_FALSE(editor->hasUnsavedEdits());

	// the up face, chosen in the selector as the terrain panel asks for it
	Sky* sky = editor->getViewport()->getSky();
	TextureSelector* selector = editor->getTextureSelectorPtr();
	sky->setSlot(1);
	selector->addSubscriber(sky);
	const core::stringc before = sky->getTextureName(1);
	selector->buttonClicked(GuiId::TexturesFirstThumb);
	const std::string chosen = sky->getTextureName(1).c_str();
	ASSERT_NE(chosen, before.c_str());
	EXPECT_TRUE(editor->hasUnsavedEdits());

	// the first Escape lets go of the drive line a new track starts with
	key(KEY_ESCAPE);
	key(KEY_ESCAPE);
	ASSERT_TRUE(editor->getMessageWindowPtr()->isVisible()) << "the quit question";
	editor->getMessageWindowPtr()->buttonClicked(true);
	editor->run();
	editor = nullptr;
	const std::string copy = TempDir::read(dataDir + "editor/maps/sky.vdl.recovery");
	EXPECT_NE(copy.find(chosen), std::string::npos) << chosen;
}

TEST_F(EditorFixture, AQuitThatCanNotKeepTheUnsavedEditsSaysSoAndWaitsForTheDesigner)
{
	ASSERT_TRUE(editor->newTrack(L"Full", L"Me", "full.vdl", 50.f, false));
	const std::string copy = dataDir + "editor/maps/full.vdl.recovery";
	blockCopy(copy);
	placeCube(editor);
	MessageWindow* message = editor->getMessageWindowPtr();

	// "Cancel" on the warning: the editor goes on with the work still open
	editor->askToQuit();
	message->buttonClicked(true);
	ASSERT_TRUE(message->isVisible()) << "the warning";
	EXPECT_NE(core::stringc(message->getText()).find("couldn't be written"), -1) << core::stringc(message->getText()).c_str();
	message->buttonClicked(false);
	frames();
	EXPECT_TRUE(editor->getDevice()->run()) << "the editor is still there";
	EXPECT_TRUE(editor->hasUnsavedEdits());

	// with room again, the next quit keeps the copy
	std::filesystem::remove_all(copy);
	editor->askToQuit();
	message->buttonClicked(true);
	EXPECT_FALSE(message->isVisible());
	editor->run();
	editor = nullptr;
	EXPECT_TRUE(std::filesystem::is_regular_file(copy));
}

TEST_F(EditorFixture, AQuitThatGoesOnWithoutTheCopyEndsWhenTheDesignerSaysSo)
{
	ASSERT_TRUE(editor->newTrack(L"Full", L"Me", "full.vdl", 50.f, false));
	blockCopy(dataDir + "editor/maps/full.vdl.recovery");
	placeCube(editor);
	editor->askToQuit();
	editor->getMessageWindowPtr()->buttonClicked(true);
	ASSERT_TRUE(editor->getMessageWindowPtr()->isVisible()) << "the warning";
	editor->getMessageWindowPtr()->buttonClicked(true);
	EXPECT_FALSE(editor->getDevice()->run()) << "\"Ok\" on the warning ends the editor";
	editor->run();
	editor = nullptr;
}
