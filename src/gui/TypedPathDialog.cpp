#include "gui/TypedPathDialog.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace irr;

namespace
{
//! The box's wide text as the file system's multibyte path, the way the dialog
//! turned the folder's name into wide text.
std::string narrow(const wchar_t* text)
{
	const std::size_t size = std::wcstombs(nullptr, text, 0);
	if (size == static_cast<std::size_t>(-1))
		return "";
	std::vector<char> out(size + 1, '\0');
	std::wcstombs(out.data(), text, size + 1);
	return std::string(out.data(), size);
}

bool isFolder(const std::string& path)
{
	struct stat status;
	return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}
} // namespace

gui::IGUIFileOpenDialog* TypedPathDialog::open(gui::IGUIEnvironment* env, const wchar_t* title, s32 id,
	const io::path& startDir)
{
	// the engine takes the start folder unqualified but only reads it
	io::path start = startDir;
	return env->addFileOpenDialog(title, true, nullptr, id, true, const_cast<io::path::char_type*>(start.c_str()));
}

gui::IGUIEditBox* TypedPathDialog::pathBox(const gui::IGUIElement* dialog)
{
	if (!dialog)
		return nullptr;
	for (gui::IGUIElement* child : dialog->getChildren())
		if (child->getType() == gui::EGUIET_EDIT_BOX)
			return static_cast<gui::IGUIEditBox*>(child);
	return nullptr;
}

bool TypedPathDialog::isOkButton(gui::IGUIEnvironment* env, const gui::IGUIElement* element,
	const gui::IGUIElement* dialog)
{
	if (!element || !dialog || element->getParent() != dialog || element->getType() != gui::EGUIET_BUTTON)
		return false;
	const gui::IGUISkin* skin = env->getSkin();
	const core::stringw ok = skin ? skin->getDefaultText(gui::EGDT_MSG_BOX_OK) : L"OK";
	return ok == element->getText();
}

io::path TypedPathDialog::typedFile(const gui::IGUIElement* dialog, io::IFileSystem* files)
{
	const gui::IGUIEditBox* box = pathBox(dialog);
	if (!box)
		return "";
	std::string typed = narrow(box->getText());
	if (typed.empty())
		return "";
	// the dialog works in its folder: that is where a relative path starts
	if (typed[0] != '/')
		typed = std::string(files->getWorkingDirectory().c_str()) + "/" + typed;
	if (isFolder(typed))
		return "";
	return io::path(typed.c_str());
}
