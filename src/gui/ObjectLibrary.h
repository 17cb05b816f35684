#ifndef VTE_GUI_OBJECTLIBRARY_H
#define VTE_GUI_OBJECTLIBRARY_H

#include "gui/LibraryObject.h"

#include <irrlicht.h>

#include <map>
#include <string>
#include <vector>

//! The objects a designer can place, read once from the library folder (one file
//! per object), filed by category; a filter by category and search text, and the
//! pages of its results.
class ObjectLibrary
{
public:
	//! The filter's category that stands for every category.
	static const wchar_t* const AllCategories;

	//! Reads every file of the archive, in the order of their names. A file that
	//! can't be read as an object is skipped with a line on the error stream
	//! naming it. The archive may be null: the library is then empty.
	ObjectLibrary(const irr::core::stringw& name, irr::s32 pageSize, irr::io::IFileArchive* archive);

	//! The categories in order, code unit by code unit (the empty one first).
	std::vector<irr::core::stringw> getCategories() const;
	//! Keeps the objects of the category (or of all, in category order) that the search text matches.
	void filter(const irr::core::stringw& search, const irr::core::stringw& category);
	//! The filtered objects of one page, at most a page size of them.
	std::vector<const LibraryObject*> getPage(irr::s32 page) const;
	//! At least 1, also when nothing matches or a page holds nothing.
	irr::s32 getPageCount() const;

	void setPageSize(irr::s32 size) { pageSize = size; }
	irr::s32 getPageSize() const { return pageSize; }
	const irr::core::stringw& getName() const { return name; }
	const std::vector<const LibraryObject*>& getResults() const { return results; }
	//! Every object filed, in category order.
	std::size_t size() const;
	std::vector<const LibraryObject*> objects() const;
	//! The lines written for the files skipped, without their line feeds.
	const std::vector<std::string>& getWarnings() const { return warnings; }

private:
	void add(irr::io::IFileArchive* archive, irr::u32 index);

	irr::core::stringw name;
	irr::s32 pageSize;
	std::map<irr::core::stringw, std::vector<LibraryObject>> categories;
	//! point into `categories`, which does not change after the library is read
	std::vector<const LibraryObject*> results;
	std::vector<std::string> warnings;
};

#endif
