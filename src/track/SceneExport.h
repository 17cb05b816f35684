#ifndef VTE_TRACK_SCENEEXPORT_H
#define VTE_TRACK_SCENEEXPORT_H

#include "track/StartGrid.h"

#include <irrlicht.h>

#include <string>
#include <vector>

//! The text of scene.xml: the track mesh with the static objects inside it, the
//! library objects, the items, the sky, the checklines and the default start.
//! Static objects (node names beginning "obj/") need their model and textures
//! copied beside the scene; `copies` lists them, as paths in the editor folder.
class SceneExport
{
public:
	//! Writes the track's placed objects and items in their order; the sky's line,
	//! the checks element and the start grid as given.
	SceneExport(const std::vector<irr::scene::ISceneNode*>& objects, const std::string& skyLine,
		const std::string& checks, const StartGrid& grid = StartGrid());

	const std::string& text() const { return Text; }
	const std::vector<std::string>& copies() const { return Copies; }
	//! The model and library names written, for the caller to check.
	const std::vector<std::string>& names() const { return Names; }

	//! The last folder of a model path: a/b/c/model.b3d gives c, model.b3d nothing.
	static std::string libraryName(const std::string& modelPath);

private:
	void staticObject(irr::scene::ISceneNode* node);
	void libraryObject(irr::scene::ISceneNode* node);
	void placement(irr::scene::ISceneNode* node);

	std::string Text;
	std::vector<std::string> Copies;
	std::vector<std::string> Names;
};

#endif
