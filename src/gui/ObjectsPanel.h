#ifndef VTE_GUI_OBJECTSPANEL_H
#define VTE_GUI_OBJECTSPANEL_H

#include "gui/ObjectLibrary.h"
#include "images/ThumbnailSheet.h"

#include <irrlicht.h>

#include <vector>

//! The tool box's objects page: the object library as a grid of thumbnail
//! buttons, four to a row, with a category box, a search box and two paging
//! buttons. A thumbnail stands for one model; the editor routes its click to the
//! 3D view, which places copies of that model.
//!
//! As many thumbnails as the window's height allows; their IDs follow the first
//! thumbnail's, and the paging buttons' IDs follow the last thumbnail's, so they
//! change with the page size.
class ObjectsPanel
{
public:
	//! The panel lives in `window`. Icons come from `iconDir`, thumbnails from
	//! `imgDir` (both ending in a separator), the objects from the files of
	//! `libraryFiles` (may be null: no objects). `height` is the editor window's height.
	ObjectsPanel(irr::gui::IGUIWindow* window, irr::gui::IGUIEnvironment* gui, const irr::io::path& iconDir,
		const irr::io::path& imgDir, irr::io::IFileArchive* libraryFiles, irr::u32 height);
	ObjectsPanel(const ObjectsPanel&) = delete;
	ObjectsPanel& operator=(const ObjectsPanel&) = delete;

	//! Filters by the category box and the search box and shows the current page.
	void refresh();
	//! Back (negative) or forward (positive) one page, within bounds; then refresh.
	void changePage(irr::s32 direction);
	//! The category or the search text changed: back to the first page.
	void filterChanged();
	//! The model of the thumbnail with this ID; empty for another ID or a hidden thumbnail.
	irr::core::stringw getModel(irr::s32 id) const;
	//! Re-fits to an editor window of this size; a new height may change the page size.
	void reallocate(irr::u32 width, irr::u32 height);

	bool isThumbnail(irr::s32 id) const;
	bool isPrevious(irr::s32 id) const { return id == previousButton->getID(); }
	bool isNext(irr::s32 id) const { return id == nextButton->getID(); }

	//! Thumbnails for an editor window `height` pixels high: four per row of 60
	//! pixels below the boxes, none below 260 pixels, and never so many that the IDs
	//! would reach the road panel's.
	static irr::s32 pageSizeFor(irr::u32 height);

	irr::s32 getPage() const { return page; }
	irr::s32 getPageSize() const { return pageSize; }
	ObjectLibrary& getLibrary() { return library; }
	irr::gui::IGUIWindow* getWindow() const { return window; }
	irr::gui::IGUIComboBox* getCategoryBox() const { return categoryBox; }
	irr::gui::IGUIEditBox* getSearchBox() const { return searchBox; }
	irr::gui::IGUIButton* getPreviousButton() const { return previousButton; }
	irr::gui::IGUIButton* getNextButton() const { return nextButton; }
	irr::gui::IGUIButton* getThumbnail(irr::s32 index) const { return buttons[index].button; }
	const ThumbnailSheet& getSheet() const { return sheet; }

private:
	struct Thumbnail
	{
		irr::gui::IGUIButton* button;
		irr::core::stringw model;
	};

	void addThumbnails();
	void placePagingButtons(irr::u32 height);
	irr::gui::IGUIEnvironment* gui;
	ObjectLibrary library;
	irr::gui::IGUIComboBox* categoryBox = nullptr;
	irr::gui::IGUIEditBox* searchBox = nullptr;
	irr::gui::IGUIWindow* window;
	irr::s32 page = 0;
	irr::gui::IGUIButton* nextButton = nullptr;
	irr::gui::IGUIButton* previousButton = nullptr;
	irr::s32 pageSize;
	std::vector<Thumbnail> buttons;
	ThumbnailSheet sheet;
};

#endif
