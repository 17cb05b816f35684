#ifndef VTE_BASE_XMLTEXT_H
#define VTE_BASE_XMLTEXT_H

#include <string>

//! Text as it may stand inside an XML attribute value: the five special
//! characters become their predefined entities, so any path or name reads back unchanged.
class XmlText
{
public:
	static std::string escape(const std::string& text);
};

#endif
