#ifndef VTE_BASE_XMLELEMENTS_H
#define VTE_BASE_XMLELEMENTS_H

#include <string>
#include <utility>
#include <vector>

//! The elements of a small XML file, in document order, with their attributes.
//! The engine's own XML reader reads past its buffer on damaged files, so every
//! file from disk goes through expat, which refuses anything not well-formed.
class XmlElements
{
public:
	struct Element
	{
		std::string name;
		std::vector<std::pair<std::string, std::string>> attributes;

		//! The attribute's decoded value, or empty text when it is absent.
		std::string attribute(const std::string& key) const;
	};

	//! Files larger than this are refused unread: settings and library files are tiny.
	static constexpr std::size_t MaxFileSize = 4u << 20;

	//! Parses text; false (and no elements) when it is not well-formed XML.
	bool parse(const std::string& text);

	//! Reads and parses a file; false when it is missing, too large or not well-formed.
	bool readFile(const std::string& path);

	const std::vector<Element>& elements() const { return Elements; }

	//! Why the last parse or read failed, for the user.
	const std::string& error() const { return Error; }

private:
	std::vector<Element> Elements;
	std::string Error;
};

#endif
