#ifndef VTE_TRACK_NEWROADTEXTURE_H
#define VTE_TRACK_NEWROADTEXTURE_H

#include <irrlicht.h>

//! The texture a new road starts with, so that it shows as a road at once: the
//! texture folder's first road texture, or a plain asphalt grey when it has none
//! (or none that loads).
class NewRoadTexture
{
public:
	//! The name of the plain grey.
	static constexpr const char* PlainName = "asphalt_plain_grey.png";

	//! A texture for roads: its file name (any case) holds "asphalt" or "road".
	static bool isRoadTexture(const irr::io::path& name);
	//! The index in the archive's list of its first road texture by name; -1 for none.
	static irr::s32 firstIn(const irr::io::IFileArchive* textures);
	//! That texture loaded, else the plain grey (made once, then the driver's).
	static irr::video::ITexture* pick(irr::video::IVideoDriver* driver, irr::io::IFileSystem* files,
		irr::io::IFileArchive* textures);
	static irr::video::ITexture* plainGrey(irr::video::IVideoDriver* driver);
};

#endif
