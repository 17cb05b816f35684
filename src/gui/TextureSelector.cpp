#include "gui/TextureSelector.h"

#include "base/GuiIds.h"
#include "images/TextureFileLoader.h"

using namespace irr;

void TextureSelector::replaceUnanswered()
{
	// a request is complete once its subscriber is queued; a new one that arrives
	// while the selector is open takes its place: kept together, two ground buttons
	// would show the texture that only the last one's terrain layer gets
	if (isOpen() && !subscribers.empty())
	{
		targetButtons.clear();
		subscribers.clear();
	}
}

void TextureSelector::addButton(gui::IGUIButton* button)
{
	replaceUnanswered();
	targetButtons.push_back(button);
	open();
}

void TextureSelector::addSubscriber(ITextureSubscriber* subscriber)
{
	replaceUnanswered();
	subscribers.push_back(subscriber);
	open();
}

void TextureSelector::open()
{
	const bool wasOpen = window->isVisible();
	window->setVisible(true);
	// not modal: keep it above the panels
	gui->getRootGUIElement()->bringToFront(window);
	if (setDialogOpen)
		setDialogOpen(true);
	if (!wasOpen)
	{
		// a search typed for the last choice would hide textures from this one
		if (searchBox->getText()[0] != 0)
		{
			searchBox->setText(L"");
			textures.setSearch(L"");
			page = 0;
		}
		// a hidden page asked for no thumbnails
		layoutPage();
		waitForPage(PageWaitMs);
	}
}

void TextureSelector::close()
{
	window->setVisible(false);
	targetButtons.clear();
	subscribers.clear();
	if (setDialogOpen)
		setDialogOpen(false);
}

bool TextureSelector::isOpen() const
{
	return window->isVisible();
}

void TextureSelector::buttonClicked(s32 id)
{
	if (id == GuiId::TexturesPrevious)
	{
		if (page > 0)
			--page;
		showPage(page);
	}
	else if (id == GuiId::TexturesNext)
	{
		if (static_cast<u64>(page + 1) * pageSize < matchCount())
			++page;
		showPage(page);
	}
	else if (id == GuiId::TexturesCancel)
	{
		targetButtons.clear();
		subscribers.clear();
		close();
	}
	else if (id >= GuiId::TexturesFirstThumb && id < GuiId::TexturesFirstThumb + static_cast<s32>(pageSize))
	{
		// a file that fails to load after all leaves the page, and the designer picks again
		if (choose(static_cast<u32>(id - GuiId::TexturesFirstThumb)))
			close();
	}
}

void TextureSelector::searchChanged()
{
	textures.setSearch(searchBox->getText());
	page = 0;
	// typing never waits for thumbnails: they follow frame by frame
	layoutPage();
}

void TextureSelector::showPage(s32 p)
{
	page = p < 0 ? 0 : p;
	layoutPage();
	waitForPage(PageWaitMs);
}

bool TextureSelector::choose(u32 index)
{
	if (index >= thumbnails.size() || thumbnails[index].entry < 0)
		return false;
	const u32 entry = static_cast<u32>(thumbnails[index].entry);
	std::string why;
	video::ITexture* texture = TextureFileLoader::load(driver, device->getFileSystem(), archive,
		textures[entry].archiveIndex, why);
	if (!texture)
	{
		dropEntry(entry, why);
		layoutPage();
		return false;
	}
	for (gui::IGUIButton* button : targetButtons)
	{
		button->setImage(texture);
		button->setPressedImage(texture);
	}
	for (ITextureSubscriber* subscriber : subscribers)
		if (subscriber && (!isAlive || isAlive(subscriber)))
		{
			if (deliver)
				deliver(subscriber, texture);
			else
				subscriber->notify(texture);
		}
	targetButtons.clear();
	subscribers.clear();
	return true;
}

u32 TextureSelector::matchCount() const
{
	return textures.matchCount();
}

gui::IGUIButton* TextureSelector::getThumbnailButton(u32 i) const
{
	return i < thumbnails.size() ? thumbnails[i].button : nullptr;
}

io::path TextureSelector::getThumbnailName(u32 i) const
{
	if (i >= thumbnails.size() || thumbnails[i].entry < 0)
		return io::path();
	return textures[static_cast<u32>(thumbnails[i].entry)].name;
}

std::vector<io::path> TextureSelector::getNames() const
{
	std::vector<io::path> names;
	for (u32 i = 0; i < textures.size(); ++i)
		if (textures[i].state != TextureCatalog::Dropped)
			names.push_back(textures[i].name);
	return names;
}
