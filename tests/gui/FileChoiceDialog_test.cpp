/*
 * Types key presses into a file choice dialog on a null device and compares the path from chosen()
 * with the expected one. type() posts each character to the GUI environment, which passes it to
 * the focused element, so the tests work only if the dialog takes the focus when it is built.
 */
#include "gui/FileChoiceDialog.h"

#include "base/FileNameLocale.h"

#include "NullDeviceTest.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace irr;

namespace
{
class FileChoiceDialogTest : public NullDeviceTest
{
protected:
	FileChoiceDialogTest() : NullDeviceTest(core::dimension2du(1280, 720)) {}
	// The locale belongs to the whole process, so one set by a test would otherwise still apply to
	// the tests run after it.
	~FileChoiceDialogTest() override { std::setlocale(LC_CTYPE, "C"); }

	//! Characters typed at the keyboard, into whatever has the focus.
	void type(const wchar_t* text)
	{
		for (const wchar_t* c = text; *c; ++c)
		{
			SEvent e;
			e.EventType = EET_KEY_INPUT_EVENT;
			e.KeyInput.Key = KEY_KEY_A;
			e.KeyInput.Char = *c;
			e.KeyInput.PressedDown = true;
			// With Control held, the edit box would take this key as "select all" instead of
			// typing Char.
			e.KeyInput.Shift = e.KeyInput.Control = false;
			gui()->postEventFromUser(e);
		}
	}

	TempDir dir;
};
} // namespace

TEST_F(FileChoiceDialogTest, OpensWithTheCaretAfterTheFolderSoANameTypedAtOnceGoesThere)
{
	dir.write("heights.png", "x");
	FileChoiceDialog dialog(gui(), L"Import heights", 1, dir.path().c_str());
	ASSERT_NE(dialog.nameBox(), nullptr);
	EXPECT_EQ(gui()->getFocus(), dialog.nameBox()) << "the keyboard is in the name box";
	EXPECT_TRUE(dialog.hasKeyboard());
	type(L"heights.png");
	EXPECT_EQ(std::string(dialog.chosen().c_str()), dir / "heights.png");
}

TEST_F(FileChoiceDialogTest, LettersBeyondAsciiTypedIntoTheNameAreTheNameOnDisk)
{
	ASSERT_TRUE(FileNameLocale::install()) << "a UTF-8 character type is there on every machine";
	// a folder with such a letter, and the names typed: é, ü, ß
	const std::string folder = dir.mkdir("pist\xc3\xa9s");
	FileChoiceDialog dialog(gui(), L"Import heights", 1, folder.c_str());
	type(L"\u00fcber-stra\u00dfe.png");
	// The literal is split because a hex escape swallows every hex digit after it: the b and e of
	// "ber" would join \xbc.
	EXPECT_EQ(std::string(dialog.chosen().c_str()), folder + "/\xc3\xbc" "ber-stra\xc3\x9f" "e.png");
	// the folder shows with its letter, not as bytes
	EXPECT_NE(std::wstring(dialog.nameBox()->getText()).find(L"pist\u00e9s"), std::wstring::npos)
		<< core::stringc(dialog.nameBox()->getText()).c_str();
}
