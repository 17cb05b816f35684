// Makes the models of the data folder with the B3D writer: the pick-up items (in
// models/ for the game and in editor/items/ for the editor itself),
// the corner indicator, and the object library with its XML files and thumbnails.
#include "Canvas.h"
#include "Models.h"
#include "Thumbnail.h"

#include "base/XmlText.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace
{

int failures = 0;

void check(bool ok, const std::string& what)
{
	if (!ok)
	{
		std::fprintf(stderr, "could not write %s\n", what.c_str());
		++failures;
	}
}

//! Builds and writes one model, with the palette texture beside it; returns the mesh.
irr::scene::SMesh* make(const ModelRecipe& recipe, const fs::path& folder)
{
	fs::create_directories(folder);
	MeshBuilder builder;
	recipe.build(builder);
	irr::scene::SMesh* mesh = builder.finish();
	if (builder.inwardFaces())
	{
		std::fprintf(stderr, "%s: %d faces turned inwards\n", recipe.file.c_str(), builder.inwardFaces());
		++failures;
	}
	const fs::path file = folder / (recipe.file + ".b3d");
	check(MeshBuilder::write(mesh, file.string()), file.string());
	const fs::path texture = folder / palette::FileName;
	if (!fs::exists(texture))
		check(palette::picture().save(texture.string()), texture.string());
	return mesh;
}


void writeLibraryFile(const LibraryEntry& e, const fs::path& file)
{
	const char* kind = e.library ? "library" : "object";
	const std::string model = e.library ? e.model.file + "/" + e.model.file + ".b3d" : e.model.file + ".b3d";
	std::ofstream xml(file, std::ios::binary);
	xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
	xml << "<" << kind << " name=\"" << XmlText::escape(e.name) << "\" category=\"" << XmlText::escape(e.category) << "\">\n";
	xml << "  <img path=\"" << e.model.file << ".png\"/>\n";
	xml << "  <model path=\"" << model << "\"/>\n";
	for (const std::string& tag : e.tags)
		xml << "  <tag name=\"" << XmlText::escape(tag) << "\"/>\n";
	xml << "</" << kind << ">\n";
	check(xml.good(), file.string());
}

//! The thumbnail shown for an object whose own picture is missing.
Picture noImage()
{
	using namespace draw;
	Canvas c(50, 50);
	c.ink(box(4, 4, 46, 46, 6), Rgba::hex(0x7d8793));
	const Shape mark = unite({arc(25, 19, 7.5f, 180, 405, 2.8f), segment({30.3f, 24.3f}, {25, 29}, 2.8f),
		segment({25, 29}, {25, 31.5f}, 2.8f), circle(25, 39, 3)});
	c.fill(mark, Rgba::hex(0xf4f6f8));
	return c.picture();
}

} // namespace

int main(int argc, char** argv)
{
	if (argc != 2 && argc != 3)
	{
		std::fprintf(stderr, "usage: %s <data folder> [preview folder]\n", argv[0]);
		return 2;
	}
	const fs::path data = argv[1];
	// pictures of the models that have no thumbnail of their own, for the contact sheet
	auto preview = [&](irr::scene::SMesh* mesh, const std::string& name) {
		if (argc == 3)
		{
			fs::create_directories(argv[2]);
			const fs::path file = fs::path(argv[2]) / (name + ".png");
			check(thumbnail(mesh, 100).save(file.string()), file.string());
		}
		mesh->drop();
	};
	for (const ModelRecipe& item : itemModels())
	{
		preview(make(item, data / "models"), item.file);
		// the editor's own copy, for data folders without the game's item models
		make(item, data / "editor" / "items")->drop();
	}
	preview(make(indicatorModel(), data / "editor" / "icons"), "indicator");

	const fs::path img = data / "editor" / "img", xml = data / "editor" / "xml";
	fs::create_directories(img);
	fs::create_directories(xml);
	for (const LibraryEntry& e : libraryEntries())
	{
		const fs::path folder = e.library ? data / "library" / e.model.file : data / "editor" / "obj";
		irr::scene::SMesh* mesh = make(e.model, folder);
		const fs::path picture = img / (e.model.file + ".png");
		check(thumbnail(mesh, 50).save(picture.string()), picture.string());
		mesh->drop();
		writeLibraryFile(e, xml / (e.model.file + ".xml"));
	}
	check(noImage().save((img / "noimg.png").string()), "noimg.png");
	// exported tracks carry only the models; the game finds their palette here
	fs::create_directories(data / "textures");
	check(palette::picture().save((data / "textures" / palette::FileName).string()), palette::FileName);
	return failures ? 1 : 0;
}
