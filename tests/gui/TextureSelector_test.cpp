/*
 * Checks how the texture chooser lists a folder, lays out its window for a screen size, pages,
 * searches, and hands a chosen texture to whoever asked. The fixture's tests write their files
 * first and then call build(), because the folder is scanned while the selector is built. From
 * there they act as the GUI would, sending button ids to buttonClicked() and queuing requests with
 * addButton() and addSubscriber(). Results come back through the selector's getters, the fixture's
 * dialogOpen and frames, and a subscriber that counts its calls.
 */
#include "SelectorFolder.h"
#include "base/GuiIds.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
//! Whatever wants a texture: counts what it is given.
struct Receiver : ITextureSubscriber
{
	void notify(video::ITexture* texture) override
	{
		++calls;
		last = texture;
	}
	int calls = 0;
	video::ITexture* last = nullptr;
};

using Names = std::vector<std::string>;
} // namespace

TEST_F(SelectorFolder, StartsHiddenWithTheFolderTexturesByNameInFolderOrder)
{
	for (const char* name : {"a.png", "B.JPG", "c.jpeg", "d.bmp", "x.PnG", "sub/f.jpg"})
		texture(name);
	folder.write("textures/e.gif", "GIF89a");
	folder.write("textures/notes.txt", "text");
	folder.write("textures/png", "no ending");
	folder.mkdir("textures/dir.png");
	build(1280, 720);

	std::vector<std::string> names;
	for (const io::path& name : selector->getNames())
		names.push_back(name.c_str());
	// the archive's order: folders first, then by name ignoring case
	EXPECT_EQ(names, (Names{"a.png", "B.JPG", "c.jpeg", "d.bmp", "sub/f.jpg", "x.PnG"}));
	EXPECT_FALSE(selector->isOpen());
	EXPECT_FALSE(dialogOpen);
	EXPECT_EQ(selector->matchCount(), 6u);

	gui::IGUIWindow* window = selector->getWindow();
	// The window is 250 wide, starts 500 left of the screen's right edge and reaches from y = 50
	// to the bottom: 1280 - 500 = 780, 780 + 250 = 1030, and 720 - 50 leaves it 670 high.
	EXPECT_EQ(window->getRelativePosition(), core::recti(780, 50, 1030, 720));
	EXPECT_EQ(core::stringw(window->getText()), core::stringw(L"Textures"));
	EXPECT_FALSE(window->getCloseButton()->isVisible());
	EXPECT_EQ(selector->getSearchBox()->getRelativePosition(), core::recti(40, 40, 210, 60));
	// Places are relative to the window. Thumbnails are 50 pixels square, set 60 apart in four
	// columns from (10, 80): number 7 is column 3 of row 1, so 10 + 3 * 60 = 190 and 80 + 60 =
	// 140. The paging row starts 28 above the window's bottom, 670 - 28 = 642.
	const struct
	{
		s32 id;
		core::recti place;
	} buttons[] = {{GuiId::TexturesPrevious, {10, 642, 60, 662}}, {GuiId::TexturesNext, {190, 642, 240, 662}},
		{GuiId::TexturesCancel, {95, 642, 155, 662}}, {GuiId::TexturesFirstThumb, {10, 80, 60, 130}},
		{GuiId::TexturesFirstThumb + 7, {190, 140, 240, 190}}, {GuiId::TexturesFirstThumb + 35, {190, 560, 240, 610}}};
	for (const auto& b : buttons)
	{
		gui::IGUIElement* e = window->getElementFromId(b.id, true);
		ASSERT_NE(e, nullptr) << b.id;
		EXPECT_EQ(e->getRelativePosition(), b.place) << b.id;
	}
	EXPECT_EQ(selector->getPageSize(), 36u);
	EXPECT_EQ(window->getElementFromId(GuiId::TexturesFirstThumb + 36, true), nullptr);
}

TEST_F(SelectorFolder, TheScanDrawsTheLoadingPictureThenAtMostTenProgressFrames)
{
	// None of these is a texture, yet the scan's progress counts them: 25 files share ten frames,
	// after the one with the loading picture.
	for (int i = 0; i < 25; ++i)
		folder.write("textures/f" + std::to_string(i) + ".txt", "x");
	build();
	EXPECT_EQ(frames, 1 + 10);
}

TEST_F(SelectorFolder, AFolderOfFewFilesDrawsAFrameForEach)
{
	texture("a.png");
	texture("b.png");
	folder.write("textures/c.txt", "x");
	build();
	EXPECT_EQ(frames, 1 + 3);
}

TEST_F(SelectorFolder, NextGoesToPageOneAndStaysThereWithEightTexturesOnPagesOfFour)
{
	// Eight textures fill two pages of four exactly. A page count of 8 / 4 + 1 would allow an
	// empty page 2, which the second click on Next would reveal.
	for (char c = 'a'; c <= 'h'; ++c)
		texture(std::string(1, c) + ".png");
	build(800, 240);
	ASSERT_EQ(selector->getPageSize(), 4u);
	selector->open();
	EXPECT_TRUE(dialogOpen);
	EXPECT_EQ(pageNames(), (Names{"a.png", "b.png", "c.png", "d.png"}));
	selector->buttonClicked(GuiId::TexturesNext);
	EXPECT_EQ(selector->getPage(), 1);
	EXPECT_EQ(pageNames(), (Names{"e.png", "f.png", "g.png", "h.png"}));
	selector->buttonClicked(GuiId::TexturesNext);
	EXPECT_EQ(selector->getPage(), 1);
	EXPECT_EQ(pageNames(), (Names{"e.png", "f.png", "g.png", "h.png"}));
	selector->buttonClicked(GuiId::TexturesPrevious);
	selector->buttonClicked(GuiId::TexturesPrevious);
	EXPECT_EQ(selector->getPage(), 0);
	EXPECT_EQ(pageNames(), (Names{"a.png", "b.png", "c.png", "d.png"}));
}

TEST_F(SelectorFolder, TheSearchLooksAtFileNamesOnlyAndMindsTheirCase)
{
	for (const char* name : {"dirt.png", "rock1.png", "rock2.png", "sand.png", "rock3.png", "rock4.png", "rock5.png",
			 "stones/grey.png", "stones/Rock6.png"})
		texture(name);
	build(800, 240);
	selector->open();
	// Five file names contain the lower-case text, so page 0 is full and page 1 holds one. Rock6
	// is missed for its capital R.
	search(L"rock");
	EXPECT_EQ(selector->matchCount(), 5u);
	EXPECT_EQ(pageNames(), (Names{"rock1.png", "rock2.png", "rock3.png", "rock4.png"}));
	selector->buttonClicked(GuiId::TexturesNext);
	EXPECT_EQ(pageNames(), (Names{"rock5.png"}));
	// a new text starts again on page 0
	search(L"Rock");
	EXPECT_EQ(selector->getPage(), 0);
	EXPECT_EQ(pageNames(), (Names{"stones/Rock6.png"}));

	// The folder part of a name isn't searched, so "stones" and "/" find nothing although two
	// names contain them. ".png" and the empty text match all nine.
	struct
	{
		const wchar_t* text;
		u32 matches;
	} cases[] = {{L"stones", 0}, {L"/", 0}, {L"grey.png", 1}, {L".png", 9}, {L"", 9},
		// a character beyond ASCII that would shrink to 'b' matches nothing
		{L"\x0162", 0}, {L"r\x00F6", 0}};
	for (const auto& c : cases)
	{
		search(c.text);
		EXPECT_EQ(selector->matchCount(), c.matches) << core::stringc(c.text).c_str();
		EXPECT_EQ(pageNames().size(), std::min<u32>(c.matches, 4)) << core::stringc(c.text).c_str();
	}
}

TEST_F(SelectorFolder, EachOpeningStartsWithAnEmptySearchShowingEveryTexture)
{
	for (const char* name : {"dirt.png", "rock1.png", "sand.png"})
		texture(name);
	build(800, 240);
	selector->open();
	search(L"rock");
	ASSERT_EQ(selector->matchCount(), 1u);
	selector->close();
	selector->open();
	EXPECT_EQ(std::wstring(selector->getSearchBox()->getText()), L"") << "the last choice's search is gone";
	EXPECT_EQ(selector->matchCount(), 3u);
	EXPECT_EQ(pageNames(), (Names{"dirt.png", "rock1.png", "sand.png"}));
	// while it stays open, what is typed stays
	search(L"sa");
	// open() on a selector that is already open must not reset it: "sa" still matches sand.png
	// alone.
	selector->open();
	EXPECT_EQ(selector->matchCount(), 1u);
}

TEST_F(SelectorFolder, CancelLeavesTheQueuedButtonAndSubscriberAloneAndTheNextRequestGoesElsewhere)
{
	texture("dirt.png");
	texture("grass.png");
	build(800, 400);
	gui::IGUIEnvironment* gui = device()->getGUIEnvironment();
	video::ITexture* before = device()->getVideoDriver()->getTexture("dirt.png");
	gui::IGUIButton* ground = gui->addButton(core::recti(0, 0, 50, 50), nullptr, GuiId::Ground1);
	ground->setImage(before);
	Receiver terrain;
	selector->addButton(ground);
	selector->addSubscriber(&terrain);
	EXPECT_TRUE(selector->isOpen());
	EXPECT_TRUE(dialogOpen);
	selector->buttonClicked(GuiId::TexturesCancel);
	EXPECT_FALSE(selector->isOpen());
	EXPECT_FALSE(dialogOpen);
	// Cancel has to empty both queues. Anything left there would receive the texture chosen for
	// the next request, the sky's.
	EXPECT_EQ(selector->getQueuedButtonCount(), 0u);
	EXPECT_EQ(selector->getQueuedSubscriberCount(), 0u);

	gui::IGUIButton* skyButton = gui->addButton(core::recti(0, 0, 50, 50), nullptr, GuiId::SkyUp);
	Receiver sky;
	selector->addButton(skyButton);
	selector->addSubscriber(&sky);
	ASSERT_EQ(selector->getThumbnailName(1), io::path("grass.png"));
	selector->buttonClicked(GuiId::TexturesFirstThumb + 1);
	EXPECT_FALSE(selector->isOpen());
	EXPECT_EQ(sky.calls, 1);
	ASSERT_NE(sky.last, nullptr);
	EXPECT_EQ(buttonImage(skyButton, "Image"), sky.last);
	EXPECT_EQ(buttonImage(skyButton, "PressedImage"), sky.last);
	EXPECT_EQ(terrain.calls, 0);
	EXPECT_EQ(buttonImage(ground, "Image"), before);
}

TEST_F(SelectorFolder, TheChosenTextureIsTheDriversOwnForThatFile)
{
	texture("dirt.png");
	texture("sub/grass.png");
	build(800, 400);
	video::IVideoDriver* driver = device()->getVideoDriver();
	// the terrain already shows dirt.png, loaded by its bare name
	video::ITexture* dirt = driver->getTexture("dirt.png");
	ASSERT_NE(dirt, nullptr);
	const u32 texturesBefore = driver->getTextureCount();
	Receiver a, b;
	selector->addSubscriber(&a);
	settle();
	selector->buttonClicked(GuiId::TexturesFirstThumb);
	// The same pointer, not just an equal picture: choosing a file the driver already holds must
	// reuse its texture rather than load a second one.
	EXPECT_EQ(a.last, dirt);
	selector->addSubscriber(&b);
	selector->buttonClicked(GuiId::TexturesFirstThumb + 1);
	ASSERT_NE(b.last, nullptr);
	// loading the same file by its folder name later finds the same texture
	EXPECT_EQ(driver->getTexture("sub/grass.png"), b.last);
	EXPECT_EQ(b.last->getName().getPath(), io::path((folder / "textures/sub/grass.png").c_str()));
	// start-up made nothing; then two thumbnails and one texture, nothing else
	EXPECT_EQ(driver->getTextureCount(), texturesBefore + 3);
}

TEST_F(SelectorFolder, AfterTheWindowGrowsPageZeroHasMoreThumbnailsAndBothPagingButtonsPage)
{
	// The zero in front keeps name order equal to number order; otherwise t10 would come before
	// t2.
	for (int i = 0; i < 20; ++i)
		texture("t" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".png");
	build(1000, 260);
	ASSERT_EQ(selector->getPageSize(), 4u);
	selector->open();
	selector->buttonClicked(GuiId::TexturesNext);
	ASSERT_EQ(selector->getPage(), 1);

	// The page number means other textures once the page size changes: page 1 began at t04 and
	// would now begin at t16, so the selector goes back to page 0. The window is 420 - 50 = 370
	// high and holds four rows.
	selector->reallocate(core::dimension2du(1200, 420));
	EXPECT_EQ(selector->getPageSize(), 16u);
	EXPECT_EQ(selector->getPage(), 0);
	EXPECT_EQ(pageNames().size(), 16u);
	EXPECT_EQ(pageNames().front(), "t00.png");
	gui::IGUIWindow* window = selector->getWindow();
	EXPECT_EQ(window->getRelativePosition(), core::recti(700, 50, 950, 420));
	EXPECT_EQ(minSize(window), core::dimension2du(250, 370));
	EXPECT_EQ(window->getElementFromId(GuiId::TexturesNext, true)->getRelativePosition(),
		core::recti(190, 342, 240, 362));
	EXPECT_NE(window->getElementFromId(GuiId::TexturesFirstThumb + 15, true), nullptr);

	selector->buttonClicked(GuiId::TexturesNext);
	EXPECT_EQ(selector->getPage(), 1);
	EXPECT_EQ(pageNames().size(), 4u);
	EXPECT_EQ(pageNames().front(), "t16.png");
	selector->buttonClicked(GuiId::TexturesPrevious);
	EXPECT_EQ(selector->getPage(), 0);

	// a few pixels more keep the page size: the paging buttons still move with the bottom
	selector->reallocate(core::dimension2du(1200, 450));
	EXPECT_EQ(selector->getPageSize(), 16u);
	EXPECT_EQ(window->getElementFromId(GuiId::TexturesPrevious, true)->getRelativePosition(),
		core::recti(10, 372, 60, 392));
	// Too low for a single row. Paging has to cope with a page size of zero, and the page is
	// simply empty.
	selector->reallocate(core::dimension2du(1200, 150));
	EXPECT_EQ(selector->getPageSize(), 0u);
	EXPECT_TRUE(pageNames().empty());
}

TEST_F(SelectorFolder, FilesThatAreNoTexturesLeaveTheListWithALineEachAndThePageClosesUp)
{
	const std::string good = TempDir::read(texture("a-good.png", 32));
	const std::string jpg = TempDir::read(texture("b-good.jpg", 64));
	folder.write("textures/c-empty.png", "");
	folder.write("textures/d-words.jpg", "only words, no picture");
	folder.write("textures/e-cut.jpg", jpg.substr(0, jpg.size() / 3));
	folder.write("textures/f-damaged.png", good);
	ASSERT_TRUE(TextureFiles::damage(folder / "textures/f-damaged.png", 50, 30));
	ASSERT_TRUE(TextureFiles::writeBlackPng(folder / "textures/g-huge.png", 16384, 16384));
	texture("h-gr\xC3\xBCn.png");
	texture("i-good.bmp");
	texture("j-good.png");
	texture("k-good.png");
	// Capturing has to begin before build(), which already writes the warnings for the empty file
	// and the name beyond ASCII.
	testing::internal::CaptureStderr();
	build(800, 240);
	ASSERT_EQ(selector->getPageSize(), 4u);
	// names known from the listing alone are left out at once
	const std::string atStart = testing::internal::GetCapturedStderr();
	EXPECT_NE(atStart.find("c-empty.png"), std::string::npos);
	EXPECT_NE(atStart.find("h-gr??n.png"), std::string::npos);
	// Eleven files less those two. The four broken ones are still listed, because they are found
	// out after the window opens.
	EXPECT_EQ(selector->getNames().size(), 9u);

	testing::internal::CaptureStderr();
	selector->open();
	settle();
	// The broken files sat between b-good and i-good. Later names move up into their places, so
	// page 0 stays full.
	EXPECT_EQ(pageNames(), (Names{"a-good.png", "b-good.jpg", "i-good.bmp", "j-good.png"}));
	selector->buttonClicked(GuiId::TexturesNext);
	settle();
	EXPECT_EQ(pageNames(), (Names{"k-good.png"}));
	const std::string shown = testing::internal::GetCapturedStderr();
	for (const char* name : {"d-words.jpg", "e-cut.jpg", "f-damaged.png", "g-huge.png"})
	{
		const std::string line = std::string("Warning: texture ") + name + " skipped: ";
		const std::size_t at = shown.find(line);
		ASSERT_NE(at, std::string::npos) << name << "\n" << shown;
		EXPECT_EQ(shown.find(name, at + line.size()), std::string::npos) << "one line only: " << name;
	}
	EXPECT_EQ(selector->matchCount(), 5u);
	Receiver receiver;
	selector->addSubscriber(&receiver);
	// The selector is still open on page 1 and the new request doesn't turn it back, so the first
	// thumbnail is k-good.png.
	selector->buttonClicked(GuiId::TexturesFirstThumb);
	ASSERT_NE(receiver.last, nullptr);
	EXPECT_EQ(receiver.last->getName().getPath(), io::path((folder / "textures/k-good.png").c_str()));
}

TEST(TextureSelector, ATallWindowNeverGivesThumbnailsTheCrossSectionEditorsIds)
{
	EXPECT_EQ(TextureSelector::pageSizeFor(720), 36u);
	// At all these heights the size stays at 96, that is 24 rows of four. The last thumbnail's id
	// is then the first plus 95 and has to stay below GridCycle, or one id would stand for two
	// buttons.
	for (u32 height : {1620u, 1680u, 2160u, 100000u})
	{
		const u32 size = TextureSelector::pageSizeFor(height);
		EXPECT_EQ(size % 4, 0u);
		EXPECT_LT(GuiId::TexturesFirstThumb + static_cast<s32>(size) - 1, GuiId::GridCycle) << height;
		EXPECT_EQ(size, 96u) << height;
	}
}

TEST(TextureCatalog, TakesTheFourImageEndingsInAnyCaseAndPlainNames)
{
	// The last ending decides, so a.png.txt is out. A bare .png counts, while png and pn are
	// shorter than the ending, so the comparison must not reach back before the start of the name.
	const struct
	{
		const char* name;
		bool texture;
	} names[] = {{"a.png", true}, {"a.PNG", true}, {"b.jpg", true}, {"c.JpEg", true}, {"d.bmp", true},
		{"sub/e.jpeg", true}, {".png", true}, {"png", false}, {"pn", false}, {"a.gif", false}, {"a.png.txt", false},
		{"a.tga", false}, {"a_png", false}, {"jpeg", false}, {"", false}};
	for (const auto& n : names)
		EXPECT_EQ(TextureCatalog::isTextureName(n.name), n.texture) << n.name;
	EXPECT_TRUE(TextureCatalog::isPlainName("rocks/Grey stone-2.png"));
	EXPECT_FALSE(TextureCatalog::isPlainName("gr\xC3\xBCn.png"));
	EXPECT_FALSE(TextureCatalog::isPlainName("line\nbreak.png"));
}

TEST_F(SelectorFolder, ARequestWhileAnotherWaitsTakesItsPlace)
{
	texture("dirt.png");
	build(800, 400);
	gui::IGUIEnvironment* gui = device()->getGUIEnvironment();
	gui::IGUIButton* ground1 = gui->addButton(core::recti(0, 0, 50, 50), nullptr, GuiId::Ground1);
	gui::IGUIButton* ground2 = gui->addButton(core::recti(0, 0, 50, 50), nullptr, GuiId::Ground1 + 1);
	Receiver terrain, road;
	// A request is a button followed by its subscriber. Once a subscriber is queued, the next
	// addButton() starts afresh, so ground2 replaces ground1 instead of joining it.
	selector->addButton(ground1);
	selector->addSubscriber(&terrain);
	selector->addButton(ground2);
	selector->addSubscriber(&terrain);
	EXPECT_EQ(selector->getQueuedButtonCount(), 1u);
	EXPECT_EQ(selector->getQueuedSubscriberCount(), 1u);
	// A subscriber after a complete request also starts a new one, this time without a button, so
	// ground2 is dropped too and neither button's image changes.
	selector->addSubscriber(&road);
	EXPECT_EQ(selector->getQueuedButtonCount(), 0u);
	selector->buttonClicked(GuiId::TexturesFirstThumb);
	EXPECT_EQ(terrain.calls, 0);
	EXPECT_EQ(road.calls, 1);
	EXPECT_EQ(buttonImage(ground1, "Image"), nullptr);
	EXPECT_EQ(buttonImage(ground2, "Image"), nullptr);

	// an empty subscriber (a road that isn't there) is skipped; the buttons still show the choice
	selector->addButton(ground2);
	selector->addSubscriber(nullptr);
	selector->buttonClicked(GuiId::TexturesFirstThumb);
	EXPECT_NE(buttonImage(ground2, "Image"), nullptr);
	EXPECT_FALSE(selector->isOpen());
}

TEST_F(SelectorFolder, ASubscriberThatIsGoneMeanwhileIsLeftOut)
{
	texture("dirt.png");
	Receiver kept, gone;
	// The receiver called gone still exists as an object, which lets the test count its calls;
	// this predicate alone declares it gone.
	alive = [&](ITextureSubscriber* s) { return s == &kept; };
	build(800, 400);
	selector->addSubscriber(&gone);
	selector->buttonClicked(GuiId::TexturesFirstThumb);
	EXPECT_EQ(gone.calls, 0);
	selector->addSubscriber(&kept);
	selector->buttonClicked(GuiId::TexturesFirstThumb);
	EXPECT_EQ(kept.calls, 1);
}
