/*
 * Drives the objects panel over small library folders and checks its paging, search, categories,
 * thumbnail pictures, IDs and layout. A test writes its object files through Panel::folder first
 * and then calls build(), which makes the window, mounts the folder and gives the archive to the
 * panel. After that it sets a search text or category, calls filterChanged(), changePage() or
 * reallocate(), and reads which thumbnails are visible and which model each stands for. Thumbnail
 * IDs start at 302 and the two paging buttons follow them, so the button IDs change with the page
 * size.
 */
#include "gui/ObjectsPanel.h"

#include "LibraryFolder.h"
#include "base/GuiIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace irr;

namespace
{
//! The objects panel on a null device, in a tool-box-like window, with the demo's
//! icons and two of its thumbnails.
struct Panel
{
	explicit Panel(u32 height = 720) : height(height)
	{
		// The pictures lie beside the mounted xml folder, not in it; build() passes their path
		// separately.
		folder.dir.mkdir("img");
		for (const char* picture : {"noimg.png", "barn.png"})
			std::filesystem::copy_file(std::string(VTE_DEMO_DATA) + "/editor/img/" + picture,
				folder.dir / (std::string("img/") + picture));
	}

	// Call it after the object files are written, since it mounts the folder.
	ObjectsPanel& build()
	{
		gui::IGUIEnvironment* env = folder.device()->getGUIEnvironment();
		// The height is made signed before 50 is taken off: a height of 1 gives -49, where
		// unsigned arithmetic would wrap round to a huge number.
		window = env->addWindow(core::recti(0, 0, 250, static_cast<s32>(height) - 50), false, L"Objects", nullptr,
			GuiId::ObjectsTab);
		panel.reset(new ObjectsPanel(window, env, (std::string(VTE_DEMO_DATA) + "/editor/icons/").c_str(),
			(folder.dir / "img/").c_str(), folder.mount(), height));
		return *panel;
	}

	std::vector<bool> shown() const
	{
		std::vector<bool> out;
		for (s32 i = 0; i < panel->getPageSize(); ++i)
			out.push_back(panel->getThumbnail(i)->isVisible());
		return out;
	}

	s32 visibleCount() const
	{
		s32 n = 0;
		for (bool b : shown())
			n += b ? 1 : 0;
		return n;
	}

	u32 height;
	// Declared before panel and so destroyed after it: the panel is deleted while the device still
	// exists.
	LibraryFolder folder;
	// Owned by the GUI environment, so it is not dropped here.
	gui::IGUIWindow* window = nullptr;
	std::unique_ptr<ObjectsPanel> panel;
};

//! What an element tells of itself in its attributes: a button's image, a window's least size.
std::string attribute(IrrlichtDevice* device, const gui::IGUIElement* element, const char* name)
{
	io::IAttributes* attributes = device->getFileSystem()->createEmptyAttributes(device->getVideoDriver());
	element->serializeAttributes(attributes);
	const std::string value = attributes->getAttributeAsString(name).c_str();
	attributes->drop();
	return value;
}

//! Whether cell i of the thumbnail sheet holds the picture of that file.
bool sameCell(IrrlichtDevice* device, const ThumbnailSheet& sheet, u32 i, const std::string& file)
{
	video::IImage* picture = device->getVideoDriver()->createImageFromFile(file.c_str());
	if (!picture || !sheet.getImage())
		return false;
	const core::position2di at = ThumbnailSheet::cell(i).UpperLeftCorner;
	// A picture of another size makes this false, which ends both loops before a pixel is read
	// outside it.
	bool same = picture->getDimension() == core::dimension2du(50, 50);
	for (s32 y = 0; same && y < 50; ++y)
		for (s32 x = 0; same && x < 50; ++x)
			same = picture->getPixel(x, y) == sheet.getImage()->getPixel(at.X + x, at.Y + y);
	picture->drop();
	return same;
}
} // namespace

TEST(ObjectsPanel, WithoutLibraryFilesOnlyAllIsOfferedAndNothingPages)
{
	Panel p;
	ObjectsPanel& panel = p.build();
	ASSERT_EQ(panel.getCategoryBox()->getItemCount(), 1u);
	EXPECT_STREQ(panel.getCategoryBox()->getItem(0), L"All");
	EXPECT_EQ(panel.getCategoryBox()->getSelected(), 0);
	EXPECT_EQ(p.visibleCount(), 0);
	panel.changePage(1);
	EXPECT_EQ(panel.getPage(), 0);
	panel.changePage(-1);
	EXPECT_EQ(panel.getPage(), 0);
	EXPECT_EQ(panel.getModel(GuiId::ObjectsFirstThumb), L"");
}

TEST(ObjectsPanel, AWindow720HighHas32ThumbnailsInRowsOfFourThenThePagingButtons)
{
	Panel p;
	ObjectsPanel& panel = p.build();
	// (720 - 200) / 60 gives 8 whole rows, and 8 * 4 = 32.
	ASSERT_EQ(panel.getPageSize(), 32);
	// build() places the window at 0, 0; the panel itself moves it down by 50.
	EXPECT_EQ(p.window->getRelativePosition().UpperLeftCorner, core::position2di(0, 50));
	for (s32 i = 0; i < 32; ++i)
	{
		// Thumbnail 5, for example, is in column 1 of row 1, so x = 10 + 60 = 70 and y = 80 + 60 =
		// 140.
		const s32 x = 10 + 60 * (i % 4), y = 80 + 60 * (i / 4);
		EXPECT_EQ(panel.getThumbnail(i)->getRelativePosition(), core::recti(x, y, x + 50, y + 50)) << i;
		EXPECT_EQ(panel.getThumbnail(i)->getID(), 302 + i);
		EXPECT_TRUE(panel.isThumbnail(302 + i));
	}
	EXPECT_FALSE(panel.isThumbnail(301));
	EXPECT_FALSE(panel.isThumbnail(334));
	EXPECT_EQ(panel.getPreviousButton()->getID(), 334);
	EXPECT_EQ(panel.getNextButton()->getID(), 335);
	// The paging buttons follow the height and not the last row: 720 - 145 = 575 here, and 500 -
	// 145 = 355 in the reallocate test.
	EXPECT_EQ(panel.getPreviousButton()->getRelativePosition(), core::recti(15, 575, 55, 615));
	EXPECT_EQ(panel.getNextButton()->getRelativePosition(), core::recti(195, 575, 235, 615));
	EXPECT_EQ(panel.getCategoryBox()->getRelativePosition(), core::recti(25, 10, 200, 30));
	EXPECT_EQ(panel.getSearchBox()->getRelativePosition(), core::recti(25, 40, 200, 60));
	EXPECT_EQ(panel.getSearchBox()->getID(), 300);
	EXPECT_EQ(panel.getCategoryBox()->getID(), 301);
}

TEST(ObjectsPanel, ThirtyThreeMatchesGiveASecondPageWithOneThumbnail)
{
	Panel p;
	for (int i = 0; i < 33; ++i)
	{
		char file[16];
		// Two digits make the order by name the same as the order by number. With plain numbers
		// 10.xml would sort before 2.xml, and the models expected below would be on other
		// thumbnails.
		std::snprintf(file, sizeof file, "%02d.xml", i);
		p.folder.object(file, "<library name=\"Tree " + std::to_string(i) + "\" category=\"Nature\">",
			"<model path=\"tree" + std::to_string(i) + ".b3d\"/>" + (i == 0 ? "<img path=\"barn.png\"/>" : ""));
	}
	// A 34th object that a search for "Tree" leaves out, so that exactly 33 match.
	p.folder.object("zz.xml", "<object name=\"Rock\" category=\"Nature\">");
	ObjectsPanel& panel = p.build();
	EXPECT_EQ(p.visibleCount(), 32);
	EXPECT_EQ(panel.getModel(302), L"library/tree0.b3d");
	EXPECT_EQ(panel.getModel(333), L"library/tree31.b3d");
	// a found thumbnail shows itself, a missing one the stand-in picture
	IrrlichtDevice* device = p.folder.device();
	// The thumbnails share one sheet texture, so this name does not tell which picture a button
	// shows. Only the pixels of its cell do, which sameCell() compares.
	const std::string sheet = panel.getSheet().getTexture()->getName().getPath().c_str();
	for (s32 i : {0, 1, 31})
	{
		EXPECT_EQ(attribute(device, panel.getThumbnail(i), "Image"), sheet);
		EXPECT_EQ(attribute(device, panel.getThumbnail(i), "PressedImage"), sheet);
	}
	EXPECT_TRUE(sameCell(device, panel.getSheet(), 0, p.folder.dir / "img/barn.png"));
	EXPECT_FALSE(sameCell(device, panel.getSheet(), 0, p.folder.dir / "img/noimg.png"));
	EXPECT_TRUE(sameCell(device, panel.getSheet(), 1, p.folder.dir / "img/noimg.png"));
	EXPECT_TRUE(sameCell(device, panel.getSheet(), 31, p.folder.dir / "img/noimg.png"));
	// Setting the text or the selection from code sends no event, so filterChanged() has to be
	// called by hand.
	p.panel->getSearchBox()->setText(L"Tree");
	panel.filterChanged();
	panel.changePage(1);
	EXPECT_EQ(panel.getPage(), 1);
	std::vector<bool> firstOnly(32, false);
	firstOnly[0] = true;
	EXPECT_EQ(p.shown(), firstOnly);
	// The first thumbnail of page 1 stands for match 1 * 32 + 0 = 32, counted from 0.
	EXPECT_EQ(panel.getModel(302), L"library/tree32.b3d");
	EXPECT_EQ(panel.getModel(303), L"") << "a hidden thumbnail stands for nothing";
	panel.changePage(1);
	EXPECT_EQ(panel.getPage(), 1) << "no page beyond the last";
	// a new search text or category starts again on the first page
	p.panel->getSearchBox()->setText(L"Tree 3");
	panel.filterChanged();
	EXPECT_EQ(panel.getPage(), 0);
	EXPECT_EQ(p.visibleCount(), 4); // 3, 30, 31, 32
	panel.changePage(-1);
	EXPECT_EQ(panel.getPage(), 0);
	// Item 1 is Nature, the only category here. All 34 objects are in it, so the first page is
	// full again.
	panel.getCategoryBox()->setSelected(1);
	p.panel->getSearchBox()->setText(L"");
	panel.filterChanged();
	EXPECT_EQ(p.visibleCount(), 32);
}

TEST(ObjectsPanel, TheEmptyCategoryIsListedAsAnEmptyItemRightAfterAll)
{
	Panel p;
	// The categories are written out of alphabetical order, so the order of the items shows that
	// the panel sorts them.
	p.folder.object("a.xml", "<object name=\"A\" category=\"Zebra\">");
	p.folder.object("b.xml", "<object name=\"B\">");
	p.folder.object("c.xml", "<object name=\"C\" category=\"Apples\">");
	ObjectsPanel& panel = p.build();
	gui::IGUIComboBox* box = panel.getCategoryBox();
	ASSERT_EQ(box->getItemCount(), 4u);
	EXPECT_STREQ(box->getItem(0), L"All");
	EXPECT_STREQ(box->getItem(1), L"");
	EXPECT_STREQ(box->getItem(2), L"Apples");
	EXPECT_STREQ(box->getItem(3), L"Zebra");
	box->setSelected(1);
	panel.filterChanged();
	EXPECT_EQ(p.visibleCount(), 1);
	// B names no model, so only the prefix for an object element is left; library elements get
	// "library/" instead.
	EXPECT_EQ(panel.getModel(302), L"obj/");
}

TEST(ObjectsPanel, AWindowTooShortForARowHasNoThumbnailsAndPagesNowhere)
{
	// 259 is the greatest height without a row, as 59 / 60 is 0. Below 200 the difference is
	// negative, and unsigned arithmetic would turn it into a huge number of rows.
	for (u32 height : {259u, 200u, 199u, 60u, 1u, 0u})
	{
		Panel p(height);
		p.folder.object("a.xml", "<object name=\"A\">");
		ObjectsPanel& panel = p.build();
		EXPECT_EQ(panel.getPageSize(), 0) << height;
		// With no thumbnails the paging buttons take the first IDs, so 302 must not count as a
		// thumbnail here.
		EXPECT_EQ(panel.getPreviousButton()->getID(), 302);
		EXPECT_EQ(panel.getNextButton()->getID(), 303);
		EXPECT_FALSE(panel.isThumbnail(302));
		panel.changePage(1);
		panel.changePage(-1);
		EXPECT_EQ(panel.getPage(), 0);
		EXPECT_EQ(panel.getModel(302), L"");
	}
	EXPECT_EQ(ObjectsPanel::pageSizeFor(260), 4);
	EXPECT_EQ(ObjectsPanel::pageSizeFor(319), 4);
	// 120 / 60 gives the second row, and for 1080 below, 880 / 60 gives 14 rows, or 56 thumbnails.
	EXPECT_EQ(ObjectsPanel::pageSizeFor(320), 8);
	EXPECT_EQ(ObjectsPanel::pageSizeFor(1080), 56);
}

TEST(ObjectsPanel, ATallWindowNeverGivesThumbnailsTheRoadPanelsIds)
{
	// 1640 is the first height with 24 rows, or 96 thumbnails. Greater heights stay at 96, which
	// puts the next button at 302 + 96 + 1 = 399.
	for (u32 height : {1640u, 1700u, 2160u, 100000u})
	{
		const s32 size = ObjectsPanel::pageSizeFor(height);
		EXPECT_EQ(size % 4, 0);
		EXPECT_LT(GuiId::objectsNext(size), GuiId::AddPoint) << height;
		EXPECT_EQ(size, 96) << height;
	}
}

TEST(ObjectsPanel, ReallocateRebuildsThumbnailsAndRenumbersThePagingButtons)
{
	Panel p;
	for (int i = 0; i < 40; ++i)
		p.folder.object("o" + std::to_string(100 + i) + ".xml", "<object name=\"O\">");
	ObjectsPanel& panel = p.build();
	panel.changePage(1);
	ASSERT_EQ(panel.getPage(), 1);
	EXPECT_EQ(p.visibleCount(), 8);

	panel.reallocate(1000, 500); // (500 - 200) / 60 = 5 rows
	EXPECT_EQ(panel.getPageSize(), 20);
	EXPECT_EQ(panel.getLibrary().getPageSize(), 20);
	EXPECT_EQ(panel.getPreviousButton()->getID(), 322);
	EXPECT_EQ(panel.getNextButton()->getID(), 323);
	EXPECT_EQ(panel.getNextButton()->getRelativePosition(), core::recti(195, 355, 235, 395));
	EXPECT_EQ(panel.getPreviousButton()->getRelativePosition(), core::recti(15, 355, 55, 395));
	EXPECT_EQ(attribute(p.folder.device(), p.window, "MinSize"), "250, 450");
	EXPECT_EQ(panel.getPage(), 1) << "the page stays";
	// Page 1 now starts at object 20 instead of 32, so objects 20 to 39 fill it.
	EXPECT_EQ(p.visibleCount(), 20);
	// the old buttons are gone from the window: one button per ID
	s32 buttons = 0;
	// The window's own title bar buttons are children too, with the ID -1, and the ID test leaves
	// them out. That leaves 20 thumbnails and 2 paging buttons.
	for (gui::IGUIElement* child : p.window->getChildren())
		buttons += child->getType() == gui::EGUIET_BUTTON && child->getID() >= 300 ? 1 : 0;
	EXPECT_EQ(buttons, 22);
	EXPECT_TRUE(panel.isPrevious(322));
	EXPECT_TRUE(panel.isNext(323));
	EXPECT_FALSE(panel.isThumbnail(322));

	panel.reallocate(1000, 100);
	EXPECT_EQ(panel.getPageSize(), 0);
	EXPECT_EQ(attribute(p.folder.device(), p.window, "MinSize"), "250, 50");
	// The least height is the given height less 50, but not below 1: 10 - 50 would be -40.
	panel.reallocate(1000, 10);
	EXPECT_EQ(attribute(p.folder.device(), p.window, "MinSize"), "250, 1");
	panel.reallocate(1280, 720);
	EXPECT_EQ(panel.getPageSize(), 32);
	EXPECT_EQ(panel.getNextButton()->getID(), 335);
	// The page number has outlasted the sizes without thumbnails: page 1 shows 40 - 32 = 8
	// objects, where page 0 would show 32.
	EXPECT_EQ(p.visibleCount(), 8);
}
