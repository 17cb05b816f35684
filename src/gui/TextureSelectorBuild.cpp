// Building the selector: its window, the loading picture, the scan of the texture
// folder's names with its progress strip, the thumbnail buttons and their re-fit.
#include "gui/TextureSelector.h"

#include "base/GuiIds.h"
#include "images/ThumbnailWorkers.h"

#include <cstdio>

using namespace irr;

namespace
{
const u32 ProgressSteps = 10;

s32 sx(u32 v) { return static_cast<s32>(v); }

//! A name for the error stream that can't garble a terminal.
std::string printable(const io::path& name)
{
	std::string out;
	for (u32 i = 0; i < name.size(); ++i)
	{
		const unsigned char c = static_cast<unsigned char>(name[i]);
		out += (c >= 0x20 && c <= 0x7E) ? static_cast<char>(c) : '?';
	}
	return out;
}
} // namespace

TextureSelector::TextureSelector(const Setup& setup)
	: device(setup.device), driver(setup.device->getVideoDriver()), gui(setup.device->getGUIEnvironment()),
	  archive(setup.textures), iconDir(setup.iconDir), render(setup.render), setDialogOpen(setup.setDialogOpen),
	  isAlive(setup.isAlive),
	  deliver(setup.deliver), warn(setup.warn),
	  workers(std::make_unique<ThumbnailWorkers>(ThumbnailSide))
{
	const s32 W = sx(setup.screenSize.Width), H = sx(setup.screenSize.Height);
	window = gui->addWindow(core::recti(W - 500, 50, W - 250, H), false, L"Textures", nullptr,
		GuiId::TexturesWindow);
	// hidden from the start (the loading picture covers it anyway): a hidden page
	// asks for no thumbnails, and start-up reads names only
	window->setVisible(false);
	searchBox = gui->addEditBox(L"", core::recti(40, 40, 210, 60), true, window, GuiId::TextureSearch);
	previousButton = gui->addButton(core::recti(10, H - 78, 60, H - 58), window, GuiId::TexturesPrevious);
	previousButton->setImage(driver->getTexture(iconDir + "texture_previous.png"));
	nextButton = gui->addButton(core::recti(190, H - 78, 240, H - 58), window, GuiId::TexturesNext);
	nextButton->setImage(driver->getTexture(iconDir + "texture_next.png"));
	cancelButton = gui->addButton(core::recti(95, H - 78, 155, H - 58), window, GuiId::TexturesCancel, L"Cancel");
	page = 0;
	window->getCloseButton()->setVisible(false);

	gui::IGUIImage* loading = gui->addImage(core::recti(0, 0, W, H), nullptr, GuiId::NoId);
	loading->setScaleImage(true);
	loading->setImage(driver->getTexture(iconDir + "loading_screen.jpg"));
	if (render)
		render();
	scan(setup.screenSize);
	createThumbnails(setup.screenSize);
	showPage(0);
	close();
	loading->remove();
}

TextureSelector::~TextureSelector()
{
	// the threads end before the catalog they report into
	workers.reset();
}

void TextureSelector::scan(const core::dimension2du& screenSize)
{
	const s32 W = sx(screenSize.Width), H = sx(screenSize.Height);
	gui::IGUIImage* progress[ProgressSteps];
	video::ITexture* quib = driver->getTexture(iconDir + "quib.png");
	for (u32 i = 0; i < ProgressSteps; ++i)
	{
		const s32 x = (W - 600) / 2 + 60 * sx(i);
		progress[i] = gui->addImage(core::recti(x, H / 2 - 25, x + 50, H / 2 + 25), nullptr, GuiId::NoId);
		progress[i]->setScaleImage(true);
		progress[i]->setImage(quib);
		progress[i]->setVisible(false);
	}
	const io::IFileList* files = archive ? archive->getFileList() : nullptr;
	const u32 n = files ? files->getFileCount() : 0;
	s32 drawn = -1;
	for (u32 m = 0; m < n; ++m)
	{
		const s32 shown = static_cast<s32>(static_cast<u64>(ProgressSteps) * m / n);
		for (s32 i = 0; i <= shown; ++i)
			progress[i]->setVisible(true);
		if (shown != drawn)
		{
			drawn = shown;
			if (render)
				render();
		}
		const io::path& name = files->getFullFileName(m);
		if (files->isDirectory(m) || !TextureCatalog::isTextureName(name))
			continue;
		// the listing already knows these without opening a file
		if (!TextureCatalog::isPlainName(name))
			warnSkipped(name, "its name has characters beyond ASCII");
		else if (files->getFileSize(m) == 0)
			warnSkipped(name, "it is empty");
		else
			textures.add(name, m);
	}
	for (gui::IGUIImage* picture : progress)
		picture->remove();
}

u32 TextureSelector::pageSizeFor(u32 height)
{
	if (height < 180)
		return 0;
	// a tall window gets no more rows than there are numbers before the
	// cross-section editor's: a thumbnail there would be taken for its buttons
	const u32 mostRows = static_cast<u32>(GuiId::GridCycle - GuiId::TexturesFirstThumb) / 4;
	return core::min_((height - 180) / 60, mostRows) * 4;
}

void TextureSelector::createThumbnails(const core::dimension2du& screenSize)
{
	const s32 H = sx(screenSize.Height);
	pageSize = pageSizeFor(screenSize.Height);
	thumbnails.assign(pageSize, Thumb());
	for (u32 i = 0; i < pageSize; ++i)
	{
		const s32 row = sx(i / 4), x = 10 + 60 * sx(i % 4), y = 80 + 60 * row;
		gui::IGUIButton* button = gui->addButton(core::recti(x, y, x + 50, y + 50), window,
			GuiId::TexturesFirstThumb + sx(i));
		button->setScaleImage(true);
		thumbnails[i].button = button;
	}
	previousButton->setRelativePosition(core::recti(10, H - 78, 60, H - 58));
	nextButton->setRelativePosition(core::recti(190, H - 78, 240, H - 58));
	cancelButton->setRelativePosition(core::recti(95, H - 78, 155, H - 58));
}

void TextureSelector::removeThumbnails()
{
	for (Thumb& thumb : thumbnails)
		thumb.button->remove();
	thumbnails.clear();
}

void TextureSelector::reallocate(const core::dimension2du& screenSize)
{
	const s32 W = sx(screenSize.Width), H = sx(screenSize.Height);
	const u32 height = screenSize.Height > 50 ? screenSize.Height - 50 : 1;
	window->setMinSize(core::dimension2du(250, height));
	// the window fits the new height exactly: kept at its old size it would reach
	// past the bottom of a smaller window
	window->setRelativePosition(core::recti(W - 500, 50, W - 250, 50 + sx(height)));
	if (pageSizeFor(screenSize.Height) == pageSize)
	{
		previousButton->setRelativePosition(core::recti(10, H - 78, 60, H - 58));
		nextButton->setRelativePosition(core::recti(190, H - 78, 240, H - 58));
		cancelButton->setRelativePosition(core::recti(95, H - 78, 155, H - 58));
		return;
	}
	removeThumbnails();
	createThumbnails(screenSize);
	page = 0;
	showPage(0);
}

void TextureSelector::dropEntry(u32 entry, const std::string& why)
{
	TextureCatalog::Entry& e = textures[entry];
	e.state = TextureCatalog::Dropped;
	warnSkipped(e.name, why);
}

void TextureSelector::warnSkipped(const io::path& name, const std::string& why)
{
	const std::string line = "Warning: texture " + printable(name) + " skipped: " + why + " :(";
	if (warn)
		warn(line);
	else
		std::fprintf(stderr, "%s\n", line.c_str());
}
