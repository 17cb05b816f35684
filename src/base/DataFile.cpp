/*
 * Opens files whose names come from data, through the engine's file system. A name must pass
 * `isPlainPath`; the file it opens, with links resolved, must then be a regular one below a
 * mounted folder or the working folder. `kind`, `texture` and `mesh` rely on the private `open`,
 * which reports its verdict through `*kind` and returns a file the caller drops.
 */
#include "base/DataFile.h"

#include "base/XmlText.h"

#include <filesystem>
#include <iostream>
#include <vector>

using namespace irr;
namespace fs = std::filesystem;

namespace
{
//! The folders a name may lead into, symbolic links resolved.
std::vector<fs::path> roots(io::IFileSystem* files)
{
	std::vector<fs::path> out;
	std::error_code error;
	// A folder that can't be resolved is left out, so nothing counts as inside it.
	auto add = [&](const io::path& folder) {
		const fs::path real = fs::canonical(folder.c_str(), error);
		if (!error)
			out.push_back(real);
	};
	for (u32 i = 0; i < files->getFileArchiveCount(); ++i)
		if (files->getFileArchive(i)->getType() == io::EFAT_FOLDER)
			add(files->getFileArchive(i)->getFileList()->getPath());
	add(files->getWorkingDirectory());
	return out;
}

// Compares whole path parts, so "/data2/x" is not inside "/data", as a plain text prefix would
// have it. Both paths must be resolved already. The folder itself is not inside itself.
bool inside(const fs::path& file, const fs::path& folder)
{
	auto f = file.begin();
	for (auto d = folder.begin(); d != folder.end(); ++d, ++f)
		if (f == file.end() || *f != *d)
			return false;
	return f != file.end();
}
} // namespace

bool DataFile::isPlainPath(const std::string& name)
{
	if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos || !XmlText::isAttributeText(name))
		return false;
	// Checks the parts between slashes one by one: "a/b.png" passes, while "a//b" and "a/" fail on
	// an empty part.
	std::size_t start = 0;
	while (true)
	{
		const std::size_t slash = name.find('/', start);
		const std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
		if (part.empty() || part == "." || part == "..")
			return false;
		if (slash == std::string::npos)
			return true;
		start = slash + 1;
	}
}

io::IReadFile* DataFile::open(io::IFileSystem* files, const io::path& name, Kind* kind)
{
	*kind = Kind::Refused;
	if (!isPlainPath(name.c_str()))
		return nullptr;
	*kind = Kind::Missing;
	io::IReadFile* file = files->createAndOpenFile(name);
	if (!file)
		return nullptr;
	// judged by what was opened, so nothing can change between the check and the read
	std::error_code error;
	// When the opened file's name resolves to nothing on disk, the verdict stays `Missing`.
	const fs::path real = fs::canonical(file->getFileName().c_str(), error);
	if (!error)
	{
		*kind = Kind::Refused;
		if (fs::is_regular_file(real, error))
			for (const fs::path& root : roots(files))
				if (inside(real, root))
				{
					*kind = Kind::File;
					return file;
				}
	}
	// Refused after opening, so the reference must be given back here.
	file->drop();
	return nullptr;
}

DataFile::Kind DataFile::kind(io::IFileSystem* files, const io::path& name)
{
	// Needs no starting value: `open` sets it before its first return.
	Kind found;
	if (io::IReadFile* file = open(files, name, &found))
		file->drop();
	return found;
}

io::IReadFile* DataFile::open(io::IFileSystem* files, const io::path& name)
{
	Kind found;
	return open(files, name, &found);
}

video::ITexture* DataFile::texture(scene::ISceneManager* manager, const io::path& name, bool* refused)
{
	Kind found;
	io::IReadFile* file = open(manager->getFileSystem(), name, &found);
	if (refused)
		*refused = found == Kind::Refused;
	// Only a refusal is reported here; a missing file is left to the caller, who sees null with
	// `refused` false.
	if (found == Kind::Refused)
		std::cerr << "Warning: couldn't load texture < " << name.c_str() << " >!\n";
	if (!file)
		return nullptr;
	video::ITexture* texture = manager->getVideoDriver()->getTexture(file);
	// Only the file is dropped: the texture belongs to the driver, and the caller must not drop it
	// either.
	file->drop();
	return texture;
}

scene::IAnimatedMesh* DataFile::mesh(scene::ISceneManager* manager, const io::path& name)
{
	if (!isPlainPath(name.c_str()))
		return nullptr;
	// a model loaded before under this very name was checked then, or built in memory
	if (scene::IAnimatedMesh* loaded = manager->getMeshCache()->getMeshByName(name))
		return loaded;
	io::IReadFile* file = open(manager->getFileSystem(), name);
	if (!file)
		return nullptr;
	scene::IAnimatedMesh* mesh = manager->getMesh(file);
	file->drop();
	return mesh;
}
