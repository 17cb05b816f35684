#include "editor/DataFolderWarnings.h"

#include "base/AtomicFile.h"

#include <cstdio>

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
	text += listWritten ? "The full list is in " + ListPath + " and on the error stream.\n"
						: "The full list is on the error stream.\n";
	// the path is the file system's bytes: shown as they are, one character each
	std::wstring wide;
	for (unsigned char c : text)
		wide += static_cast<wchar_t>(c);
	return wide;
}
