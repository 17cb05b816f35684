/*
 * Collects warning lines by kind, in the order they arrive, and turns them into a list file and
 * two short messages for a window. `writeList` comes before a message is built, because its result
 * decides whether the message points to the file or only to the error stream.
 */
#include "editor/DataFolderWarnings.h"

#include "base/AtomicFile.h"
#include "track/ExportText.h"

#include <cstdio>
#include <cstdlib>

void DataFolderWarnings::add(Kind kind, const std::string& line, bool alreadyShown)
{
	if (!alreadyShown)
		std::fprintf(stderr, "%s\n", line.c_str());
	Lines.emplace_back(kind, line);
}

std::size_t DataFolderWarnings::count(Kind kind) const
{
	std::size_t n = 0;
	for (const auto& line : Lines)
		n += line.first == kind ? 1 : 0;
	return n;
}

// Keeps the other kinds in their order; the list file stays as it was until `writeList` runs
// again.
void DataFolderWarnings::forget(Kind kind)
{
	std::vector<std::pair<Kind, std::string>> kept;
	for (auto& line : Lines)
		if (line.first != kind)
			kept.push_back(std::move(line));
	Lines = std::move(kept);
}

bool DataFolderWarnings::writeList() const
{
	if (ListPath.empty())
		return false;
	std::string text;
	for (const auto& line : Lines)
		text += line.second + "\n";
	// With no lines left this still writes an empty text, so that an earlier list doesn't stay
	// behind.
	return AtomicFile::writeWhole(ListPath, text);
}

namespace
{
//! The message window wraps its text at blanks only: a path is shown from the home
//! folder ("~/...") and broken after a "/" wherever a line would grow too long.
std::string shownPath(const std::string& path)
{
	constexpr std::size_t Width = 32;
	std::string shown = path;
	const char* home = std::getenv("HOME");
	const std::string prefix = home ? std::string(home) + "/" : "";
	// An unset or empty HOME gives a prefix of "" or "/", which must not count: "/" would match
	// every absolute path. The slash at its end keeps "/home/me2/x" from matching the home
	// "/home/me".
	if (prefix.size() > 1 && shown.compare(0, prefix.size(), prefix) == 0)
		shown = "~/" + shown.substr(prefix.size());
	std::string out, line;
	std::size_t start = 0;
	while (start < shown.size())
	{
		const std::size_t slash = shown.find('/', start);
		const std::string part = shown.substr(start, slash == std::string::npos ? std::string::npos : slash + 1 - start);
		// With 30 characters on the line, a part of 5 would make 35, over 32, so it starts a new
		// line. A part is never split: a name longer than the width gets a line of its own.
		if (!line.empty() && line.size() + part.size() > Width)
		{
			out += line + "\n";
			line.clear();
		}
		line += part;
		start += part.size();
	}
	return out + line;
}

//! The path is the file system's bytes: shown as they are, one character each.
std::wstring latin1(const std::string& text)
{
	std::wstring wide;
	// Taken as unsigned, byte 0xE9 becomes 233; a signed char would give a negative value.
	for (unsigned char c : text)
		wide += static_cast<wchar_t>(c);
	return wide;
}
} // namespace

std::wstring DataFolderWarnings::summary(bool listWritten) const
{
	struct Part
	{
		Kind kind;
		const char* one;
		const char* many;
	} const parts[] = {
		{Kind::Texture, "texture skipped", "textures skipped"},
		{Kind::ObjectFile, "object file skipped", "object files skipped"},
		{Kind::Model, "object without its model", "objects without their models"},
		{Kind::Folder, "folder not read", "folders not read"},
		{Kind::TrackName, "name of the track file not used", "names of the track file not used"},
	};
	std::string text = "The data folder gave " + std::to_string(count()) + (count() == 1 ? " warning:\n" : " warnings:\n");
	// Kinds without a warning get no line.
	for (const Part& part : parts)
		if (const std::size_t n = count(part.kind))
			text += std::to_string(n) + " " + (n == 1 ? part.one : part.many) + "\n";
	return latin1(text) + whereListed(listWritten);
}

std::wstring DataFolderWarnings::trackSummary(bool listWritten) const
{
	constexpr std::size_t Named = 4;
	const std::size_t n = count(Kind::TrackName);
	std::string text = "The track file names " + std::to_string(n) + (n == 1 ? " file" : " files")
		+ " the editor can't use as written:\n";
	std::size_t named = 0;
	for (const auto& line : Lines)
		if (line.first == Kind::TrackName && named++ < Named)
			text += line.second + "\n";
	// With 6 names, four are listed and this line says 2 more.
	if (n > Named)
		text += "... and " + std::to_string(n - Named) + " more.\n";
	text += "Nothing changes in the file until you save it.\n";
	// the lines name what the file holds as UTF-8, with every byte XML can't carry as "?"
	return ExportText::wide(text).c_str() + whereListed(listWritten);
}

std::wstring DataFolderWarnings::whereListed(bool listWritten) const
{
	return latin1(listWritten ? "The full list is in\n" + shownPath(ListPath) + "\nand on the error stream.\n"
							  : "The full list is on the error stream.\n");
}
