// The data folder's warnings at start-up: on the error stream, in a list file, and
// one summary on screen.
#include "EditorFixture.h"

#include "TempDir.h"
#include "editor/Editor.h"
#include "gui/MessageWindow.h"
#include "track/Track.h"

#include <filesystem>

using namespace irr;

namespace
{
std::string shown(Editor* editor)
{
	MessageWindow* m = editor->getMessageWindowPtr();
	return m && m->isVisible() ? core::stringc(m->getText()).c_str() : "";
}

//! The demo data with two textures the selector skips, an object file that isn't
//! well-formed, an object whose model isn't there and a link loop.
class FlawedData : public EditorFixture
{
protected:
	void prepareData(const std::string& data) override
	{
		dir.write("data/textures/empty.png", "");
		dir.write("data/textures/caf\xc3\xa9.jpg", "x");
		dir.write("data/editor/xml/broken.xml", "<object name=\"Broken\"");
		dir.write("data/editor/xml/lost.xml", "<object name=\"Lost\" category=\"Rocks\"><model path=\"lost.b3d\"/></object>");
		std::filesystem::create_symlink("..", data + "textures/loop");
		testing::internal::CaptureStderr();
	}
	void SetUp() override
	{
		EditorFixture::SetUp();
		errors = testing::internal::GetCapturedStderr();
	}
	std::string errors;
};

//! The demo data as it is, with the list an earlier start left.
class SoundData : public EditorFixture
{
protected:
	void prepareData(const std::string&) override { dir.write("home/.vdl-te/data-warnings.txt", "old news\n"); }
};
} // namespace

TEST_F(FlawedData, EachWarningGoesToTheErrorStreamAndTheListAndTheScreenShowsOneSummary)
{
	const std::string list = dir / "home/.vdl-te/data-warnings.txt";
	const std::vector<std::string> lines = {
		"Warning: folder " + dataDir + "textures/loop skipped: it leads back into itself (a link loop) :(",
		"Warning: texture caf??.jpg skipped: its name has characters beyond ASCII :(",
		"Warning: texture empty.png skipped: it is empty :(",
		"Warning: object file " + dataDir + "editor/xml/broken.xml skipped: ",
		"Warning: object Lost: its model obj/lost.b3d is missing :(",
	};
	const std::string written = TempDir::read(list);
	for (const std::string& line : lines)
	{
		EXPECT_NE(errors.find(line), std::string::npos) << line << "\n" << errors;
		EXPECT_NE(written.find(line), std::string::npos) << line << "\n" << written;
	}
	EXPECT_EQ(shown(editor), "The data folder gave 5 warnings:\n2 textures skipped\n1 object file skipped\n"
							 "1 object without its model\n1 folder not read\nThe full list is in\n"
							 "~/.vdl-te/data-warnings.txt\nand on the error stream.\n")
		<< "shown from the home folder, " << dir / "home";
	editor->getMessageWindowPtr()->buttonClicked(true);
	EXPECT_EQ(shown(editor), "") << "one message, gone with its Ok";
}

TEST_F(SoundData, NoWarningsShowNothingAndTheOldListGoes)
{
	EXPECT_EQ(shown(editor), "");
	EXPECT_FALSE(TempDir::exists(dir / "home/.vdl-te/data-warnings.txt"));
}

TEST_F(SoundData, ATrackFileWithANameTheEditorCantUseIsSummedUpOnScreenAfterOpening)
{
	// a file of an editor that wrote paths: saved here with one, then opened
	ASSERT_TRUE(editor->newTrack(L"Odd", L"Me", "odd", 50.f, false));
	editor->getDocument().getTrack()->setMusic("../../etc/x");
	ASSERT_TRUE(editor->getDocument().save(editor->getMapsDir()).ok);
	const std::string line = "Warning: the music '../../etc/x' of the track file climbs out of the data folders "
							 "with \"..\": the editor uses 'x' instead.";
	testing::internal::CaptureStderr();
	ASSERT_TRUE(editor->openTrack(editor->getMapsDir() + "/odd"));
	const std::string errors = testing::internal::GetCapturedStderr();
	EXPECT_EQ(shown(editor), "The track file names 1 file the editor can't use as written:\n" + line
		+ "\nNothing changes in the file until you save it.\nThe full list is in\n~/.vdl-te/data-warnings.txt\n"
		  "and on the error stream.\n");
	EXPECT_NE(errors.find(line + "\n"), std::string::npos) << errors;
	const std::string list = dir / "home/.vdl-te/data-warnings.txt";
	EXPECT_EQ(TempDir::read(list), line + "\n");
	EXPECT_STREQ(editor->getDocument().getTrack()->getMusic().c_str(), "x");

	// a track without such names takes them off the list, and says nothing
	editor->getMessageWindowPtr()->buttonClicked(true);
	ASSERT_TRUE(editor->openTrack((dataDir + "editor/maps/vandrel_valley").c_str()));
	EXPECT_EQ(shown(editor), "");
	EXPECT_EQ(TempDir::read(list), "");
}
