#ifndef VTE_GUI_PANELSERVICES_H
#define VTE_GUI_PANELSERVICES_H

#include <irrlicht.h>

class ITextureRequests;
class Viewport;

//! What the tool box and its panels need from the editor around them.
struct PanelServices
{
	irr::gui::IGUIEnvironment* gui = nullptr;
	irr::scene::ISceneManager* sceneManager = nullptr;
	//! the editor's icon folder, ending with a separator
	irr::io::path iconDir;
	//! the editor window's client size
	irr::core::dimension2du screenSize;
	//! the 3D view the panels edit through; may be null where no view is needed
	Viewport* viewport = nullptr;
	//! where texture requests go; not owned
	ITextureRequests* textures = nullptr;
	//! the object library's files (the mounted editor/xml folder); may be null
	irr::io::IFileArchive* libraryFiles = nullptr;
	//! the object library's thumbnails, ending with a separator
	irr::io::path thumbnailDir;
};

#endif
