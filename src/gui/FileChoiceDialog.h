#ifndef VTE_GUI_FILECHOICEDIALOG_H
#define VTE_GUI_FILECHOICEDIALOG_H

#include <irrlicht.h>

#include <string>

//! The engine's file-open dialog, and the file it shows as chosen: the game's
//! executable, a picture to import. The engine's dialog can't be trusted with that:
//! typing a name in its list selects the entry, but the dialog keeps the one
//! selected before ("false" ran `fallocate`), and a path typed into its name box is
//! dropped on "Ok" and taken for a folder on Enter. So the file is read from what the
//! designer sees: the path in the name box when the name box was the last of the two
//! the designer used (or its text is no longer the folder the dialog put there),
//! otherwise the file selected in the list. A relative path starts in the folder the
//! dialog shows.
class FileChoiceDialog
{
public:
	//! Opens the dialog, modal, with its caption and ID, in `startDir` (the working
	//! folder when empty), its name box ready for typing.
	FileChoiceDialog(irr::gui::IGUIEnvironment* gui, const wchar_t* caption, irr::s32 id,
		const irr::io::path& startDir = irr::io::path());
	~FileChoiceDialog();
	FileChoiceDialog(const FileChoiceDialog&) = delete;
	FileChoiceDialog& operator=(const FileChoiceDialog&) = delete;

	//! The dialog or one of its parts (name box, list, buttons).
	bool owns(const irr::gui::IGUIElement* element) const;
	bool isOkButton(const irr::gui::IGUIElement* element) const;
	//! Whether the keyboard is in the name box or the list.
	bool hasKeyboard() const;
	//! Remembers which of the name box and the list the designer used last.
	void focused(const irr::gui::IGUIElement* element);

	//! The file the dialog shows as chosen, as an absolute path or as typed when it
	//! was typed absolute; empty when nothing is chosen or a folder is.
	irr::io::path chosen() const;
	//! Takes the dialog off the screen (it goes on existing until the event that
	//! closed it is handled).
	void close();

	//! The name box and the list of the engine's file dialog.
	irr::gui::IGUIEditBox* nameBox() const { return NameBox; }
	irr::gui::IGUIListBox* list() const { return List; }
	irr::gui::IGUIFileOpenDialog* dialog() const { return Dialog; }

private:
	enum class Used
	{
		Nothing,
		NameBox,
		List
	};

	//! The keyboard in the name box, the caret after the folder it shows.
	void readyForTyping();
	std::string typedPath() const;
	std::string selectedPath() const;

	irr::gui::IGUIEnvironment* Gui;
	irr::gui::IGUIFileOpenDialog* Dialog;
	irr::gui::IGUIEditBox* NameBox = nullptr;
	irr::gui::IGUIListBox* List = nullptr;
	irr::gui::IGUIButton* Ok = nullptr;
	Used LastUsed = Used::Nothing;
};

#endif
