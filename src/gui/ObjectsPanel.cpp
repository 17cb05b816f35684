/*
 * Shows one page of the object library as a grid of buttons and keeps the grid in step with the
 * filter boxes and the window's height. The page number, the two boxes and the library's page size
 * are the state that refresh() turns into pictures and model names. Paging and filtering only
 * change that state and then call refresh(). A new height can change the number of thumbnails, and
 * then the buttons are rebuilt and the paging buttons get new IDs.
 */
#include "gui/ObjectsPanel.h"

#include "base/GuiIds.h"
#include "gui/ToolBox.h"

using namespace irr;

namespace
{
//! The tool box's tab buttons stand above the panel.
const s32 TabsHeight = ToolBox::TabHeight;
const s32 RowHeight = 60;
const s32 ThumbnailSize = 50;
//! the first ID past the objects panel's range (the road panel's first)
const s32 NextPanelsFirstId = GuiId::AddPoint;

core::recti nextBox(u32 height)
{
	// The paging buttons hang from the window's bottom edge: at height 600 they span 455 to 495.
	// The signed height lets a very low window give negative places instead of wrapped ones.
	const s32 h = static_cast<s32>(height);
	return core::recti(195, h - 145, 235, h - 105);
}

core::recti previousBox(u32 height)
{
	const s32 h = static_cast<s32>(height);
	return core::recti(15, h - 145, 55, h - 105);
}
} // namespace

// At height 768 this gives (768 - 200) / 60 = 9 rows, so 36 thumbnails, unless the ID range allows
// fewer rows.
s32 ObjectsPanel::pageSizeFor(u32 height)
{
	// Subtracting 200 from a smaller unsigned height would wrap to a huge number of rows.
	if (height < 200)
		return 0;
	const s32 rows = static_cast<s32>((height - 200) / RowHeight);
	// the next-page button takes the ID after the last thumbnail's
	const s32 mostRows = (NextPanelsFirstId - GuiId::objectsNext(0)) / 4;
	return 4 * core::min_(rows, mostRows);
}

// The library is declared before pageSize and so is initialised first; that is why it works out
// the page size itself instead of reading the member.
ObjectsPanel::ObjectsPanel(gui::IGUIWindow* window, gui::IGUIEnvironment* gui, const io::path& iconDir,
	const io::path& imgDir, io::IFileArchive* libraryFiles, u32 height)
	: gui(gui), library(L"env", pageSizeFor(height), libraryFiles), window(window),
	  pageSize(pageSizeFor(height)), sheet(gui->getVideoDriver(), gui->getFileSystem(), imgDir)
{
	// move() takes an offset, so the current corner is subtracted to land exactly below the tabs.
	window->move(core::position2di(0, TabsHeight) - window->getRelativePosition().UpperLeftCorner);

	categoryBox = gui->addComboBox(core::recti(25, 10, 200, 30), window, GuiId::ObjectCategory);
	categoryBox->addItem(ObjectLibrary::AllCategories, 0);
	categoryBox->setSelected(0);
	addThumbnails();
	for (const core::stringw& category : library.getCategories())
		categoryBox->addItem(category.c_str());

	searchBox = gui->addEditBox(L"", core::recti(25, 40, 200, 60), true, window, GuiId::ObjectSearch);

	video::IVideoDriver* driver = gui->getVideoDriver();
	nextButton = gui->addButton(nextBox(height), window, GuiId::objectsNext(pageSize));
	nextButton->setImage(driver->getTexture(iconDir + "obj_next.png"));
	nextButton->setUseAlphaChannel(true);
	previousButton = gui->addButton(previousBox(height), window, GuiId::objectsPrevious(pageSize));
	previousButton->setImage(driver->getTexture(iconDir + "obj_previous.png"));
	previousButton->setUseAlphaChannel(true);
	refresh();
}

// Button i has the ID ObjectsFirstThumb + i, which lets getModel() turn an ID back into an index.
// Button 5 stands in column 1 of row 1, at (70, 140).
void ObjectsPanel::addThumbnails()
{
	buttons.clear();
	buttons.reserve(static_cast<std::size_t>(pageSize));
	for (s32 i = 0; i < pageSize; ++i)
	{
		const s32 left = 10 + RowHeight * (i % 4);
		const s32 top = 80 + RowHeight * (i / 4);
		gui::IGUIButton* button = gui->addButton(core::recti(left, top, left + ThumbnailSize, top + ThumbnailSize),
			window, GuiId::ObjectsFirstThumb + i);
		button->setUseAlphaChannel(true);
		buttons.push_back(Thumbnail{button, core::stringw()});
	}
}

void ObjectsPanel::refresh()
{
	const s32 selected = categoryBox->getSelected();
	const core::stringw category = selected >= 0 ? categoryBox->getItem(static_cast<u32>(selected)) : L"";
	library.filter(searchBox->getText(), category);
	const std::vector<const LibraryObject*> shown = library.getPage(page);
	std::vector<core::stringw> pictures;
	for (const LibraryObject* object : shown)
		pictures.push_back(object->img);
	video::ITexture* texture = sheet.compose(pictures);
	// This runs over the buttons, not the objects, so that a short page also clears the rest: with
	// 10 objects for 36 buttons, 10 to 35 are hidden and lose their model.
	for (std::size_t i = 0; i < buttons.size(); ++i)
	{
		Thumbnail& thumbnail = buttons[i];
		const bool used = i < shown.size();
		const core::recti cell = ThumbnailSheet::cell(static_cast<u32>(i));
		// a hidden button lets go of the old sheet
		thumbnail.button->setImage(used ? texture : nullptr, cell);
		thumbnail.button->setPressedImage(used ? texture : nullptr, cell);
		thumbnail.button->setVisible(used);
		thumbnail.model = used ? shown[i]->model : core::stringw();
	}
}

// The upper bound comes from the results of the last filter. At either end the page stays put.
void ObjectsPanel::changePage(s32 direction)
{
	if (direction < 0 && page > 0)
		--page;
	else if (direction > 0 && page < library.getPageCount() - 1)
		++page;
	refresh();
}

void ObjectsPanel::filterChanged()
{
	page = 0;
	refresh();
}

bool ObjectsPanel::isThumbnail(s32 id) const
{
	return id >= GuiId::ObjectsFirstThumb && id < GuiId::ObjectsFirstThumb + pageSize;
}

core::stringw ObjectsPanel::getModel(s32 id) const
{
	if (!isThumbnail(id))
		return core::stringw();
	return buttons[static_cast<std::size_t>(id - GuiId::ObjectsFirstThumb)].model;
}

void ObjectsPanel::placePagingButtons(u32 height)
{
	nextButton->setRelativePosition(nextBox(height));
	previousButton->setRelativePosition(previousBox(height));
}

void ObjectsPanel::reallocate(u32, u32 height)
{
	// The window and the paging buttons follow the height even when the page size stays the same,
	// so this comes before the early return.
	window->setMinSize(ToolBox::panelSize(height));
	placePagingButtons(height);
	const s32 size = pageSizeFor(height);
	if (size == pageSize)
		return;
	for (Thumbnail& thumbnail : buttons)
		thumbnail.button->remove();
	buttons.clear();
	// Both page sizes must change before addThumbnails() counts its buttons and refresh() fetches
	// a page.
	library.setPageSize(size);
	pageSize = size;
	addThumbnails();
	refresh();
	nextButton->setID(GuiId::objectsNext(pageSize));
	previousButton->setID(GuiId::objectsPrevious(pageSize));
}
