#ifndef VTE_GUI_PANELSERVICES_H
#define VTE_GUI_PANELSERVICES_H

#include <irrlicht.h>

#include <functional>

class Brush;
class ITextureRequests;
class Sky;
class Terrain;

//! What the tool box and its panels need from the editor around them.
struct PanelServices
{
	irr::gui::IGUIEnvironment* gui = nullptr;
	irr::scene::ISceneManager* sceneManager = nullptr;
	//! the editor's icon folder, ending with a separator
	irr::io::path iconDir;
	//! the editor window's client size
	irr::core::dimension2du screenSize;
	//! the brush the terrain panel fills and the 3D view applies; not owned
	Brush* brush = nullptr;
	//! the open track's terrain and sky, whose textures the terrain panel's buttons
	//! choose; null (or no function) while no track is open
	std::function<Terrain*()> terrain;
	std::function<Sky*()> sky;
	//! where texture requests go; not owned
	ITextureRequests* textures = nullptr;
	//! the object library's files (the mounted editor/xml folder); may be null
	irr::io::IFileArchive* libraryFiles = nullptr;
	//! the object library's thumbnails, ending with a separator
	irr::io::path thumbnailDir;
};

#endif
