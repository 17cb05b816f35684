#include "editor/RecentFiles.h"

#include "base/AtomicFile.h"
#include "base/XmlElements.h"
#include "base/XmlText.h"
#include "editor/SettingsFile.h"

#include <algorithm>

std::vector<std::string> RecentFiles::read() const
{
	std::vector<std::string> names;
	XmlElements xml;
	if (!xml.readFile(Path))
		return names;
	for (const auto& e : xml.elements())
		if (e.name == "file")
			names.push_back(e.attribute("name"));
	return names;
}

std::string RecentFiles::add(const std::string& name) const
{
	if (!XmlText::canHold(name))
		return "The track's file name can't be kept in the recent list:\n"
			   "it has characters XML can't hold.\n";
	bool moved = false;
	const std::string note = SettingsFile::keepAsideAndTell(Path, "a new list starts with this track.", &moved);
	if (!note.empty() && !moved)
		return note;
	std::vector<std::string> names = read();
	if (std::find(names.begin(), names.end(), name) != names.end())
		return note;
	if (names.size() >= MaxEntries)
		names.resize(MaxEntries - 1);
	names.insert(names.begin(), name);

	std::string text = "<files>\n";
	for (const auto& n : names)
		text += "  <file name=\"" + XmlText::escape(n) + "\" />\n";
	text += "</files>\n";
	// the track itself is saved; the list is a convenience, but one that stays
	// behind unsaid would leave the designer looking for the track on the welcome screen
	std::string error;
	if (!AtomicFile::writeWhole(Path, text, &error))
		return note + "The recent tracks list could not be updated: " + error + "\n";
	return note;
}
