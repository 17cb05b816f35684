/*
 * Decodes picture files into cell-sized images, caches them by name and copies them side by side
 * into one texture. For each name compose() asks picture(), which calls load() only for names not
 * yet in the map. Each non-null map entry holds a reference of its own, which the destructor
 * drops.
 */
#include "images/ThumbnailSheet.h"

#include "images/ThumbnailDecoder.h"

using namespace irr;

namespace
{
const io::path SheetName = "objects panel thumbnails";

u32 powerOfTwoAtLeast(u32 n)
{
	u32 p = 1;
	while (p < n)
		p <<= 1;
	return p;
}
} // namespace

ThumbnailSheet::ThumbnailSheet(video::IVideoDriver* driver, io::IFileSystem* files, const io::path& folder,
	const io::path& standIn)
	: driver(driver), files(files), folder(folder), standIn(standIn)
{
}

ThumbnailSheet::~ThumbnailSheet()
{
	for (auto& entry : pictures)
		if (entry.second)
			entry.second->drop();
	if (image)
		image->drop();
	if (texture)
		driver->removeTexture(texture);
}

// Cells run left to right, then down: i = 5 gives column 1, row 1, so the rectangle from (50, 50)
// to (100, 100).
core::recti ThumbnailSheet::cell(u32 i)
{
	const s32 x = static_cast<s32>((i % Columns) * Cell), y = static_cast<s32>((i / Columns) * Cell);
	return core::recti(x, y, x + static_cast<s32>(Cell), y + static_cast<s32>(Cell));
}

video::IImage* ThumbnailSheet::load(const io::path& path)
{
	// the engine's image loaders trust what a damaged file says; the decoder checks
	// it and never holds more than a row of a large picture
	Thumbnail decoded = ThumbnailDecoder::decode(files->getAbsolutePath(path).c_str(), Cell);
	if (!decoded.ok)
		return nullptr;
	// The false makes the image copy the pixels, which is needed because `decoded` dies on return.
	return driver->createImageFromData(video::ECF_A8R8G8B8, core::dimension2du(Cell, Cell), decoded.pixels.data(), false);
}

video::IImage* ThumbnailSheet::picture(const core::stringw& name)
{
	const auto known = pictures.find(name);
	if (known != pictures.end())
		return known->second;
	video::IImage* found = name.empty() ? nullptr : load(folder + io::path(name));
	if (!found && !name.empty())
	{
		// the stand-in is kept under the empty name
		found = picture(core::stringw());
		// Two entries now share one image, and the destructor drops it once for each.
		if (found)
			found->grab();
	}
	else if (!found)
		found = load(folder + standIn);
	// A null is stored too, so a file that failed is not tried again.
	pictures[name] = found;
	return found;
}

video::ITexture* ThumbnailSheet::compose(const std::vector<core::stringw>& names)
{
	if (image)
		image->drop();
	image = nullptr;
	if (texture)
		driver->removeTexture(texture);
	texture = nullptr;
	if (names.empty())
		return nullptr;

	// Rounds up: 5 names give (5 + 3) / 4 = 2 rows, so 200 by 100 pixels, held in a 256 by 128
	// image.
	const u32 rows = (static_cast<u32>(names.size()) + Columns - 1) / Columns;
	image = driver->createImage(video::ECF_A8R8G8B8,
		core::dimension2du(powerOfTwoAtLeast(Columns * Cell), powerOfTwoAtLeast(rows * Cell)));
	image->fill(video::SColor(0, 0, 0, 0));
	for (u32 i = 0; i < names.size(); ++i)
		if (video::IImage* p = picture(names[i]))
			p->copyTo(image, cell(i).UpperLeftCorner);

	// a picture drawn at its own size needs no smaller copies
	const bool mipMaps = driver->getTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS);
	// The flag belongs to the whole driver, so its old value is put back after this one texture.
	driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
	texture = driver->addTexture(SheetName, image);
	driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, mipMaps);
	return texture;
}
