/*
 * Turns one small XML file into a record and tests that record against search text. read() checks
 * the file and its size, parses the text and hands the flat list of elements to fromElements(),
 * which fills the fields and sets `valid` last. A failure comes back as an object that is not
 * valid, with the reason in `error` unless that is null. matches() needs only the stored name and
 * tags.
 */
#include "gui/LibraryObject.h"

#include "track/ExportText.h"

using namespace irr;

namespace
{
// Lowers the case of `a` alone (A to Z), so `b` has to be given in lower case: "Library" in a file
// equals "library" here.
bool sameName(const std::string& a, const char* b)
{
	std::size_t i = 0;
	for (; i < a.size() && b[i]; ++i)
	{
		char x = a[i], y = b[i];
		if (x >= 'A' && x <= 'Z')
			x = static_cast<char>(x - 'A' + 'a');
		if (x != y)
			return false;
	}
	return i == a.size() && !b[i];
}

bool startsWith(const core::stringw& text, const core::stringw& prefix)
{
	if (prefix.size() > text.size())
		return false;
	for (u32 i = 0; i < prefix.size(); ++i)
		if (text[i] != prefix[i])
			return false;
	return true;
}

core::stringw wideAttribute(const XmlElements::Element& element, const char* key)
{
	return ExportText::wide(element.attribute(key));
}
} // namespace

bool LibraryObject::isContained(const core::stringw& path)
{
	if (path.empty())
		return true;
	if (path[0] == L'/' || path[0] == L'\\' || (path.size() > 1 && path[1] == L':'))
		return false;
	u32 start = 0;
	// Runs one step past the last character so that the final segment is checked too: for "a/.."
	// start is 2 and i reaches 4, two dots, so the path is refused. "a/..b" has a segment of three
	// and passes.
	for (u32 i = 0; i <= path.size(); ++i)
	{
		if (i < path.size() && path[i] != L'/' && path[i] != L'\\')
			continue;
		if (i - start == 2 && path[start] == L'.' && path[start + 1] == L'.')
			return false;
		start = i + 1;
	}
	return true;
}

LibraryObject LibraryObject::fromElements(const std::vector<XmlElements::Element>& elements, std::string* error)
{
	LibraryObject object;
	const wchar_t* prefix = L"obj/";
	// Tags add up, while a repeated name, category or path replaces the one before it.
	for (const XmlElements::Element& element : elements)
	{
		const bool library = sameName(element.name, "library");
		if (library || sameName(element.name, "object"))
		{
			object.name = wideAttribute(element, "name");
			object.category = wideAttribute(element, "category");
			prefix = library ? L"library/" : L"obj/";
		}
		else if (sameName(element.name, "img"))
			object.img = wideAttribute(element, "path");
		else if (sameName(element.name, "model"))
			object.model = wideAttribute(element, "path");
		else if (sameName(element.name, "tag"))
			object.tags.push_back(wideAttribute(element, "name"));
	}
	// a path from outside must not reach beyond the editor's folders
	if (!isContained(object.model) || !isContained(object.img))
	{
		if (error)
			*error = "its model or thumbnail path leaves its folder";
		return object;
	}
	// The prefix goes on after the check, so an empty model passes and becomes the bare prefix.
	// `img` stays without one.
	object.model = core::stringw(prefix) + object.model;
	object.valid = true;
	return object;
}

LibraryObject LibraryObject::read(io::IReadFile* file, std::string* error)
{
	if (!file)
	{
		if (error)
			*error = "it can't be opened";
		return LibraryObject();
	}
	const long size = file->getSize();
	if (size < 0 || static_cast<unsigned long>(size) > MaxFileSize)
	{
		if (error)
			*error = "it is too large for an object file";
		return LibraryObject();
	}
	std::string text(static_cast<std::size_t>(size), '\0');
	if (size > 0 && file->read(&text[0], static_cast<u32>(size)) != size)
	{
		if (error)
			*error = "it can't be read";
		return LibraryObject();
	}
	XmlElements xml;
	if (!xml.parse(text))
	{
		if (error)
			*error = xml.error();
		return LibraryObject();
	}
	return fromElements(xml.elements(), error);
}

bool LibraryObject::matches(const core::stringw& search) const
{
	if (search.empty() || startsWith(name, search))
		return true;
	for (const core::stringw& tag : tags)
		if (startsWith(tag, search))
			return true;
	return false;
}
