/*
 * Collects warnings as pairs of kind and text, which feed both the list file and the counts of the
 * summary. Writing the list comes first, since the summary takes its result to decide whether to
 * name the file. The path it names is shortened and broken into short lines.
 */
#include "editor/DataFolderWarnings.h"

#include "base/AtomicFile.h"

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

bool DataFolderWarnings::writeList() const
{
	if (ListPath.empty())
		return false;
	std::string text;
	for (const auto& line : Lines)
		text += line.second + "\n";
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
	// An empty HOME makes the prefix just "/", which would match every absolute path; the size
	// check rules that out.
	if (prefix.size() > 1 && shown.compare(0, prefix.size(), prefix) == 0)
		shown = "~/" + shown.substr(prefix.size());
	std::string out, line;
	std::size_t start = 0;
	while (start < shown.size())
	{
		const std::size_t slash = shown.find('/', start);
		const std::string part = shown.substr(start, slash == std::string::npos ? std::string::npos : slash + 1 - start);
		// A line of 20 characters takes a part of 12 but not one of 13. A single part longer than
		// the width stays whole on its own line.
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
	};
	std::string text = "The data folder gave " + std::to_string(count()) + (count() == 1 ? " warning:\n" : " warnings:\n");
	for (const Part& part : parts)
		if (const std::size_t n = count(part.kind))
			text += std::to_string(n) + " " + (n == 1 ? part.one : part.many) + "\n";
	text += listWritten ? "The full list is in\n" + shownPath(ListPath) + "\nand on the error stream.\n"
						: "The full list is on the error stream.\n";
	// the path is the file system's bytes: shown as they are, one character each
	std::wstring wide;
	// Unsigned, because a byte above 127 in a signed char would widen to a wrong character; a
	// two-byte UTF-8 letter comes out as two characters.
	for (unsigned char c : text)
		wide += static_cast<wchar_t>(c);
	return wide;
}
