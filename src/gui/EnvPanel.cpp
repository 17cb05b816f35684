/*
 * Fills a panel with a grid of thumbnail buttons, four across, showing one page of an object
 * library narrowed by category and search text. The window height decides how many thumbnails
 * there are, and the library's page size, the range of thumbnail IDs and the IDs of the paging
 * buttons all follow that count, so they have to change together. Filtering, paging and a changed
 * grid all end in the same refill, which also records the model behind each button so that a
 * clicked ID can be turned back into a model.
 */
#include "gui/EnvPanel.h"

#include "base/GuiIds.h"

using namespace irr;

namespace
{
//! The tool box's tab buttons stand above the panel.
const s32 TabsHeight = 50;
const s32 PanelWidth = 250;
const s32 RowHeight = 60;
const s32 ThumbnailSize = 50;
//! the first ID past the objects panel's range (the road panel's first)
const s32 NextPanelsFirstId = GuiId::AddPoint;

// Coordinates count from the panel's top, which is moved to 50 below its parent's: at height 600
// the box spans 455 to 495 inside the panel.
core::recti nextBox(u32 height)
{
	const s32 h = static_cast<s32>(height);
	return core::recti(195, h - 145, 235, h - 105);
}

core::recti previousBox(u32 height)
{
	const s32 h = static_cast<s32>(height);
	return core::recti(15, h - 145, 55, h - 105);
}

core::dimension2du windowSize(u32 height)
{
	const s32 h = static_cast<s32>(height) - TabsHeight;
	// A height of 30 gives -20 here, which the cast would turn into a huge unsigned size.
	return core::dimension2du(PanelWidth, h < 1 ? 1u : static_cast<u32>(h));
}
} // namespace

// At height 600, 400 / 60 gives 6 rows and so 24 thumbnails, unless the ID range allows fewer.
s32 EnvPanel::pageSizeFor(u32 height)
{
	// The unsigned subtraction below would wrap for a smaller height.
	if (height < 200)
		return 0;
	const s32 rows = static_cast<s32>((height - 200) / RowHeight);
	// the next-page button takes the ID after the last thumbnail's
	const s32 mostRows = (NextPanelsFirstId - GuiId::objectsNext(0)) / 4;
	return 4 * core::min_(rows, mostRows);
}

EnvPanel::EnvPanel(gui::IGUIWindow* window, gui::IGUIEnvironment* gui, const io::path& iconDir,
	const io::path& imgDir, io::IFileArchive* libraryFiles, u32 height)
	: gui(gui), imgDir(imgDir), library(L"env", pageSizeFor(height), libraryFiles), window(window),
	  pageSize(pageSizeFor(height))
{
	// move() takes an offset, so the current corner is subtracted to land on a fixed position.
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
	// Comes last because it reads the category and search boxes and fills the thumbnails.
	refresh();
}

// List index and ID offset must stay equal, since getModel() converts one into the other.
// Thumbnail 5 goes to column 1, row 1: left 70, top 140.
void EnvPanel::addThumbnails()
{
	buttons.clear();
	buttons.reserve(static_cast<std::size_t>(pageSize));
	for (s32 i = 0; i < pageSize; ++i)
	{
		const s32 left = 10 + RowHeight * (i % 4);
		const s32 top = 80 + RowHeight * (i / 4);
		gui::IGUIButton* button = gui->addButton(core::recti(left, top, left + ThumbnailSize, top + ThumbnailSize),
			window, GuiId::ObjectsFirstThumb + i);
		// a picture of another size still fills its button
		button->setScaleImage(true);
		button->setUseAlphaChannel(true);
		buttons.push_back(Thumbnail{button, core::stringw()});
	}
}

video::ITexture* EnvPanel::thumbnailTexture(const core::stringw& img)
{
	const auto known = textures.find(img);
	if (known != textures.end())
		return known->second;
	video::IVideoDriver* driver = gui->getVideoDriver();
	video::ITexture* texture = img.empty() ? nullptr : driver->getTexture(imgDir + io::path(img));
	if (!texture)
	{
		const auto standIn = textures.find(core::stringw());
		if (standIn != textures.end())
			texture = standIn->second;
		else
		{
			texture = driver->getTexture(imgDir + "noimg.png");
			textures[core::stringw()] = texture;
		}
	}
	// Failed pictures are remembered too, so later refreshes don't try to load them again.
	textures[img] = texture;
	return texture;
}

void EnvPanel::refresh()
{
	const s32 selected = categoryBox->getSelected();
	const core::stringw category = selected >= 0 ? categoryBox->getItem(static_cast<u32>(selected)) : L"";
	library.filter(searchBox->getText(), category);
	const std::vector<const LibraryObject*> shown = library.getPage(page);
	for (std::size_t i = 0; i < buttons.size(); ++i)
	{
		Thumbnail& thumbnail = buttons[i];
		if (i >= shown.size())
		{
			thumbnail.button->setVisible(false);
			// Otherwise the hidden button's ID would still yield the model of an earlier page.
			thumbnail.model = L"";
			continue;
		}
		video::ITexture* texture = thumbnailTexture(shown[i]->img);
		thumbnail.button->setVisible(true);
		thumbnail.button->setImage(texture);
		thumbnail.button->setPressedImage(texture);
		thumbnail.model = shown[i]->model;
	}
}

void EnvPanel::changePage(s32 direction)
{
	if (direction < 0 && page > 0)
		--page;
	else if (direction > 0 && page < library.getPageCount() - 1)
		++page;
	refresh();
}

void EnvPanel::filterChanged()
{
	// The new result may have fewer pages than the one shown before.
	page = 0;
	refresh();
}

bool EnvPanel::isThumbnail(s32 id) const
{
	return id >= GuiId::ObjectsFirstThumb && id < GuiId::ObjectsFirstThumb + pageSize;
}

core::stringw EnvPanel::getModel(s32 id) const
{
	// Also keeps the index below within the list, which holds pageSize entries.
	if (!isThumbnail(id))
		return core::stringw();
	return buttons[static_cast<std::size_t>(id - GuiId::ObjectsFirstThumb)].model;
}

void EnvPanel::placePagingButtons(u32 height)
{
	nextButton->setRelativePosition(nextBox(height));
	previousButton->setRelativePosition(previousBox(height));
}

void EnvPanel::reallocate(u32, u32 height)
{
	window->setMinSize(windowSize(height));
	placePagingButtons(height);
	const s32 size = pageSizeFor(height);
	if (size == pageSize)
		return;
	for (Thumbnail& thumbnail : buttons)
		thumbnail.button->remove();
	// The pointers must not outlive the buttons just removed from the GUI.
	buttons.clear();
	library.setPageSize(size);
	// Must be set before addThumbnails(), which creates this many buttons.
	pageSize = size;
	addThumbnails();
	refresh();
	// Growing from 20 to 24 thumbnails hands the next button's old ID to a thumbnail, so both
	// paging buttons move up.
	nextButton->setID(GuiId::objectsNext(pageSize));
	previousButton->setID(GuiId::objectsPrevious(pageSize));
}
