#include "base/XmlText.h"

namespace
{
//! Decodes the UTF-8 sequence at `at`: its code point and length, or length 0 when
//! the bytes there are no well-formed sequence (overlong, too large, a lone half of a
//! UTF-16 pair, cut short).
unsigned long decode(const std::string& text, std::size_t at, std::size_t* length)
{
	const unsigned char first = static_cast<unsigned char>(text[at]);
	*length = 0;
	if (first < 0x80)
	{
		*length = 1;
		return first;
	}
	std::size_t n;
	unsigned long c, least;
	if ((first & 0xE0) == 0xC0)
		n = 2, c = first & 0x1F, least = 0x80;
	else if ((first & 0xF0) == 0xE0)
		n = 3, c = first & 0x0F, least = 0x800;
	else if ((first & 0xF8) == 0xF0)
		n = 4, c = first & 0x07, least = 0x10000;
	else
		return 0;
	if (at + n > text.size())
		return 0;
	for (std::size_t i = 1; i < n; ++i)
	{
		const unsigned char b = static_cast<unsigned char>(text[at + i]);
		if ((b & 0xC0) != 0x80)
			return 0;
		c = c << 6 | (b & 0x3F);
	}
	if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
		return 0;
	*length = n;
	return c;
}
} // namespace

namespace
{
//! The characters of XML 1.0: any Unicode character but most controls, the
//! halves of UTF-16 pairs and U+FFFE and U+FFFF.
bool isXmlCharacter(unsigned long c)
{
	if (c < 0x20)
		return c == 0x9 || c == 0xA || c == 0xD;
	return (c < 0xD800 || c > 0xDFFF) && c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}
} // namespace

std::string XmlText::escape(const std::string& text)
{
	std::string out;
	out.reserve(text.size());
	for (std::size_t i = 0; i < text.size();)
	{
		std::size_t length;
		const unsigned long c = decode(text, i, &length);
		if (length == 0 || !isXmlCharacter(c))
		{
			out += '?';
			i += length ? length : 1;
			continue;
		}
		switch (c)
		{
		case '&': out += "&amp;"; break;
		case '<': out += "&lt;"; break;
		case '>': out += "&gt;"; break;
		case '"': out += "&quot;"; break;
		case '\'': out += "&apos;"; break;
		// a reader turns these into spaces unless they come as references
		case '\t': out += "&#9;"; break;
		case '\n': out += "&#10;"; break;
		case '\r': out += "&#13;"; break;
		default: out.append(text, i, length); break;
		}
		i += length;
	}
	return out;
}

bool XmlText::canHold(const std::string& text)
{
	for (std::size_t i = 0; i < text.size();)
	{
		std::size_t length;
		const unsigned long c = decode(text, i, &length);
		if (length == 0 || !isXmlCharacter(c))
			return false;
		i += length;
	}
	return true;
}

bool XmlText::isAttributeCharacter(unsigned long c)
{
	if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
		return false;
	if (c >= 0xD800 && c <= 0xDFFF)
		return false;
	return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

bool XmlText::isAttributeText(const std::string& text)
{
	for (std::size_t i = 0; i < text.size();)
	{
		std::size_t length;
		const unsigned long c = decode(text, i, &length);
		if (length == 0 || !isAttributeCharacter(c))
			return false;
		i += length;
	}
	return true;
}

std::string XmlText::shown(const std::string& text)
{
	std::string out;
	for (std::size_t i = 0; i < text.size();)
	{
		std::size_t length;
		const unsigned long c = decode(text, i, &length);
		if (length == 0 || !isAttributeCharacter(c))
		{
			out += '?';
			i += length ? length : 1;
		}
		else
		{
			out.append(text, i, length);
			i += length;
		}
	}
	return out;
}
