/*
 * Collects the start tags of an XML text into a flat list; nesting and character data are not
 * kept. readFile checks the size, loads the whole file and hands it to parse, where expat calls
 * onStart for each start tag. After a failure the list is empty and Error holds the reason.
 */
#include "base/XmlElements.h"

#include <expat.h>

#include <fstream>
#include <sstream>

namespace
{
void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes)
{
	auto* list = static_cast<std::vector<XmlElements::Element>*>(data);
	XmlElements::Element element;
	element.name = name;
	// Names and values alternate up to a closing null pointer, hence the step of two.
	for (int i = 0; attributes[i] && attributes[i + 1]; i += 2)
		element.attributes.emplace_back(attributes[i], attributes[i + 1]);
	list->push_back(std::move(element));
}
} // namespace

std::string XmlElements::Element::attribute(const std::string& key) const
{
	for (const auto& a : attributes)
		if (a.first == key)
			return a.second;
	return std::string();
}

bool XmlElements::parse(const std::string& text)
{
	Elements.clear();
	Error.clear();
	XML_Parser parser = XML_ParserCreate("UTF-8");
	if (!parser)
	{
		Error = "out of memory";
		return false;
	}
	XML_SetUserData(parser, &Elements);
	XML_SetStartElementHandler(parser, onStart);
	// XML_TRUE marks this as the last piece, so an element left open is an error.
	const bool ok = XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE)
		== XML_STATUS_OK;
	if (!ok)
	{
		std::ostringstream why;
		why << XML_ErrorString(XML_GetErrorCode(parser)) << " at line "
			<< XML_GetCurrentLineNumber(parser);
		Error = why.str();
		Elements.clear();
	}
	XML_ParserFree(parser);
	return ok;
}

bool XmlElements::readFile(const std::string& path)
{
	Elements.clear();
	std::ifstream in(path, std::ios::binary);
	if (!in)
	{
		Error = "can't open " + path;
		return false;
	}
	in.seekg(0, std::ios::end);
	const std::streamoff size = in.tellg();
	// tellg gives -1 on failure, which is refused here before it could size the buffer.
	if (size < 0 || static_cast<std::size_t>(size) > MaxFileSize)
	{
		Error = path + " is too large";
		return false;
	}
	in.seekg(0);
	std::string text(static_cast<std::size_t>(size), '\0');
	if (!in.read(&text[0], size))
	{
		Error = "can't read " + path;
		return false;
	}
	if (!parse(text))
	{
		Error = path + ": " + Error;
		return false;
	}
	return true;
}
