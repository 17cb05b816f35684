/*
 * Tests how object files become a library and how it is searched. The constructor reads the XML
 * files of a mounted folder and warns on standard error about those it skips. filter() then picks
 * objects by search text and category, replacing the previous results, and getPage() cuts those
 * results by the page size, which setPageSize() can change later on. So the tests write files,
 * mount, construct and filter in that order. Results run category by category, in file name order
 * within one.
 */
#include "gui/ObjectLibrary.h"

#include "LibraryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace irr;

namespace
{
// Copies the names in result order, so the tests compare both which objects were found and how
// they are ordered.
std::vector<std::wstring> names(const std::vector<const LibraryObject*>& objects)
{
	std::vector<std::wstring> out;
	for (const LibraryObject* o : objects)
		out.push_back(o->name.c_str());
	return out;
}

std::vector<std::wstring> wide(const std::vector<core::stringw>& texts)
{
	std::vector<std::wstring> out;
	for (const core::stringw& t : texts)
		out.push_back(t.c_str());
	return out;
}
} // namespace

TEST(ObjectLibrary, NoFilesGiveNoCategoriesAndOneEmptyPage)
{
	LibraryFolder folder;
	// A null archive must act like an empty folder. The cast gives both list entries one type,
	// without which the loop's list could not be deduced.
	for (io::IFileArchive* archive : {folder.mount(), static_cast<io::IFileArchive*>(nullptr)})
	{
		ObjectLibrary library(L"env", 32, archive);
		EXPECT_TRUE(library.getCategories().empty());
		library.filter(L"", L"All");
		EXPECT_TRUE(library.getResults().empty());
		EXPECT_EQ(library.getPageCount(), 1);
		EXPECT_TRUE(library.getPage(0).empty());
	}
}

TEST(ObjectLibrary, ReadsEveryElementAnywhereWithNamesInAnyCase)
{
	// The text of one file and the object it must give. A tag without a name counts as an empty
	// tag, and an object without a model path keeps just its folder. In the last case the literal
	// is split after \xa4, as the hex escape would otherwise swallow the f and e of the next part.
	struct Case
	{
		const char* xml;
		const wchar_t* name;
		const wchar_t* category;
		std::vector<std::wstring> tags;
		const wchar_t* img;
		const wchar_t* model;
	} cases[] = {
		{"<library name=\"Barn\" category=\"Buildings\"><img path=\"barn.png\"/><model path=\"barn/barn.b3d\"/>"
		 "<tag name=\"farm\"/><tag name=\"red\"/></library>",
			L"Barn", L"Buildings", {L"farm", L"red"}, L"barn.png", L"library/barn/barn.b3d"},
		// a bare model name behind an object root lies in the editor's obj folder
		{"<object name=\"Bush\"><model path=\"bush.b3d\"/></object>", L"Bush", L"", {}, L"", L"obj/bush.b3d"},
		// the last of library and object decides the folder, wherever they stand
		{"<x><OBJECT name=\"a\"/><y><Library name=\"b\" category=\"c\"/></y><MODEL path=\"m.b3d\"/></x>",
			L"b", L"c", {}, L"", L"library/m.b3d"},
		{"<x><library name=\"a\"/><object name=\"b\"/><model path=\"m.b3d\"/></x>", L"b", L"", {}, L"",
			L"obj/m.b3d"},
		// neither: the editor's folder; later elements overwrite, tags add up
		{"<root><img path=\"1.png\"/><IMG path=\"2.png\"/><model path=\"one\"/><Model path=\"two\"/>"
		 "<tag name=\"t1\"/><deep><TaG name=\"t2\"/></deep><tag/></root>",
			L"", L"", {L"t1", L"t2", L""}, L"2.png", L"obj/two"},
		// attribute names are exact: Name is not name
		{"<library Name=\"x\" category=\"Rocks\"><img PATH=\"p.png\"/></library>", L"", L"Rocks", {}, L"",
			L"library/"},
		// text, comments and closing tags count for nothing; non-ASCII text is kept
		{"<?xml version=\"1.0\" encoding=\"utf-8\"?><!-- c --><object name=\"K\xc3\xa4" "fer \xe2\x82\xac\">"
		 "text<tag name=\"\xc3\xa4\"/>more</object>",
			L"K\u00e4fer \u20ac", L"", {L"\u00e4"}, L"", L"obj/"},
	};
	for (const Case& c : cases)
	{
		LibraryFolder folder;
		folder.write("one.xml", c.xml);
		ObjectLibrary library(L"env", 32, folder.mount());
		library.filter(L"", L"All");
		ASSERT_EQ(library.getResults().size(), 1u) << c.xml;
		const LibraryObject& o = *library.getResults()[0];
		EXPECT_TRUE(o.valid);
		EXPECT_STREQ(o.name.c_str(), c.name) << c.xml;
		EXPECT_STREQ(o.category.c_str(), c.category) << c.xml;
		EXPECT_EQ(wide(o.tags), c.tags) << c.xml;
		EXPECT_STREQ(o.img.c_str(), c.img) << c.xml;
		EXPECT_STREQ(o.model.c_str(), c.model) << c.xml;
	}
}

TEST(ObjectLibrary, CategoriesAreOrderedByCodeUnitWithTheEmptyOneFirst)
{
	LibraryFolder folder;
	// Expected order: the empty text, then capitals (R is 0x52, Z is 0x5A), then small letters
	// from 0x61, then 0xC4 for the umlaut; rock precedes rocks as its beginning. Duplicates are
	// listed once.
	const char* categories[] = {"rocks", "Rocks", "", "rock", "\xc3\x84pfel", "Zed", "rocks"};
	int n = 0;
	for (const char* category : categories)
		folder.object("f" + std::to_string(n++) + ".xml", std::string("<object name=\"o\" category=\"") + category + "\">");
	// Without the attribute the object joins the one whose category is empty, which makes two.
	folder.write("none.xml", "<object name=\"o\"/>");
	ObjectLibrary library(L"env", 32, folder.mount());
	EXPECT_EQ(wide(library.getCategories()),
		(std::vector<std::wstring>{L"", L"Rocks", L"Zed", L"rock", L"rocks", L"\u00c4pfel"}));
	library.filter(L"", L"");
	EXPECT_EQ(library.getResults().size(), 2u) << "the empty category is one like the others";
	library.filter(L"", L"rocks");
	EXPECT_EQ(library.getResults().size(), 2u);
	library.filter(L"", L"Unknown");
	EXPECT_TRUE(library.getResults().empty());
	library.filter(L"", L"all");
	EXPECT_TRUE(library.getResults().empty()) << "only \"All\" means every category";
}

TEST(ObjectLibrary, SearchIsACaseSensitivePrefixOfTheNameOrOfATag)
{
	LibraryFolder folder;
	folder.object("a.xml", "<library name=\"Pine tree\" category=\"Nature\">", "<tag name=\"green\"/><tag name=\"gr\"/>");
	folder.object("b.xml", "<object name=\"Stone\" category=\"Nature\">", "<tag name=\"grey\"/>");
	folder.object("c.xml", "<object name=\"Greenhouse\" category=\"Buildings\">");
	ObjectLibrary library(L"env", 32, folder.mount());
	// Greenhouse leads the full list although its file is the last: its category, Buildings, comes
	// before Nature. Pine tree and Stone follow in file order.
	struct
	{
		const wchar_t* search;
		const wchar_t* category;
		std::vector<std::wstring> found;
	} cases[] = {
		{L"", L"All", {L"Greenhouse", L"Pine tree", L"Stone"}},
		{L"P", L"All", {L"Pine tree"}},
		{L"Pine tree", L"All", {L"Pine tree"}},
		{L"Pine trees", L"All", {}},
		{L"p", L"All", {}},
		{L"ine", L"All", {}},
		{L"gr", L"All", {L"Pine tree", L"Stone"}},
		// "gr" is a tag of the pine, but shorter than the text: only "green" can match
		{L"gre", L"All", {L"Pine tree", L"Stone"}},
		{L"gree", L"All", {L"Pine tree"}},
		{L"Gree", L"All", {L"Greenhouse"}},
		{L"GREE", L"All", {}},
		{L"gr", L"Nature", {L"Pine tree", L"Stone"}},
		{L"G", L"Nature", {}},
	};
	for (const auto& c : cases)
	{
		library.filter(c.search, c.category);
		EXPECT_EQ(names(library.getResults()), c.found) << c.search << " in " << c.category;
	}
}

TEST(ObjectLibrary, PagesHoldAPageSizeEachAndTheLastTheRest)
{
	LibraryFolder folder;
	for (int i = 0; i < 33; ++i)
	{
		char file[16];
		std::snprintf(file, sizeof file, "%02d.xml", i);
		folder.object(file, "<object name=\"o" + std::to_string(i) + "\" category=\"c\">");
	}
	folder.object("other.xml", "<object name=\"x\" category=\"d\">");
	ObjectLibrary library(L"env", 32, folder.mount());
	// The search drops x, leaving 33 objects.
	library.filter(L"o", L"All");
	EXPECT_EQ(library.getPageCount(), 2);
	ASSERT_EQ(library.getPage(0).size(), 32u);
	EXPECT_EQ(library.getPage(0)[0]->name, L"o0") << "files are read in the order of their names";
	ASSERT_EQ(library.getPage(1).size(), 1u);
	// o32 comes last, not o9, which would if the objects were sorted by their own names.
	EXPECT_EQ(library.getPage(1)[0]->name, L"o32");
	EXPECT_TRUE(library.getPage(2).empty());
	EXPECT_TRUE(library.getPage(-1).empty());
	// o1 and o10 to o19 make 11 matches.
	library.filter(L"o1", L"All");
	EXPECT_EQ(library.getPageCount(), 1);
	library.setPageSize(11);
	library.filter(L"", L"c");
	// 33 / 11 fits exactly, so no empty fourth page may follow.
	EXPECT_EQ(library.getPageCount(), 3);
	// without thumbnails: one empty page and no division by zero
	library.setPageSize(0);
	EXPECT_EQ(library.getPageCount(), 1);
	EXPECT_TRUE(library.getPage(0).empty());
}

TEST(ObjectLibrary, DamagedHugeAndUnsafeFilesAreSkippedNamingTheFile)
{
	LibraryFolder folder;
	// Two dots inside a file name are not a step upwards, so this file must be read.
	folder.object("good.xml", "<object name=\"Good\">", "<model path=\"sub/ok..b3d\"/><img path=\"a..png\"/>");
	// The binary file is given its length of 10, as its zero bytes would otherwise end the string;
	// the huge one passes the size limit by its tags alone.
	const std::string bad[][2] = {
		{"truncated.xml", "<object name=\"T\"><model path=\"t.b3d\"/"},
		{"lt.xml", "<\n"},
		{"empty.xml", ""},
		{"binary.xml", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
		{"huge.xml", "<object name=\"H\">" + std::string(LibraryObject::MaxFileSize, ' ') + "</object>"},
		{"absolute.xml", "<object name=\"A\"><model path=\"/etc/passwd\"/></object>"},
		{"climbs.xml", "<library name=\"C\"><model path=\"../../secret.b3d\"/></library>"},
		{"climbs-inside.xml", "<library name=\"C\"><model path=\"a/../../b.b3d\"/></library>"},
		{"backslash.xml", "<library name=\"C\"><model path=\"a\\..\\..\\b.b3d\"/></library>"},
		{"thumb-absolute.xml", "<object name=\"I\"><img path=\"/tmp/x.png\"/></object>"},
		{"thumb-climbs.xml", "<object name=\"I\"><img path=\"..\"/></object>"},
	};
	for (const auto& file : bad)
		folder.write(file[0], file[1]);
	// A folder with a matching name is passed over without a warning.
	folder.dir.mkdir("xml/folder.xml");
	// The capture has to enclose the constructor, which reads the files and writes the warnings.
	testing::internal::CaptureStderr();
	ObjectLibrary library(L"env", 32, folder.mount());
	const std::string err = testing::internal::GetCapturedStderr();
	library.filter(L"", L"All");
	EXPECT_EQ(names(library.getResults()), std::vector<std::wstring>{L"Good"});
	// The / binds before the +, so the full path is joined first and the message built around it.
	for (const auto& file : bad)
		EXPECT_NE(err.find("Warning: object file " + folder.dir / ("xml/" + file[0]) + " skipped: "), std::string::npos)
			<< file[0] << "\n" << err;
	EXPECT_NE(err.find("too large"), std::string::npos) << err;
	EXPECT_NE(err.find("leaves its folder"), std::string::npos) << err;
	EXPECT_EQ(err.find("good.xml"), std::string::npos) << err;
	EXPECT_EQ(err.find("folder.xml"), std::string::npos) << err;
}

TEST(LibraryObject, OnlyPathsThatStayInsideTheirFolderAreContained)
{
	// Only a whole path part of two dots climbs; ..a, a.. and three dots are ordinary names.
	for (const wchar_t* path : {L"", L"a.b3d", L"a/b/c.b3d", L"..a", L"a..", L"a/..b/c", L"./a", L"...", L"a b"})
		EXPECT_TRUE(LibraryObject::isContained(path)) << path;
	// Roots, drive letters and a part of two dots are refused, with either slash, even where the
	// path would end inside: a/../b is refused though it means b.
	for (const wchar_t* path : {L"/a", L"\\a", L"..", L"../a", L"a/..", L"a/../b", L"a\\..\\b", L"C:x", L"a//../b"})
		EXPECT_FALSE(LibraryObject::isContained(path)) << path;
}
