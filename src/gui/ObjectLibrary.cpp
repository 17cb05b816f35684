/*
 * Loads an archive of object files into a map by category, then serves filtered pages of it. The
 * constructor sorts the files and passes them to add(), which files the valid objects and records
 * a warning for the others. filter() rebuilds a list of pointers into the map, and getPage() and
 * getPageCount() work on that list, so pages stay empty until filter() has run.
 */
#include "gui/ObjectLibrary.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

using namespace irr;

const wchar_t* const ObjectLibrary::AllCategories = L"All";

ObjectLibrary::ObjectLibrary(const core::stringw& name, s32 pageSize, io::IFileArchive* archive)
	: name(name), pageSize(pageSize)
{
	if (!archive)
		return;
	const io::IFileList* list = archive->getFileList();
	// Sorts indices instead of names, because the archive opens its files by index.
	std::vector<u32> order(list->getFileCount());
	std::iota(order.begin(), order.end(), 0u);
	// the folder's own listing order is the file system's: names give a stable one
	std::sort(order.begin(), order.end(),
		[list](u32 a, u32 b) { return list->getFullFileName(a) < list->getFullFileName(b); });
	for (u32 index : order)
		if (!list->isDirectory(index))
			add(archive, index);
}

void ObjectLibrary::add(io::IFileArchive* archive, u32 index)
{
	io::IReadFile* file = archive->createAndOpenFile(index);
	std::string why;
	LibraryObject object = LibraryObject::read(file, &why);
	// createAndOpenFile() returns a reference the caller owns; the object holds only text by now,
	// so the file can go.
	if (file)
		file->drop();
	if (!object.valid)
	{
		const io::IFileList* list = archive->getFileList();
		warnings.push_back(std::string("Warning: object file ") + list->getPath().c_str()
			+ list->getFullFileName(index).c_str() + " skipped: " + why);
		std::fprintf(stderr, "%s\n", warnings.back().c_str());
		return;
	}
	// std::move is only a cast here: the category is looked up as the key before push_back takes
	// the object's contents.
	categories[object.category].push_back(std::move(object));
}

std::vector<core::stringw> ObjectLibrary::getCategories() const
{
	std::vector<core::stringw> keys;
	keys.reserve(categories.size());
	for (const auto& entry : categories)
		keys.push_back(entry.first);
	return keys;
}

void ObjectLibrary::filter(const core::stringw& search, const core::stringw& category)
{
	results.clear();
	auto walk = [&](const std::vector<LibraryObject>& objects) {
		for (const LibraryObject& object : objects)
			if (object.matches(search))
				results.push_back(&object);
	};
	// This name is taken by the filter, so an object whose own category is "All" shows up only
	// along with the rest.
	if (category == AllCategories)
	{
		for (const auto& entry : categories)
			walk(entry.second);
		return;
	}
	// find() rather than [], which would add an empty category to the map for an unknown name.
	const auto found = categories.find(category);
	if (found != categories.end())
		walk(found->second);
}

std::vector<const LibraryObject*> ObjectLibrary::getPage(s32 page) const
{
	if (page < 0 || pageSize <= 0)
		return {};
	// With 30 results and a page size of 12, page 2 starts at 24 and ends at 30, six objects; page
	// 3 would start at 36 and comes back empty.
	const std::size_t first = static_cast<std::size_t>(page) * static_cast<std::size_t>(pageSize);
	if (first >= results.size())
		return {};
	const std::size_t last = std::min(results.size(), first + static_cast<std::size_t>(pageSize));
	return std::vector<const LibraryObject*>(results.begin() + first, results.begin() + last);
}

s32 ObjectLibrary::getPageCount() const
{
	// without thumbnails there is one page, and it shows nothing
	if (results.empty() || pageSize <= 0)
		return 1;
	// Rounds up so that a part-filled last page counts: 30 results at 12 a page give 41 / 12,
	// which is 3.
	return static_cast<s32>((results.size() + pageSize - 1) / static_cast<std::size_t>(pageSize));
}

std::size_t ObjectLibrary::size() const
{
	std::size_t n = 0;
	for (const auto& entry : categories)
		n += entry.second.size();
	return n;
}

std::vector<const LibraryObject*> ObjectLibrary::objects() const
{
	std::vector<const LibraryObject*> all;
	for (const auto& entry : categories)
		for (const LibraryObject& object : entry.second)
			all.push_back(&object);
	return all;
}
