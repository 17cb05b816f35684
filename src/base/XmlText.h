#ifndef VTE_BASE_XMLTEXT_H
#define VTE_BASE_XMLTEXT_H

#include <string>

//! Text as it may stand inside an XML attribute value.
class XmlText
{
public:
	//! Always well-formed: the five special characters become their predefined
	//! entities and tab, line feed and carriage return character references, so
	//! that text `canHold` accepts reads back unchanged; a byte or character XML
	//! can't hold at all becomes "?".
	static std::string escape(const std::string& text);
	//! True when the 8-bit text is UTF-8 of characters XML allows: an XML file can
	//! hold it and give it back unchanged. A name or path that fails this can't be
	//! written into a settings file.
	static bool canHold(const std::string& text);

	//! True when the 8-bit text is UTF-8 whose every character an attribute holds as
	//! it is: no control characters (XML can't hold most of them, and a parser turns
	//! the others into spaces), no noncharacters, no halves of UTF-16 pairs. A file
	//! name that fails this can't be written for the game without naming another file.
	static bool isAttributeText(const std::string& text);
	//! The text for a message: every byte or character `isAttributeText` refuses
	//! becomes "?".
	static std::string shown(const std::string& text);
	//! Whether a code point may stand in an attribute as it is.
	static bool isAttributeCharacter(unsigned long c);
};

#endif
