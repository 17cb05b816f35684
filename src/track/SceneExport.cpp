/*
 * Builds the whole scene text in the constructor, going through the object list three times so
 * that static objects, library objects and items come out grouped, each group in list order.
 * staticObject and libraryObject open an element and placement finishes it, all appending to the
 * shared Text while Names and Copies fill alongside.
 */
#include "track/SceneExport.h"

#include "base/XmlText.h"
#include "base/TextureName.h"
#include "track/ExportText.h"
#include "track/Track.h"

using namespace irr;

namespace
{
bool isStatic(const core::stringc& name)
{
	return name.size() >= 4 && name.subString(0, 4) == "obj/";
}
} // namespace

SceneExport::SceneExport(const std::vector<scene::ISceneNode*>& objects, const std::string& skyLine,
	const std::string& checks, const StartGrid& grid)
{
	Text = "<scene>\n  <track model=\"track.b3d\" x=\"0\" y=\"0\" z=\"0\">\n";
	for (scene::ISceneNode* node : objects)
		if (!Track::isItem(node->getName()) && isStatic(node->getName()))
			staticObject(node);
	Text += "  </track>\n";
	for (scene::ISceneNode* node : objects)
		if (!Track::isItem(node->getName()) && !isStatic(node->getName()))
			libraryObject(node);
	for (scene::ISceneNode* node : objects)
		if (Track::isItem(node->getName()))
		{
			const core::vector3df p = node->getPosition();
			Text += std::string("  <") + node->getName() + " x=\"" + ExportText::number(p.X)
				+ "\" y=\"" + ExportText::number(p.Y) + "\" z=\"" + ExportText::number(p.Z) + "\" />\n";
		}
	Text += skyLine;
	Text += checks;
	Text += grid.sceneText();
	Text += "</scene>\n";
}

void SceneExport::staticObject(scene::ISceneNode* node)
{
	const std::string name = node->getName();
	Names.push_back(pathBaseName(name.c_str()).c_str());
	Text += "    <static-object model=\"" + XmlText::escape(Names.back());
	// The full node name serves as the source path, while the scene names only the file. Two nodes
	// with the same model list it twice.
	Copies.push_back(name);
	if (node->getMaterialCount() > 0)
	{
		const video::SMaterial& material = node->getMaterial(0);
		// Layers are read up to the first one without a texture, and only for the first material.
		for (u32 layer = 0; layer < video::MATERIAL_MAX_TEXTURES && material.getTexture(layer); ++layer)
			Copies.push_back(std::string("obj/") + textureBaseName(material.getTexture(layer)).c_str());
	}
	placement(node);
}

void SceneExport::libraryObject(scene::ISceneNode* node)
{
	Names.push_back(libraryName(node->getName()));
	Text += "  <library name=\"" + XmlText::escape(Names.back());
	placement(node);
}

void SceneExport::placement(scene::ISceneNode* node)
{
	// Begins with the quote that closes the model or name attribute its callers leave open, so it
	// must directly follow them.
	Text += "\" xyz=\"" + ExportText::numbers(node->getPosition()) + "\" hpr=\""
		+ ExportText::numbers(node->getRotation()) + "\" scale=\""
		+ ExportText::numbers(node->getScale()) + "\"/>\n";
}

std::string SceneExport::libraryName(const std::string& modelPath)
{
	const size_t slash = modelPath.rfind('/');
	if (slash == std::string::npos)
		return "";
	// With the only slash at 0, slash - 1 would wrap round and the search would find that slash
	// again, giving "model.b3d" for "/model.b3d" instead of an empty name.
	const size_t before = slash == 0 ? std::string::npos : modelPath.rfind('/', slash - 1);
	const size_t start = before == std::string::npos ? 0 : before + 1;
	return modelPath.substr(start, slash - start);
}
