// Text written into XML attributes: whatever the bytes, the file stays well-formed,
// and what XML can hold reads back unchanged.
#include "base/XmlElements.h"
#include "base/XmlText.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
//! The text as the one attribute of a small document, parsed back; false when the
//! document is not well-formed.
bool readBack(const std::string& text, std::string& value)
{
	XmlElements xml;
	if (!xml.parse("<a v=\"" + XmlText::escape(text) + "\"/>") || xml.elements().empty())
		return false;
	value = xml.elements()[0].attribute("v");
	return true;
}
} // namespace

TEST(XmlText, EveryByteGivesAWellFormedAttribute)
{
	for (int b = 0; b < 256; ++b)
	{
		const std::string text = "a" + std::string(1, static_cast<char>(b)) + "z";
		std::string value;
		ASSERT_TRUE(readBack(text, value)) << b;
		if (XmlText::canHold(text))
			EXPECT_EQ(value, text) << b;
		else
			EXPECT_EQ(value, "a?z") << b;
	}
}

TEST(XmlText, WhatXmlCanHoldReadsBackUnchangedAndTheRestIsRefused)
{
	struct Case
	{
		const char* text;
		bool holds;
	};
	const Case cases[] = {
		{"/home/me/data/", true},
		{"tab\there, new\nline, return\r", true},
		{"Tom & Jerry's \"loop\" <1>", true},
		{"/home/j\xc3\xb6rg/\xe6\x97\xa5\xe6\x9c\xac/\xf0\x9f\x8f\x81", true}, // two- to four-byte UTF-8
		{"\xc2\x85 next line", true},                                        // C1 controls are XML characters
		{"\xef\xbf\xbd", true},                                              // U+FFFD
		{"/home/j\xf6rg/", false},                                           // Latin-1
		{"bell\x07", false},
		{"escape\x1b[0m", false},
		{"\xc0\xaf overlong", false},
		{"\xed\xa0\x80 half a pair", false},
		{"\xef\xbf\xbe U+FFFE", false},
		{"\xef\xbf\xbf U+FFFF", false},
		{"\xf4\x90\x80\x80 past U+10FFFF", false},
		{"cut \xe6\x97", false},
	};
	for (const Case& c : cases)
	{
		const std::string text = c.text;
		EXPECT_EQ(XmlText::canHold(text), c.holds) << text;
		std::string value;
		ASSERT_TRUE(readBack(text, value)) << text;
		if (c.holds)
			EXPECT_EQ(value, text);
		else
			EXPECT_NE(value.find('?'), std::string::npos) << text;
	}
}
