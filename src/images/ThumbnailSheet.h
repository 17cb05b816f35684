#ifndef VTE_IMAGES_THUMBNAILSHEET_H
#define VTE_IMAGES_THUMBNAILSHEET_H

#include <irrlicht.h>

#include <map>
#include <vector>

//! The pictures of one page of thumbnails, put side by side into one texture.
//!
//! The engine keeps its textures sorted and sorts them again for every texture
//! added, so a texture per thumbnail would make each new page of a large library
//! slower than the last. The sheet adds one texture per page shown and drops the
//! previous one; each picture is read from disk once and kept, scaled to a cell.
class ThumbnailSheet
{
public:
	static constexpr irr::u32 Cell = 50;
	static constexpr irr::u32 Columns = 4;

	//! Pictures (PNG, JPEG or BMP) come from `folder` (ending in a separator); one
	//! that can't be read, is damaged or is larger than a texture may be is replaced
	//! by the folder's `standIn`, and when that is missing the cell is left clear.
	ThumbnailSheet(irr::video::IVideoDriver* driver, irr::io::IFileSystem* files, const irr::io::path& folder,
		const irr::io::path& standIn = "noimg.png");
	~ThumbnailSheet();
	ThumbnailSheet(const ThumbnailSheet&) = delete;
	ThumbnailSheet& operator=(const ThumbnailSheet&) = delete;

	//! Puts these pictures (file names in the folder) into a new sheet texture, in
	//! cell order, and returns it; the previous sheet is dropped. Null for none.
	irr::video::ITexture* compose(const std::vector<irr::core::stringw>& pictures);
	//! Where cell i lies in the sheet.
	static irr::core::recti cell(irr::u32 i);

	//! The last sheet's pixels (kept for inspection).
	const irr::video::IImage* getImage() const { return image; }
	irr::video::ITexture* getTexture() const { return texture; }

private:
	//! The picture scaled to one cell, read once; null when neither it nor the stand-in can be read.
	irr::video::IImage* picture(const irr::core::stringw& name);
	irr::video::IImage* load(const irr::io::path& path);

	irr::video::IVideoDriver* driver;
	irr::io::IFileSystem* files;
	irr::io::path folder;
	irr::io::path standIn;
	std::map<irr::core::stringw, irr::video::IImage*> pictures;
	irr::video::IImage* image = nullptr;
	irr::video::ITexture* texture = nullptr;
};

#endif
