// Settings files the editor can't read are kept aside and the designer is told;
// settings it can't write are refused with a message.
#include "EditorFixture.h"

#include "editor/ConfigFile.h"
#include "editor/Editor.h"
#include "gui/MessageWindow.h"
#include "gui/WelcomeScreen.h"

#include <filesystem>

using namespace irr;

namespace
{
// A hidden window says nothing, whatever text it still holds. find() gives -1 when the part is
// missing, so position 0, a match at the very start, counts as found.
bool says(const MessageWindow* message, const char* part)
{
	return message->isVisible() && core::stringc(message->getText()).find(part) >= 0;
}

//! config.xml with a data path in Latin-1, as an older program wrote it: no XML
//! reader takes the file.
class LatinConfig : public EditorFixture
{
protected:
	// The escape ends after f6 because r is no hex digit. The lone byte 0xF6 is not valid UTF-8,
	// which is what makes the file unreadable.
	std::string extraConfig() const override { return "  <data_dir path=\"/home/j\xf6rg/vandrel/\" />\n"; }
};

//! recent.xml cut short.
class CutRecentList : public EditorFixture
{
protected:
	void prepareData(const std::string&) override
	{
		// The text stops inside the second tag, after one complete entry, so the file is damaged
		// although its beginning looks right.
		dir.write("home/.vdl-te/recent.xml", "<files>\n  <file name=\"vandrel_valley\" />\n  <fi");
	}
};
} // namespace

TEST_F(LatinConfig, AConfigThatCanNotBeReadIsKeptAsideAndTheDesignerToldOnceStarted)
{
	const std::string config = dir / "home/.vdl-te/config.xml";
	const std::string aside = config + ".unreadable";
	ASSERT_TRUE(TempDir::exists(aside));
	EXPECT_NE(TempDir::read(aside).find("j\xf6rg"), std::string::npos) << "kept as it was";
	EXPECT_FALSE(TempDir::exists(config));
	ASSERT_FALSE(editor->isStarted()) << "no data folder: the editor asks for one";

	// The report about config.xml is looked for only after this call, as the editor has not
	// started before it knows a data folder.
	ASSERT_TRUE(editor->setDataDir(dataDir.c_str()));
	EXPECT_TRUE(says(editor->getMessageWindowPtr(), "config.xml couldn't be read"))
		<< core::stringc(editor->getMessageWindowPtr()->getText()).c_str();
	EXPECT_TRUE(says(editor->getMessageWindowPtr(), ".unreadable"));

	// The device is closed before run(), so run() comes back instead of looping. The new
	// config.xml is read only after the editor has been dropped.
	editor->getDevice()->closeDevice();
	editor->run();
	editor = nullptr;
	ConfigFile written;
	ASSERT_TRUE(written.read(config)) << "a new config.xml, well-formed";
	EXPECT_EQ(written.dataDir, dataDir);
	EXPECT_NE(TempDir::read(aside).find("j\xf6rg"), std::string::npos) << "the old one is still there";
}

TEST_F(CutRecentList, ARecentListThatCanNotBeReadIsKeptAsideAndTheDesignerTold)
{
	const std::string recent = dir / "home/.vdl-te/recent.xml";
	// The test does nothing first: the damaged list is met while the fixture starts the editor.
	EXPECT_TRUE(TempDir::exists(recent + ".unreadable"));
	EXPECT_FALSE(TempDir::exists(recent));
	EXPECT_TRUE(says(editor->getMessageWindowPtr(), "recent.xml couldn't be read"))
		<< core::stringc(editor->getMessageWindowPtr()->getText()).c_str();
}

TEST_F(LatinConfig, ADataFolderXmlCanNotHoldIsUsedButNotWrittenIntoTheSettings)
{
	// the folder the designer chooses in the data folder dialog is named in Latin-1 too
	const std::string latin = dir / "j\xf6rg/";
	// A full copy makes the new folder as usable as the first one, so its path is the only thing
	// that differs.
	std::filesystem::copy(dataDir, latin, std::filesystem::copy_options::recursive);
	ASSERT_TRUE(editor->setDataDir(latin.c_str()));
	EXPECT_TRUE(editor->isStarted());
	const MessageWindow* message = editor->getMessageWindowPtr();
	EXPECT_TRUE(says(message, "config.xml couldn't be read")) << core::stringc(message->getText()).c_str();
	// Both reports must stand in the window together; the second may not push out the first.
	EXPECT_TRUE(says(message, "The data folder's path can't be kept in config.xml"));

	editor->getDevice()->closeDevice();
	editor->run();
	editor = nullptr;
	ConfigFile written;
	ASSERT_TRUE(written.read(dir / "home/.vdl-te/config.xml")) << "config.xml stays well-formed";
	// The path reads back empty while the file itself still parses: it was left out, not written
	// broken.
	EXPECT_EQ(written.dataDir, "");
}

TEST_F(EditorFixture, ATrackWhoseNameXmlCanNotHoldIsSavedAndLeftOutOfTheRecentList)
{
	const std::string recent = dir / "home/.vdl-te/recent.xml";
	// In UTF-8 the byte 0xE9 opens a sequence of three bytes and nothing follows it here, so the
	// name can't stand in an XML file.
	ASSERT_TRUE(editor->newTrack(L"Latin", L"Me", "caf\xe9", 50.f, false));
	editor->saveTrack();
	EXPECT_TRUE(says(editor->getMessageWindowPtr(), "Track saved!"));
	EXPECT_TRUE(says(editor->getMessageWindowPtr(), "can't be kept in the recent list"));
	// The file system takes the name byte for byte; only the XML list has to refuse it.
	EXPECT_TRUE(TempDir::exists(dataDir + "editor/maps/caf\xe9"));
	EXPECT_TRUE(editor->readRecent().empty());
	EXPECT_FALSE(TempDir::exists(recent)) << "no list was written";
}
