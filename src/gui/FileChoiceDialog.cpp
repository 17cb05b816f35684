#include "gui/FileChoiceDialog.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace irr;

namespace
{
//! The dialog shows names through the C library's multibyte conversion: the same
//! conversion back gives the bytes of the name on disk.
std::string bytesOf(const wchar_t* text)
{
	if (!text)
		return "";
	// Without a target the call counts the bytes needed, terminator excluded. A result of -1 means
	// some character has no form in the current locale; the text is then narrowed character by
	// character.
	const std::size_t n = std::wcstombs(nullptr, text, 0);
	if (n == static_cast<std::size_t>(-1))
		return core::stringc(text).c_str();
	std::string out(n, '\0');
	std::wcstombs(&out[0], text, n);
	return out;
}

bool isFolder(const std::string& path)
{
	struct stat st;
	// stat() follows links, so a link to a folder counts as a folder. A path that does not exist
	// gives false, so chosen() still returns it.
	return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

//! The folder the dialog shows, ending with "/".
std::string shownFolder(gui::IGUIEnvironment* gui)
{
	std::string folder = gui->getFileSystem()->getWorkingDirectory().c_str();
	if (folder.empty() || folder.back() != '/')
		folder += '/';
	return folder;
}
} // namespace

namespace
{
gui::IGUIFileOpenDialog* openIn(gui::IGUIEnvironment* gui, const wchar_t* caption, s32 id, const io::path& startDir)
{
	if (startDir.empty())
		return gui->addFileOpenDialog(caption, true, nullptr, id, true);
	// the engine takes the start folder unqualified but only reads it
	io::path start = startDir;
	return gui->addFileOpenDialog(caption, true, nullptr, id, true, const_cast<io::path::char_type*>(start.c_str()));
}
} // namespace

FileChoiceDialog::FileChoiceDialog(gui::IGUIEnvironment* gui, const wchar_t* caption, s32 id, const io::path& startDir)
	: Gui(gui), Dialog(openIn(gui, caption, id, startDir))
{
	Dialog->grab();
	std::vector<gui::IGUIButton*> buttons;
	for (gui::IGUIElement* child : Dialog->getChildren())
	{
		if (child->getType() == gui::EGUIET_EDIT_BOX)
			NameBox = static_cast<gui::IGUIEditBox*>(child);
		else if (child->getType() == gui::EGUIET_LIST_BOX)
			List = static_cast<gui::IGUIListBox*>(child);
		else if (child->getType() == gui::EGUIET_BUTTON)
			buttons.push_back(static_cast<gui::IGUIButton*>(child));
	}
	// the window's close button, then "OK", then "Cancel"
	if (buttons.size() == 3)
		Ok = buttons[1];
	readyForTyping();
}

void FileChoiceDialog::readyForTyping()
{
	if (!NameBox)
		return;
	// the box holds the folder shown: with its closing slash, a name typed at once
	// goes into it
	const core::stringw text = NameBox->getText();
	if (!text.empty() && text[text.size() - 1] != L'/')
		NameBox->setText((text + L"/").c_str());
	Gui->setFocus(NameBox);
	SEvent end;
	end.EventType = EET_KEY_INPUT_EVENT;
	end.KeyInput.Key = KEY_END;
	end.KeyInput.Char = 0;
	end.KeyInput.PressedDown = true;
	end.KeyInput.Shift = false;
	end.KeyInput.Control = false;
	NameBox->OnEvent(end);
}

FileChoiceDialog::~FileChoiceDialog()
{
	Dialog->drop();
}

bool FileChoiceDialog::owns(const gui::IGUIElement* element) const
{
	for (const gui::IGUIElement* e = element; e; e = e->getParent())
		if (e == Dialog)
			return true;
	return false;
}

bool FileChoiceDialog::isOkButton(const gui::IGUIElement* element) const
{
	// Ok stays null when the dialog does not have three buttons; without the first test a null
	// element would then match it.
	return element && element == Ok;
}

bool FileChoiceDialog::hasKeyboard() const
{
	const gui::IGUIElement* focus = Gui->getFocus();
	return focus && (focus == NameBox || focus == List);
}

void FileChoiceDialog::focused(const gui::IGUIElement* element)
{
	// Other elements leave LastUsed alone, so moving the focus to the OK button does not forget
	// where the choice was made.
	if (element && element == NameBox)
		LastUsed = Used::NameBox;
	else if (element && element == List)
		LastUsed = Used::List;
}

std::string FileChoiceDialog::typedPath() const
{
	const std::string typed = NameBox ? bytesOf(NameBox->getText()) : "";
	if (typed.empty() || typed[0] == '/')
		return typed;
	return shownFolder(Gui) + typed;
}

std::string FileChoiceDialog::selectedPath() const
{
	if (!List || List->getSelected() < 0)
		return "";
	const std::string name = bytesOf(List->getListItem(static_cast<u32>(List->getSelected())));
	if (name.empty() || name == "." || name == "..")
		return "";
	return shownFolder(Gui) + name;
}

io::path FileChoiceDialog::chosen() const
{
	// the dialog fills the name box with its folder; any other text was typed
	const std::string folder = shownFolder(Gui);
	const std::string shown = NameBox ? bytesOf(NameBox->getText()) : "";
	// The folder counts as untouched with or without its final slash: for "/maps/", both "/maps/"
	// and "/maps" do, while "/maps/a.png" was typed.
	const bool typedThere = shown != folder && shown + "/" != folder;
	const bool useTyped = LastUsed == Used::NameBox || (LastUsed == Used::Nothing && typedThere);
	const std::string chosen = useTyped ? typedPath() : selectedPath();
	return chosen.empty() || isFolder(chosen) ? io::path() : io::path(chosen.c_str());
}

void FileChoiceDialog::close()
{
	Dialog->remove();
}
