#ifndef VTE_GUI_TYPEDPATHDIALOG_H
#define VTE_GUI_TYPEDPATHDIALOG_H

#include <irrlicht.h>

//! The engine's file-open dialog, with what it lacks: a file named in its path box
//! (absolute, or relative to the folder the dialog shows) counts as chosen, with
//! Enter or with "OK", as a pick in its list does. The engine's dialog takes only
//! its list's pick and uses the box to change folders.
class TypedPathDialog
{
public:
	//! Opens the engine's dialog in `startDir`; the caller routes its events.
	static irr::gui::IGUIFileOpenDialog* open(irr::gui::IGUIEnvironment* env, const wchar_t* title, irr::s32 id,
		const irr::io::path& startDir);

	//! The dialog's path box, or null when `dialog` has none.
	static irr::gui::IGUIEditBox* pathBox(const irr::gui::IGUIElement* dialog);
	//! Whether `element` is the "OK" button of `dialog`.
	static bool isOkButton(irr::gui::IGUIEnvironment* env, const irr::gui::IGUIElement* element,
		const irr::gui::IGUIElement* dialog);
	//! What the path box names when it is no folder: the file the designer typed,
	//! made absolute; empty when the box is empty or names a folder.
	static irr::io::path typedFile(const irr::gui::IGUIElement* dialog, irr::io::IFileSystem* files);
};

#endif
