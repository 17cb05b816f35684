#ifndef VTE_TESTS_NULLDEVICE_H
#define VTE_TESTS_NULLDEVICE_H

#include <irrlicht.h>

#include <stdexcept>
#include <string>

//! The engine on its null driver, silent unless asked otherwise, for whatever needs a
//! scene, a video driver, a file system or a GUI without a window. Hold it before
//! anything made from it (as the first member or base), so that it is dropped last:
//! scene nodes, meshes and textures released after their device are what the leak
//! checker reports.
class NullDevice
{
public:
	//! The engine's own default window size; a GUI or a camera that cares asks for its own.
	static irr::core::dimension2du defaultSize() { return irr::core::dimension2du(800, 600); }

	explicit NullDevice(const irr::core::dimension2du& windowSize = defaultSize(),
		irr::ELOG_LEVEL logging = irr::ELL_NONE)
	{
		irr::SIrrlichtCreationParameters p;
		p.DriverType = irr::video::EDT_NULL;
		p.WindowSize = windowSize;
		p.LoggingLevel = logging;
		Device = irr::createDeviceEx(p);
		if (!Device)
			throw std::runtime_error("the engine made no null device");
	}
	~NullDevice() { Device->drop(); }
	NullDevice(const NullDevice&) = delete;
	NullDevice& operator=(const NullDevice&) = delete;

	irr::IrrlichtDevice* device() const { return Device; }
	irr::scene::ISceneManager* scene() const { return Device->getSceneManager(); }
	irr::scene::ISceneNode* root() const { return scene()->getRootSceneNode(); }
	irr::video::IVideoDriver* driver() const { return Device->getVideoDriver(); }
	irr::io::IFileSystem* files() const { return Device->getFileSystem(); }
	irr::gui::IGUIEnvironment* gui() const { return Device->getGUIEnvironment(); }

	//! Mounts a folder with the engine's own folder archive, its names as written and
	//! with their paths below the folder. The file system keeps the archive; null
	//! when the folder can't be mounted.
	irr::io::IFileArchive* mount(const std::string& folder) const
	{
		irr::io::IFileArchive* archive = nullptr;
		files()->addFileArchive(folder.c_str(), false, false, irr::io::EFAT_FOLDER, "", &archive);
		return archive;
	}

private:
	irr::IrrlichtDevice* Device = nullptr;
};

#endif
