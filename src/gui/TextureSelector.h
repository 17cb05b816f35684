#ifndef VTE_GUI_TEXTURESELECTOR_H
#define VTE_GUI_TEXTURESELECTOR_H

#include "base/ITextureSubscriber.h"
#include "gui/ITextureRequests.h"
#include "images/TextureCatalog.h"

#include <irrlicht.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ThumbnailWorkers;

//! The window beside the tool box that shows the textures of the texture folder as
//! pages of thumbnail buttons, with a search box. Whoever wants a texture queues the
//! buttons that should show it and the subscribers that should receive it, and opens
//! the selector; a click on a thumbnail gives the texture to all of them and closes it.
//!
//! Start-up reads only the folder's names. A page's thumbnails are decoded, small,
//! when the page is first shown (on worker threads, kept once made), and a texture is
//! loaded whole through the video driver only when it is chosen. A file that turns out
//! not to be a usable texture leaves the list, with a line on the error stream, and
//! the page closes up.
//!
//! The selector owns neither the textures (the driver's cache does) nor the queued
//! buttons and subscribers.
class TextureSelector : public ITextureRequests
{
public:
	struct Setup
	{
		irr::IrrlichtDevice* device = nullptr;
		irr::core::dimension2du screenSize;
		//! the folder of texture_previous.png, texture_next.png, loading_screen.jpg and quib.png
		irr::io::path iconDir;
		//! the folder archive of the game's textures; none gives an empty selector
		irr::io::IFileArchive* textures = nullptr;
		//! draws one frame of the editor: the loading picture and the progress strip
		std::function<void()> render;
		//! sets (true) or clears the 3D view's dialogOpen
		std::function<void(bool)> setDialogOpen;
		//! whether a queued subscriber is still part of the track (a road can be
		//! undone and freed while the selector is open); unset, every one is
		std::function<bool(ITextureSubscriber*)> isAlive;
		//! hands a chosen texture to a live subscriber, so that the change can be
		//! one step of the undo history; unset, the subscriber's `notify` takes it
		std::function<void(ITextureSubscriber*, irr::video::ITexture*)> deliver;
		//! takes each warning about a texture skipped (one line, no line feed);
		//! unset, they go to the error stream
		std::function<void(const std::string&)> warn;
	};

	//! The side of a thumbnail texture in pixels; the buttons scale it to theirs.
	static constexpr irr::u32 ThumbnailSide = 64;
	//! A page flip waits at most this long for its thumbnails; later ones follow frame by frame.
	static constexpr irr::u32 PageWaitMs = 150;

	//! Builds the window, shows the loading picture and the progress strip while it
	//! reads the folder's names, and ends hidden.
	explicit TextureSelector(const Setup& setup);
	~TextureSelector() override;
	TextureSelector(const TextureSelector&) = delete;
	TextureSelector& operator=(const TextureSelector&) = delete;

	//! Queues a button to show the next chosen texture, then opens. A request (its
	//! buttons, then its subscriber) that comes while an earlier one waits replaces it.
	void addButton(irr::gui::IGUIButton* button) override;
	//! Queues a receiver of the next chosen texture, then opens.
	void addSubscriber(ITextureSubscriber* subscriber) override;
	//! Shows the window (on the page it had) and blocks the 3D view.
	void open();
	//! Hides the window, forgets the queues and lets the 3D view go on.
	void close();
	bool isOpen() const;

	//! The paging buttons, "Cancel" and the thumbnails, by ID.
	void buttonClicked(irr::s32 id);
	//! The search text changed: back to page 0.
	void searchChanged();
	void showPage(irr::s32 page);
	//! Gives the texture of thumbnail i to the queued buttons and subscribers and
	//! empties the queues; false (queues kept) when its file doesn't load after all.
	bool choose(irr::u32 index);
	irr::u32 matchCount() const;
	//! Fits the window to a new window size; a new page size starts again on page 0.
	void reallocate(const irr::core::dimension2du& screenSize);
	//! Puts the thumbnails made since the last frame on their buttons; once a frame.
	void update();

	//! Thumbnails are still being made for what was asked.
	bool isLoading() const;
	irr::gui::IGUIWindow* getWindow() const { return window; }
	irr::gui::IGUIEditBox* getSearchBox() const { return searchBox; }
	irr::s32 getPage() const { return page; }
	irr::u32 getPageSize() const { return pageSize; }
	irr::gui::IGUIButton* getThumbnailButton(irr::u32 i) const;
	//! The name inside the texture folder of what thumbnail i stands for; empty when hidden.
	irr::io::path getThumbnailName(irr::u32 i) const;
	//! The names still in the list, in order.
	std::vector<irr::io::path> getNames() const;
	irr::u32 getQueuedButtonCount() const { return static_cast<irr::u32>(targetButtons.size()); }
	irr::u32 getQueuedSubscriberCount() const { return static_cast<irr::u32>(subscribers.size()); }

	//! How many thumbnails a page holds in a window this tall: four a row, as many
	//! rows as fit, at most as many as there are IDs for.
	static irr::u32 pageSizeFor(irr::u32 height);

private:
	struct Thumb
	{
		irr::gui::IGUIButton* button = nullptr;
		//! the catalog entry shown, or -1
		irr::s32 entry = -1;
	};

	void replaceUnanswered();
	void scan(const irr::core::dimension2du& screenSize);
	void createThumbnails(const irr::core::dimension2du& screenSize);
	void removeThumbnails();
	//! Fills the buttons from the catalog; asks for the missing thumbnails when visible.
	void layoutPage();
	void requestThumbnails();
	//! Waits up to `ms` for the page's thumbnails.
	void waitForPage(irr::u32 ms);
	//! Turns finished thumbnails into textures; true when an entry left the list.
	bool applyResults();
	void dropEntry(irr::u32 entry, const std::string& why);
	bool pageHasPending() const;

	irr::IrrlichtDevice* device;
	irr::video::IVideoDriver* driver;
	irr::gui::IGUIEnvironment* gui;
	irr::io::IFileArchive* archive;
	irr::io::path iconDir;
	std::function<void()> render;
	std::function<void(bool)> setDialogOpen;
	std::function<bool(ITextureSubscriber*)> isAlive;
	std::function<void(ITextureSubscriber*, irr::video::ITexture*)> deliver;
	std::function<void(const std::string&)> warn;
	void warnSkipped(const irr::io::path& name, const std::string& why);

	irr::gui::IGUIWindow* window = nullptr;
	irr::gui::IGUIEditBox* searchBox = nullptr;
	irr::u32 pageSize = 0;
	TextureCatalog textures;
	std::vector<Thumb> thumbnails;
	irr::s32 page = 0;
	irr::gui::IGUIButton* nextButton = nullptr;
	irr::gui::IGUIButton* previousButton = nullptr;
	irr::gui::IGUIButton* cancelButton = nullptr;
	std::vector<ITextureSubscriber*> subscribers;
	std::vector<irr::gui::IGUIButton*> targetButtons;
	std::unique_ptr<ThumbnailWorkers> workers;
};


#endif
