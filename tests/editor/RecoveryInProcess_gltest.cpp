#include "EditorFixture.h"

#include "base/ObjectIds.h"
#include "commands/CmdHistory.h"
#include "commands/CreateCmd.h"
#include "editor/Editor.h"
#include "gui/MessageWindow.h"
#include "viewport/Viewport.h"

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
	getViewport()->getHistory().add(new CreateCmd(nodes));
}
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
	getViewport()->undo();
	EXPECT_TRUE(editor->hasUnsavedEdits()) << "undo leaves the saved state";
	getViewport()->redo();
	EXPECT_FALSE(editor->hasUnsavedEdits());
}

TEST_F(EditorFixture, QuittingThroughTheQuestionKeepsACopyOfUnsavedEdits)
{
	ASSERT_TRUE(editor->newTrack(L"Quit", L"Me", "quit.vdl", 50.f, false));
	placeCube(editor);
	editor->getMessageWindowPtr()->show(L"Do you really want to quit?\nAny unsaved progress will be lost!", true, true);
	editor->getMessageWindowPtr()->buttonClicked(true);
	editor->run();
	editor = nullptr; // the fixture's tear-down has nothing left to close
	EXPECT_TRUE(TempDir::exists(dataDir + "editor/maps/quit.vdl.recovery"));
}
