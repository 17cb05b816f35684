#ifndef VTE_GUI_LIBRARYOBJECT_H
#define VTE_GUI_LIBRARYOBJECT_H

#include "base/XmlElements.h"

#include <irrlicht.h>

#include <string>
#include <vector>

//! One object of the object library, as one small XML file describes it: its
//! name, category and search tags, its thumbnail and its model.
class LibraryObject
{
public:
	//! Library files hold a handful of short elements; anything larger is not one.
	static constexpr irr::u32 MaxFileSize = 64u << 10;

	//! Reads a library file through the engine's file system (so a path inside a
	//! mounted folder resolves). A file that is missing, too large, not well-formed
	//! or names an unsafe path comes back not valid, with the reason in `error`.
	static LibraryObject read(irr::io::IReadFile* file, std::string* error);
	//! The object the elements describe; valid unless a path in it is unsafe.
	static LibraryObject fromElements(const std::vector<XmlElements::Element>& elements, std::string* error);

	//! True when the search text is empty or a prefix, case and all, of the name or a tag.
	bool matches(const irr::core::stringw& search) const;

	//! A path that stays inside its folder: relative, and never climbing up with "..".
	static bool isContained(const irr::core::stringw& path);

	irr::core::stringw name;
	irr::core::stringw category;
	std::vector<irr::core::stringw> tags;
	//! the thumbnail's file name inside the thumbnail folder
	irr::core::stringw img;
	//! the model's path behind its folder prefix, "library/" or "obj/"
	irr::core::stringw model;
	bool valid = false;
};

#endif
