// The demo data folder holds every file the editor asks for, and the engine
// loads each of them: pictures as textures, models as meshes, the font as a font.
#include "base/XmlElements.h"

#include "NullDeviceTest.h"

#include <irrlicht.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace irr;
namespace fs = std::filesystem;

namespace
{

// The path ends in a slash because the tests append file names to it directly.
const std::string Data = VTE_BINARY_DIR "/demo-data/";

// Bare names; the icon tests add the folder and ".png". The tests go from this list to the folder,
// so a picture that is not listed here goes unchecked.
const char* const Icons[] = {"new", "open", "save", "save_as", "undo", "redo", "select", "move",
	"rotate", "scale", "delete", "cam1", "cam2", "spline", "ht", "music", "try", "exit", "terrain",
	"env", "road", "extra", "edge1", "edge2", "edge3", "frame", "hm", "sb", "hb", "bb", "dl_add",
	"dl_insert", "dl_ready", "edit_crossroads_section", "create-quads", "road_create", "obj_next",
	"obj_previous", "banana", "gift", "snitro", "bnitro", "grid-on_align-off", "grid-on_align-on",
	"grid-off_align-off", "grid-plus", "grid-minus", "points-plus", "points-minus", "symm_off",
	"symm_on", "qsave", "qcancel", "texture_previous", "texture_next", "quib"};

const char* const GroundTextures[] = {"dirt.jpg", "grass2.jpg", "rock_brown.jpg", "sand2.jpg"};
// The order is tied to the faces table in the sky test: one index picks both the picture and its
// place on the cube. Reordering one means reordering the other.
const char* const SkyFaces[] = {"summersky_t.jpg", "summersky_b.jpg", "summersky_w.jpg",
	"summersky_e.jpg", "summersky_n.jpg", "summersky_s.jpg"};
// Relative to the data folder, so the same strings serve with Data in front and, once the folders
// are mounted, on their own.
const char* const Items[] = {"models/banana.b3d", "models/gift-box.b3d",
	"models/nitrotank-small.b3d", "models/nitrotank-big.b3d", "editor/items/banana.b3d",
	"editor/items/gift-box.b3d", "editor/items/nitrotank-small.b3d", "editor/items/nitrotank-big.b3d"};

class DemoData : public NullDeviceTest
{
protected:
	// Makes a new image at each call, outside the driver's texture cache: the caller owns it and
	// must drop it. The result is null if the file can't be loaded.
	video::IImage* image(const std::string& path)
	{
		return driver()->createImageFromFile(path.c_str());
	}

	//! Loads a model as the editor does and checks it is a real one.
	scene::IMesh* mesh(const std::string& path)
	{
		scene::IAnimatedMesh* m = scene()->getMesh(path.c_str());
		EXPECT_NE(m, nullptr) << path;
		// EXPECT_NE records the failure and goes on, and ASSERT_NE can't be used in a function
		// that returns a value, so null has to be caught here before it is dereferenced.
		if (!m)
			return nullptr;
		scene::IMesh* frame = m->getMesh(0);
		EXPECT_GT(frame->getMeshBufferCount(), 0u) << path;
		for (u32 b = 0; b < frame->getMeshBufferCount(); ++b)
		{
			EXPECT_GT(frame->getMeshBuffer(b)->getIndexCount(), 0u) << path;
			// A model can load although its picture is missing, which leaves the texture slot
			// empty; a mesh that is there proves nothing about its texture.
			EXPECT_NE(frame->getMeshBuffer(b)->getMaterial().getTexture(0), nullptr)
				<< path << ": its texture was not found";
		}
		return frame;
	}
};

//! Mean colour difference between two columns (or rows) of an image.
double difference(video::IImage* im, bool columns, u32 a, u32 b)
{
	const core::dimension2du size = im->getDimension();
	// Columns are compared down the height, rows along the width: in a 256 by 128 picture two
	// columns give 128 pairs, two rows 256.
	const u32 n = columns ? size.Height : size.Width;
	double sum = 0;
	for (u32 i = 0; i < n; ++i)
	{
		const video::SColor p = columns ? im->getPixel(a, i) : im->getPixel(i, a);
		const video::SColor q = columns ? im->getPixel(b, i) : im->getPixel(i, b);
		// The channels are unsigned, so without the casts to int a darker minus a brighter one
		// would wrap round. The three are summed, so a pixel pair adds 0 to 765; alpha is left
		// out.
		sum += std::abs(int(p.getRed()) - int(q.getRed())) + std::abs(int(p.getGreen()) - int(q.getGreen()))
			+ std::abs(int(p.getBlue()) - int(q.getBlue()));
	}
	return sum / n;
}

//! Across the tile's edge the picture changes no more than between its own
//! neighbouring pixels: the terrain repeats its textures without a seam.
void expectTiles(video::IImage* im, const std::string& name)
{
	const core::dimension2du size = im->getDimension();
	for (bool columns : {true, false})
	{
		// Also the number of neighbouring pairs: a width of 256 gives 255 pairs to average, and
		// the seam is column 255 against column 0. The picture needs at least two pixels each way,
		// or there is no pair to divide by.
		const u32 last = (columns ? size.Width : size.Height) - 1;
		double inner = 0;
		for (u32 i = 0; i < last; ++i)
			inner += difference(im, columns, i, i + 1);
		inner /= last;
		// With a mean step of 10 inside the picture the seam may differ by up to 24. The added 4
		// keeps a nearly flat picture, whose mean step is close to 0, from failing over a trace of
		// noise.
		EXPECT_LE(difference(im, columns, last, 0), 2 * inner + 4)
			<< name << (columns ? ": the left and right edges" : ": the top and bottom edges") << " do not join";
	}
}

} // namespace

TEST_F(DemoData, EveryIconLoadsAsA40By40PictureWithTransparentCorners)
{
	for (const char* icon : Icons)
	{
		video::IImage* im = image(Data + "editor/icons/" + icon + ".png");
		ASSERT_NE(im, nullptr) << icon;
		EXPECT_EQ(im->getDimension(), core::dimension2du(40, 40)) << icon;
		EXPECT_EQ(im->getPixel(0, 0).getAlpha(), 0u) << icon;
		EXPECT_EQ(im->getPixel(39, 39).getAlpha(), 0u) << icon;
		im->drop();
		EXPECT_NE(driver()->getTexture((Data + "editor/icons/" + icon + ".png").c_str()), nullptr);
	}
}

TEST_F(DemoData, NoTwoIconsAreTheSamePicture)
{
	// Holds whole pictures as pixel lists, so only an exact repeat is refused; one differing
	// pixel, even in alpha alone, makes two icons distinct.
	std::set<std::vector<u32>> seen;
	for (const char* icon : Icons)
	{
		video::IImage* im = image(Data + "editor/icons/" + icon + ".png");
		ASSERT_NE(im, nullptr) << icon;
		std::vector<u32> pixels;
		for (u32 y = 0; y < 40; ++y)
			for (u32 x = 0; x < 40; ++x)
				pixels.push_back(im->getPixel(x, y).color);
		im->drop();
		EXPECT_TRUE(seen.insert(pixels).second) << icon << " repeats another icon";
	}
}

TEST_F(DemoData, PicturesOfTheSelectorAndThePanelsLoad)
{
	for (const char* path : {"editor/icons/loading_screen.jpg", "editor/img/noimg.png"})
		EXPECT_NE(driver()->getTexture((Data + path).c_str()), nullptr) << path;
}

TEST_F(DemoData, GroundTexturesTile)
{
	for (const char* name : GroundTextures)
	{
		video::IImage* im = image(Data + "textures/" + name);
		ASSERT_NE(im, nullptr) << name;
		expectTiles(im, name);
		im->drop();
	}
}

TEST_F(DemoData, ManyMoreTexturesOfTheirOwnNamesAllTile)
{
	int count = 0;
	for (const auto& entry : fs::directory_iterator(Data + "textures"))
	{
		const std::string name = entry.path().filename().string();
		// Sky faces join one another, not themselves, so the tiling rule does not fit them.
		if (name.rfind("summersky_", 0) == 0 || name == "object_palette.png")
			continue;
		video::IImage* im = image(entry.path().string());
		ASSERT_NE(im, nullptr) << name;
		expectTiles(im, name);
		im->drop();
		++count;
	}
	// The four ground textures lie in the same folder and are counted too, hence 4 + 60.
	EXPECT_GE(count, 4 + 60);
}

TEST_F(DemoData, SkyFacesJoinAlongEveryEdgeOfTheBox)
{
	// the engine's sky box corners, face by face, with the texture corner each
	// shows: (u, v) = (0, 0), (1, 0), (0, 1); the order of the faces is the files'
	struct Face
	{
		// The cube corner shown at (0, 0) and the two cube edges along which u and v grow; a point
		// of the face is origin + du * u + dv * v.
		core::vector3df origin, du, dv;
	};
	// The cube runs from -1 to 1, so each du and dv is 2 long. On the first face (u, v) = (1, 1)
	// gives (-1, 1, 1) + (0, 0, -2) + (2, 0, 0) = (1, 1, -1).
	const Face faces[6] = {
		{{-1, 1, 1}, {0, 0, -2}, {2, 0, 0}},   // up, from vertices 18, 19, 17
		{{1, -1, 1}, {0, 0, -2}, {-2, 0, 0}},  // down, 20, 21, 23
		{{1, 1, 1}, {0, 0, -2}, {0, -2, 0}},   // left, 6, 7, 5
		{{-1, 1, -1}, {0, 0, 2}, {0, -2, 0}},  // right, 14, 15, 13
		{{1, 1, -1}, {-2, 0, 0}, {0, -2, 0}},  // front, 2, 3, 1
		{{-1, 1, 1}, {2, 0, 0}, {0, -2, 0}},   // back, 10, 11, 9
	};
	std::vector<video::IImage*> images;
	for (const char* name : SkyFaces)
	{
		images.push_back(image(Data + "textures/" + name));
		ASSERT_NE(images.back(), nullptr) << name;
	}
	// Turns the mapping round: from a point in space to the pixel face f shows there. A colour
	// comes back even if the point is off the face, so the caller must look at *on first.
	auto pixelAt = [&](int f, const core::vector3df& p, bool* on) {
		const Face& face = faces[f];
		const core::vector3df d = p - face.origin;
		// Dividing by 4, the squared length of du and dv, scales the projection to 0..1: for d
		// equal to du the product is 4 and u is 1.
		const f32 u = d.dotProduct(face.du) / 4, v = d.dotProduct(face.dv) / 4;
		// The distance from the point to its projection on the face's plane, about 0 when it lies
		// in that plane.
		const f32 along = (face.origin + face.du * u + face.dv * v - p).getLength();
		*on = along < 1e-3f && u > -1e-3f && u < 1.001f && v > -1e-3f && v < 1.001f;
		// The width serves for both axes, so the faces have to be square.
		const u32 n = images[f]->getDimension().Width - 1;
		return images[f]->getPixel(u32(core::round_(u * n)), u32(core::round_(v * n)));
	};
	int edges = 0;
	for (int a = 0; a < 6; ++a)
		for (int b = a + 1; b < 6; ++b)
		{
			// walk the twelve cube edges: points on a's border that lie on b too
			int matches = 0, samples = 0;
			for (int side = 0; side < 4; ++side)
				for (int k = 0; k <= 32; ++k)
				{
					const f32 t = k / 32.f;
					// Sides 0 and 1 run along u at v = 0 and v = 1, sides 2 and 3 along v at u = 0
					// and u = 1. Side 3 with k = 8 gives (1, 0.25).
					const f32 u = side == 0 ? t : side == 1 ? t : side == 2 ? 0 : 1;
					const f32 v = side == 0 ? 0 : side == 1 ? 1 : t;
					const core::vector3df p = faces[a].origin + faces[a].du * u + faces[a].dv * v;
					bool onA, onB;
					const video::SColor ca = pixelAt(a, p, &onA), cb = pixelAt(b, p, &onB);
					// The point was built on a, so only b needs asking.
					if (!onB)
						continue;
					++samples;
					const int diff = std::abs(int(ca.getRed()) - int(cb.getRed()))
						+ std::abs(int(ca.getGreen()) - int(cb.getGreen()))
						+ std::abs(int(ca.getBlue()) - int(cb.getBlue()));
					matches += diff <= 30;
				}
			// Opposite faces share no point and give 0 samples. Neighbours give 35: the 33 of the
			// common side, and its two corners once more from the adjoining sides. Of these 35 * 9
			// / 10 = 31 must match.
			if (samples > 8)
			{
				++edges;
				EXPECT_GE(matches, samples * 9 / 10) << SkyFaces[a] << " and " << SkyFaces[b] << " do not join";
			}
		}
	// Six faces make 15 pairs, less the 3 opposite ones. A wrong corner in the table can show here
	// as a missing edge.
	EXPECT_EQ(edges, 12);
	for (video::IImage* im : images)
		im->drop();
}

TEST_F(DemoData, FontLoadsWithEveryLatin1Character)
{
	gui::IGUIFont* font = gui()->getFont((Data + "editor/font/font.xml").c_str());
	ASSERT_NE(font, nullptr);
	// Must hold before the static_cast below, which checks nothing itself.
	ASSERT_EQ(font->getType(), gui::EGFT_BITMAP);
	gui::IGUIFontBitmap* bitmap = static_cast<gui::IGUIFontBitmap*>(font);
	EXPECT_GE(font->getDimension(L"Ag").Height, 13u);
	// The engine's bitmap font shows a character it lacks as the space, so getting the space's
	// sprite for another character means its glyph is missing.
	const u32 space = bitmap->getSpriteNoFromChar(L" ");
	for (wchar_t c = 33; c < 256; ++c)
	{
		// Delete, the control characters 128 to 159 and the no-break space, 160, have no visible
		// glyph to look for.
		if (c >= 127 && c <= 160)
			continue;
		const wchar_t text[] = {c, 0};
		EXPECT_NE(bitmap->getSpriteNoFromChar(text), space) << "no glyph for character " << int(c);
	}
	EXPECT_GT(font->getDimension(L"W").Width, font->getDimension(L"i").Width);

	// the editor checks XML files with expat before the engine sees them
	XmlElements xml;
	ASSERT_TRUE(xml.readFile(Data + "editor/font/font.xml")) << xml.error();
	std::set<std::string> glyphs;
	for (const XmlElements::Element& e : xml.elements())
		if (e.name == "c")
			glyphs.insert(e.attribute("c"));
	// 95 characters from 32 to 126 and 96 from 160 to 255. Being a set, it would come out short if
	// one character stood twice in place of another.
	EXPECT_EQ(glyphs.size(), 95u + 96u);
	EXPECT_EQ(glyphs.count("\xc3\xa9"), 1u) << "e acute, read as UTF-8";
	// The ampersand has to be escaped in XML; it must arrive here decoded.
	EXPECT_EQ(glyphs.count("&"), 1u);
}

TEST_F(DemoData, ItemModelsAndTheIndicatorLoad)
{
	for (const char* item : Items)
	{
		scene::IMesh* m = mesh(Data + item);
		ASSERT_NE(m, nullptr);
		// The length is the box's diagonal: a cube with sides of 1 measures about 1.73.
		const core::vector3df extent = m->getBoundingBox().getExtent();
		EXPECT_GT(extent.getLength(), 0.3f) << item;
		EXPECT_LT(extent.getLength(), 3.f) << item << " is not item-sized";
	}
	scene::IMesh* indicator = mesh(Data + "editor/icons/indicator.b3d");
	ASSERT_NE(indicator, nullptr);
	// three arms, one per axis, reaching out along +x, +y and +z
	const core::aabbox3df box = indicator->getBoundingBox();
	for (f32 reach : {box.MaxEdge.X, box.MaxEdge.Y, box.MaxEdge.Z})
		EXPECT_GT(reach, 15.f);
	// The arms may reach back past the origin only by less than 5, so a model centred on it would
	// fail.
	for (f32 back : {box.MinEdge.X, box.MinEdge.Y, box.MinEdge.Z})
		EXPECT_GT(back, -5.f);
}

TEST_F(DemoData, ObjectLibraryFilesParseAndNameExistingModelsAndThumbnails)
{
	std::set<std::string> categories;
	std::set<std::string> kinds;
	int objects = 0;
	for (const auto& entry : fs::directory_iterator(Data + "editor/xml"))
	{
		const std::string file = entry.path().filename().string();
		XmlElements xml;
		ASSERT_TRUE(xml.readFile(entry.path().string())) << file << ": " << xml.error();
		ASSERT_FALSE(xml.elements().empty()) << file;
		const XmlElements::Element& root = xml.elements().front();
		ASSERT_TRUE(root.name == "library" || root.name == "object") << file;
		EXPECT_FALSE(root.attribute("name").empty()) << file;
		EXPECT_FALSE(root.attribute("category").empty()) << file;
		std::string img, model;
		int tags = 0;
		for (const XmlElements::Element& e : xml.elements())
		{
			if (e.name == "img")
				img = e.attribute("path");
			if (e.name == "model")
				model = e.attribute("path");
			// Adds 1 for a tag with a name; a nameless one does not count.
			tags += e.name == "tag" && !e.attribute("name").empty();
		}
		EXPECT_GT(tags, 0) << file;
		EXPECT_TRUE(fs::exists(Data + "editor/img/" + img)) << file << ": " << img;
		EXPECT_NE(driver()->getTexture((Data + "editor/img/" + img).c_str()), nullptr);
		// The root element decides the folder the model's path starts from.
		const std::string path = root.name == "library" ? Data + "library/" + model : Data + "editor/obj/" + model;
		EXPECT_NE(mesh(path), nullptr) << file;
		if (root.name == "library")
		{
			// the export names the library after the model's folder
			EXPECT_NE(model.find('/'), std::string::npos) << file;
		}
		categories.insert(root.attribute("category"));
		kinds.insert(root.name);
		++objects;
	}
	EXPECT_GE(objects, 16);
	EXPECT_GE(categories.size(), 4u);
	// Only two root names get past the check above, so 2 means that both kinds occur.
	EXPECT_EQ(kinds.size(), 2u);
}

TEST_F(DemoData, GameFoldersAreThere)
{
	EXPECT_TRUE(fs::exists(Data + "music/Origin.music"));
	// A default-made directory iterator is the end, so the distance is the number of entries.
	EXPECT_GE(std::distance(fs::directory_iterator(Data + "music"), fs::directory_iterator()), 3);
	// each holds the sample track and nothing else
	EXPECT_TRUE(fs::is_regular_file(Data + "editor/maps/vandrel_valley"));
	EXPECT_TRUE(fs::is_directory(Data + "tracks/vandrel_valley"));
	for (const char* folder : {"tracks", "editor/maps"})
		EXPECT_EQ(std::distance(fs::directory_iterator(Data + folder), fs::directory_iterator()), 1) << folder;
}

TEST_F(DemoData, NamesResolveThroughTheFoldersTheEditorMounts)
{
	// the same folder archives, in the same order, as the editor adds at start-up
	io::IFileSystem* fs = files();
	// The two false flags keep letter case and folder paths significant. Ground textures are then
	// found by bare name through the first folder, "obj/" paths through the last, and "library/",
	// "models/" and "editor/" paths through the data folder itself.
	for (const std::string& folder : {Data + "textures", Data + "editor/xml", Data, Data + "editor"})
		ASSERT_TRUE(fs->addFileArchive(folder.c_str(), false, false, io::EFAT_FOLDER)) << folder;
	video::IVideoDriver* driver = device()->getVideoDriver();
	for (const char* name : GroundTextures)
		EXPECT_NE(driver->getTexture(name), nullptr) << name;
	for (const char* name : SkyFaces)
		EXPECT_NE(driver->getTexture(name), nullptr) << name;
	for (const char* item : Items)
		EXPECT_NE(mesh(item), nullptr) << item;
	int models = 0;
	// The local variable fs does not get in the way: before "::" the language looks only for
	// namespaces and types, so this is still the filesystem alias.
	for (const auto& entry : fs::directory_iterator(Data + "editor/xml"))
	{
		XmlElements xml;
		ASSERT_TRUE(xml.readFile(entry.path().string()));
		const bool library = xml.elements().front().name == "library";
		for (const XmlElements::Element& e : xml.elements())
		{
			if (e.name == "model")
			{
				// Objects are asked for as "obj/" here, not "editor/obj/", so this passes only if
				// the editor folder is mounted as well.
				EXPECT_NE(mesh((library ? "library/" : "obj/") + e.attribute("path")), nullptr);
				++models;
			}
			if (e.name == "img")
			{
				EXPECT_NE(driver->getTexture(("editor/img/" + e.attribute("path")).c_str()), nullptr);
			}
		}
	}
	EXPECT_GE(models, 16);
}
