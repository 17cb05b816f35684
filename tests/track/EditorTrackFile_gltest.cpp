// The editor's own opening, saving and exporting: the real Editor on a copy of the
// demo data, whose maps folder holds the sample track.
#include "EditorFixture.h"

#include "base/GuiIds.h"
#include "editor/Editor.h"
#include "gui/MessageWindow.h"
#include "terrain/Sky.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

#include <filesystem>

using namespace irr;

namespace
{
// Reads and closes the editor's message window directly, so a test can tell what the user was told
// after each action.
class EditorTrackFile : public EditorFixture
{
protected:
	std::string message() const
	{
		MessageWindow* window = editor->getMessageWindowPtr();
		// The text is copied into the returned string before the temporary stringc goes at the end
		// of the statement. A hidden window gives a marker, so text left from an earlier message
		// isn't taken for a new one.
		return window->isVisible() ? core::stringc(window->getText()).c_str() : "(no message)";
	}
	void closeMessage()
	{
		editor->getMessageWindowPtr()->buttonClicked(true);
	}
};
} // namespace

TEST_F(EditorTrackFile, TheSampleOpensSavesWithCtrlSAndExportsWithCtrlShiftS)
{
	ASSERT_TRUE(editor->openTrack((dataDir + "editor/maps/vandrel_valley").c_str()));
	Track* track = editor->getDocument().getTrack();
	ASSERT_NE(track, nullptr);
	EXPECT_EQ(track->fileName, "vandrel_valley");
	ASSERT_NE(editor->getViewport()->getSky(), nullptr) << "the file brings its sky";
	EXPECT_EQ(editor->getViewport()->getSky()->getTextureName(1), "summersky_t.jpg");
	EXPECT_EQ(editor->getViewport()->getState(), ViewportState::Select);
	EXPECT_FALSE(editor->getViewport()->isRoadEditing());
	frames();

	const std::string saved = TempDir::read(dataDir + "editor/maps/vandrel_valley");
	std::filesystem::remove(dataDir + "editor/maps/vandrel_valley");
	keyEvent(KEY_LCONTROL, true);
	key(KEY_KEY_S);
	keyEvent(KEY_LCONTROL, false);
	EXPECT_EQ(message(), "Track saved!\n");
	EXPECT_TRUE(TempDir::read(dataDir + "editor/maps/vandrel_valley") == saved) << "saved as it was loaded";
	const core::list<core::stringc> recent = editor->readRecent();
	ASSERT_FALSE(recent.empty());
	EXPECT_EQ(*recent.begin(), "vandrel_valley");
	closeMessage();

	std::filesystem::remove_all(dataDir + "tracks/vandrel_valley");
	keyEvent(KEY_LCONTROL, true);
	keyEvent(KEY_LSHIFT, true);
	key(KEY_KEY_S);
	keyEvent(KEY_LSHIFT, false);
	keyEvent(KEY_LCONTROL, false);
	EXPECT_EQ(message(), "Track exported!");
	EXPECT_TRUE(TempDir::exists(dataDir + "tracks/vandrel_valley/scene.xml"));
	EXPECT_TRUE(TempDir::exists(dataDir + "tracks/vandrel_valley/quads.xml"));
	closeMessage();
	frames();
}

TEST_F(EditorTrackFile, CheckTrackSaysTheSampleRacesAndWhatANewTrackLacks)
{
	ASSERT_TRUE(editor->openTrack((dataDir + "editor/maps/vandrel_valley").c_str()));
	frames();
	// One capture spans both checks, because the last expectation looks for the two messages on
	// consecutive lines. GetCapturedStdout() ends it.
	testing::internal::CaptureStdout();
	report(GuiId::CheckTrack);
	EXPECT_EQ(message(), "The game can race this track.");
	closeMessage();

	ASSERT_TRUE(editor->newTrack(L"Bare", L"Me", "bare", 50.f, false));
	frames();
	report(GuiId::CheckTrack);
	const std::string said = testing::internal::GetCapturedStdout();
	// rfind() with position 0 tests whether the message starts with this text, leaving the rest of
	// the sentence open.
	EXPECT_EQ(message().rfind("The track check found 2 problems:\n1. The drive line has fewer than two points", 0), 0u)
		<< message();
	EXPECT_NE(message().find("\n2. The track has no checklines"), std::string::npos) << message();
	// what the window says, each message one line on standard output
	EXPECT_NE(said.find("The game can race this track.\nThe track check found 2 problems: | 1. The drive line"),
		std::string::npos) << said;
	closeMessage();
	frames();
}

TEST_F(EditorTrackFile, ADamagedFileIsRefusedWithItsReason)
{
	ASSERT_TRUE(editor->newTrack(L"Before", L"Me", "before", 50.f, false));
	dir.write("data/editor/maps/damaged", "not a track at all");
	EXPECT_FALSE(editor->openTrack((dataDir + "editor/maps/damaged").c_str()));
	EXPECT_EQ(message(), "File can not be opened: signature failed.");
	EXPECT_EQ(editor->getDocument().getTrack(), nullptr) << "the open track was closed first";
	frames();
}

TEST_F(EditorTrackFile, ANewTrackNeedsAPlainFileName)
{
	EXPECT_FALSE(editor->newTrack(L"Out", L"Me", "../out", 50.f, false));
	EXPECT_EQ(message().rfind("The file name must be a plain name", 0), 0u) << message();
	EXPECT_EQ(editor->getDocument().getTrack(), nullptr);
}
