#ifndef VTE_BASE_DATAFILE_H
#define VTE_BASE_DATAFILE_H

#include <irrlicht.h>

#include <string>

//! The files a track file names (models, textures, music) as the engine's file system
//! finds them. A name from a file is untrusted: it is followed only when it is a plain
//! relative path and leads to a regular file inside the mounted data folders or the
//! working folder. A folder read as a model or a picture makes the engine's loaders
//! ask for absurd amounts of memory.
class DataFile
{
public:
	enum class Kind
	{
		Missing, //!< names nothing the file system finds
		File, //!< a regular file inside the folders
		Refused //!< not a plain path, or a folder, a device, a place outside the folders
	};

	//! Not empty; no leading "/", no "\\"; no empty, "." or ".." part; text an XML
	//! attribute can hold (see XmlText), so the export can name the file too.
	static bool isPlainPath(const std::string& name);

	//! What the name leads to.
	static Kind kind(irr::io::IFileSystem* files, const irr::io::path& name);
	//! The file the name leads to, opened, when it is `Kind::File`; null otherwise.
	//! The caller drops it.
	static irr::io::IReadFile* open(irr::io::IFileSystem* files, const irr::io::path& name);

	//! A texture by a name from a file: the driver's texture when the name leads to a
	//! regular file; null for a name that finds nothing, and null with `refused` set
	//! for one that `kind` refuses (and a warning on the error stream).
	static irr::video::ITexture* texture(irr::scene::ISceneManager* manager, const irr::io::path& name,
		bool* refused = nullptr);
	//! A model by a name from a file: a model already loaded under that name, or one
	//! loaded from the regular file the name leads to; null otherwise.
	static irr::scene::IAnimatedMesh* mesh(irr::scene::ISceneManager* manager, const irr::io::path& name);

private:
	static irr::io::IReadFile* open(irr::io::IFileSystem* files, const irr::io::path& name, Kind* kind);
};

#endif
