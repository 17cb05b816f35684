/*
 * Finds out whether a settings file can be parsed and, if not, renames it to the first free
 * ".unreadable" name beside it. keepAsideAndTell runs the whole path: test, rename, then a message
 * whose ending depends on whether the rename worked. Nothing is remembered between calls.
 */
#include "editor/SettingsFile.h"

#include "base/XmlElements.h"
#include "base/XmlText.h"

#include <filesystem>
#include <system_error>

bool SettingsFile::isDamaged(const std::string& path, std::string* why)
{
	// a link leading nowhere counts as missing: the settings written later go where it points
	std::error_code error;
	if (std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found)
		return false;
	XmlElements xml;
	if (xml.readFile(path))
		return false;
	if (why)
		*why = xml.error();
	return true;
}

std::string SettingsFile::keepAside(const std::string& path)
{
	for (int n = 1; n <= MaxAsideNames; ++n)
	{
		const std::string aside = path + ".unreadable" + (n == 1 ? "" : "-" + std::to_string(n));
		std::error_code error;
		// The link itself is looked at here, not its target: a link leading nowhere still counts
		// as a taken name, so the rename doesn't replace it.
		if (std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found)
			continue;
		std::filesystem::rename(path, aside, error);
		// A failed rename ends the search: only a taken name leads on to the next number.
		return error ? "" : aside;
	}
	return "";
}

std::string SettingsFile::keepAsideAndTell(const std::string& path, const std::string& without, bool* moved)
{
	// The reason is fetched before the rename, while the file is still at the path.
	std::string why;
	*moved = false;
	if (!isDamaged(path, &why))
		return "";
	const std::string name = std::filesystem::path(path).filename().string();
	const std::string aside = keepAside(path);
	*moved = !aside.empty();
	// the folder is the one settings folder: the names say enough on screen
	if (why.compare(0, path.size() + 2, path + ": ") == 0)
		why.erase(0, path.size() + 2);
	std::string message = XmlText::shown(name) + " couldn't be read";
	if (!why.empty())
		message += "\n(" + XmlText::shown(why) + ")";
	if (*moved)
		return message + ".\nIt is kept beside it as\n" + XmlText::shown(std::filesystem::path(aside).filename().string())
			+ ";\n" + without + "\n";
	return message + "\nand couldn't be moved aside: it is left as it is,\nand the editor won't write over it.\n";
}
