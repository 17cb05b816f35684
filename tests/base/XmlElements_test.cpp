/*
 * Feeds XML text and files to the reader and checks the flat list of elements it gives back. A
 * parent comes before its children, and attribute values are already decoded. When reading fails,
 * the call returns false and the reason is left in the error text.
 */
#include "base/XmlElements.h"

#include "TempDir.h"

#include <gtest/gtest.h>

TEST(XmlElements, ElementsComeInDocumentOrderWithDecodedAttributes)
{
	XmlElements xml;
	ASSERT_TRUE(xml.parse("<?xml version=\"1.0\"?>\n<a k=\"1\"><b k=\"x &amp; &lt;y&gt; &quot;q&quot; "
						  "&apos;\"/><!-- c --><c/></a>"));
	ASSERT_EQ(xml.elements().size(), 3u);
	EXPECT_EQ(xml.elements()[0].name, "a");
	EXPECT_EQ(xml.elements()[1].attribute("k"), "x & <y> \"q\" '");
	// A missing attribute reads as an empty string, so callers cannot tell it from one that is
	// present but empty.
	EXPECT_EQ(xml.elements()[1].attribute("absent"), "");
	EXPECT_EQ(xml.elements()[2].name, "c");
}

TEST(XmlElements, RefusesWhatIsNotWellFormed)
{
	for (const char* text : {"", "<", "<\n", "<a>", "<a></b>", "<a x=\"1></a>", "<a/><b/>", "\xff\xfe<"})
	{
		XmlElements xml;
		EXPECT_FALSE(xml.parse(text)) << text;
		EXPECT_TRUE(xml.elements().empty());
		EXPECT_FALSE(xml.error().empty());
	}
}

TEST(XmlElements, RefusesFilesTooLargeToBeSettings)
{
	TempDir dir;
	// The two tags add seven bytes to MaxFileSize spaces. The text is otherwise well-formed, so
	// its size is the reason to refuse it.
	const std::string path = dir.write("huge.xml",
		"<a>" + std::string(XmlElements::MaxFileSize, ' ') + "</a>");
	XmlElements xml;
	EXPECT_FALSE(xml.readFile(path));
	EXPECT_NE(xml.error().find("too large"), std::string::npos);
}

TEST(XmlElements, EntityExpansionBombsAreRefused)
{
	std::string bomb = "<?xml version=\"1.0\"?><!DOCTYPE z [<!ENTITY a \"aaaaaaaaaa\">";
	for (char c = 'b'; c <= 'j'; ++c)
		bomb += std::string("<!ENTITY ") + c + " \"" + std::string(10, '&') + "\">";
	for (char c = 'b'; c <= 'j'; ++c)
	{
		std::string refs;
		for (int i = 0; i < 10; ++i)
			refs += std::string("&") + static_cast<char>(c - 1) + ";";
		bomb.replace(bomb.find(std::string("<!ENTITY ") + c), std::string("<!ENTITY ").size() + 14,
			std::string("<!ENTITY ") + c + " \"" + refs + "\">");
	}
	bomb += "]><z k=\"&j;\"/>";
	XmlElements xml;
	EXPECT_FALSE(xml.parse(bomb));
}
