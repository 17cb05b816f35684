/*
 * Finds a texture for a new road by scanning the archive's file list for a usable name and loading
 * that entry. When there is no match or the load fails, it falls back on a small grey image built
 * in memory and registered with the driver.
 */
#include "track/NewRoadTexture.h"

#include "images/TextureCatalog.h"
#include "images/TextureFileLoader.h"

#include <iostream>
#include <string>

using namespace irr;

bool NewRoadTexture::isRoadTexture(const io::path& name)
{
	if (!TextureCatalog::isTextureName(name))
		return false;
	std::string base(name.c_str());
	// Only the file name counts: "roads/grass.png" is cut to "grass.png" and doesn't match.
	const std::size_t slash = base.find_last_of('/');
	if (slash != std::string::npos)
		base.erase(0, slash + 1);
	for (char& c : base)
		if (c >= 'A' && c <= 'Z')
			c = static_cast<char>(c - 'A' + 'a');
	return base.find("asphalt") != std::string::npos || base.find("road") != std::string::npos;
}

s32 NewRoadTexture::firstIn(const io::IFileArchive* textures)
{
	// Without an archive the list stays null, the loop never runs and the result is -1.
	const io::IFileList* files = textures ? textures->getFileList() : nullptr;
	s32 first = -1;
	for (u32 i = 0; files && i < files->getFileCount(); ++i)
	{
		const io::path& name = files->getFullFileName(i);
		if (files->isDirectory(i) || !isRoadTexture(name) || !TextureCatalog::isPlainName(name))
			continue;
		// by name, whatever order the folder lists them in
		if (first < 0 || name < files->getFullFileName(static_cast<u32>(first)))
			first = static_cast<s32>(i);
	}
	return first;
}

video::ITexture* NewRoadTexture::pick(video::IVideoDriver* driver, io::IFileSystem* files, io::IFileArchive* textures)
{
	const s32 first = firstIn(textures);
	if (first >= 0)
	{
		// Only the first match is tried; if it fails to load, the warning gives the reason and no
		// other road texture is attempted.
		std::string why;
		if (video::ITexture* texture = TextureFileLoader::load(driver, files, textures, static_cast<u32>(first), why))
			return texture;
		std::cerr << "Warning: the road texture " << textures->getFileList()->getFullFileName(static_cast<u32>(first)).c_str()
				  << " can't be used (" << why << "): a new road gets plain grey :(\n";
	}
	return plainGrey(driver);
}

video::ITexture* NewRoadTexture::plainGrey(video::IVideoDriver* driver)
{
	// The driver keeps the texture under this name, so later calls find it here instead of
	// building another.
	if (video::ITexture* made = driver->findTexture(PlainName))
		return made;
	video::IImage* image = driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(8, 8));
	if (!image)
		return nullptr;
	image->fill(video::SColor(255, 92, 92, 96));
	video::ITexture* texture = driver->addTexture(PlainName, image);
	// This gives up the reference createImage returned; the texture is the driver's, so callers
	// must not drop it.
	image->drop();
	return texture;
}
