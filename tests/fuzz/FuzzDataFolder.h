#ifndef VTE_TESTS_FUZZ_FUZZDATAFOLDER_H
#define VTE_TESTS_FUZZ_FUZZDATAFOLDER_H

#include "track/B3DMeshWriter.h"
#include "track/MemoryWriteFile.h"

#include <irrlicht.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

//! A small data folder mounted as the editor mounts its own, so that the names a
//! fuzzed track file holds lead to real models and textures and their loading is
//! fuzzed too: the item models, a library object, a static object, the default
//! ground and sky textures, a music file, and a few folders where files could be.
//! Made once per run; removed when the run ends.
inline void mountFuzzDataFolder(irr::IrrlichtDevice* device)
{
	namespace fs = std::filesystem;
	using namespace irr;
	static const std::string root = (fs::temp_directory_path() / ("vte-fuzz-data-" + std::to_string(getpid()))).string();
	fs::create_directories(root + "/textures");
	for (const char* folder : {"models", "library/rocks/boulder", "library/empty-folder", "editor/obj", "music/sub"})
		fs::create_directories(root + "/" + folder);

	scene::IMesh* cube = device->getSceneManager()->getGeometryCreator()->createCubeMesh(core::vector3df(1, 1, 1));
	scene::B3DMeshWriter writer(device->getFileSystem());
	MemoryWriteFile model("model.b3d");
	writer.writeMesh(&model, cube);
	cube->drop();
	for (const char* name : {"models/banana.b3d", "models/gift-box.b3d", "models/nitrotank-small.b3d",
			 "models/nitrotank-big.b3d", "library/rocks/boulder/boulder.b3d", "editor/obj/rock.b3d"})
		std::ofstream(root + "/" + name, std::ios::binary) << model.bytes();
	std::ofstream(root + "/library/rocks/boulder/boulder.obj") << "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
	std::ofstream(root + "/music/Origin.music") << "music";

	video::IVideoDriver* driver = device->getVideoDriver();
	video::IImage* image = driver->createImage(video::ECF_R8G8B8, core::dimension2du(4, 4));
	image->fill(video::SColor(255, 90, 120, 60));
	for (const char* name : {"dirt.jpg", "grass2.jpg", "rock_brown.jpg", "sand2.jpg", "summersky_t.jpg",
			 "summersky_b.jpg", "summersky_w.jpg", "summersky_e.jpg", "summersky_n.jpg", "summersky_s.jpg", "other.png"})
		driver->writeImageToFile(image, (root + "/textures/" + name).c_str());
	image->drop();

	io::IFileSystem* files = device->getFileSystem();
	for (const std::string& folder : {root + "/textures", root + "/editor", root})
		files->addFileArchive(folder.c_str(), false, false, io::EFAT_FOLDER);
	std::atexit([] {
		std::error_code ignored;
		fs::remove_all(root, ignored);
	});
}

#endif
