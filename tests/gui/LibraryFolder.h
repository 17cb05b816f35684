#ifndef VTE_TESTS_GUI_LIBRARYFOLDER_H
#define VTE_TESTS_GUI_LIBRARYFOLDER_H

#include "NullDevice.h"
#include "TempDir.h"

#include <irrlicht.h>

#include <string>

//! A folder of object files mounted in a silent null device, as the editor mounts editor/xml.
class LibraryFolder : public NullDevice
{
public:
	LibraryFolder() : NullDevice(irr::core::dimension2du(1280, 720)) { dir.mkdir("xml"); }

	void write(const std::string& name, const std::string& contents) const { dir.write("xml/" + name, contents); }

	//! One object file: `head` is the root element's opening tag.
	void object(const std::string& file, const std::string& head, const std::string& inner = "") const
	{
		const std::string root = head.substr(1, head.find_first_of(" >/") - 1);
		write(file, head + inner + "</" + root + ">");
	}

	//! Mounts the folder (after its files are written); the device keeps the archive.
	irr::io::IFileArchive* mount() const { return NullDevice::mount(dir / "xml"); }

	TempDir dir;
};

#endif
