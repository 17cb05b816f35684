/*
 * Builds small scenes of named cubes on a null device and checks the scene text and the list of
 * files to copy that come out of them. ObjectWalk collects the objects up to a last ID, and
 * SceneExport turns them into text around the sky and checks passed to it. An object's name, not
 * its mesh, decides where it goes, so plain cubes will do. The texts are compared whole, so a
 * change in order, spacing or number format fails here.
 */
#include "track/SceneExport.h"

#include "ObjectWalk.h"

#include "NullDevice.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
struct Scene : NullDevice
{
	// The scene graph owns the node; the returned pointer is for hiding it or giving it a texture
	// and must not be dropped.
	scene::ISceneNode* object(s32 id, const char* name, const core::vector3df& pos,
		const core::vector3df& rot = core::vector3df(), const core::vector3df& scale = core::vector3df(1, 1, 1))
	{
		scene::ISceneNode* node = scene()->addCubeSceneNode(1.f, nullptr, id, pos, rot, scale);
		node->setName(name);
		return node;
	}
};

// Sky and checks go into the output unchanged. Start is what SceneExport writes when it is given
// no grid, and it includes the closing scene tag.
const std::string Sky = "  <sky-box texture=\"u d r l b f\"/>\n";
const std::string Checks = "  <checks>\n  </checks>\n";
const std::string Start = "  <default-start   karts-per-row = \"3\"\n"
	"                   forwards-distance =\"1.50\"\n"
	"                   sidewards-distance=\"3.00\"\n"
	"                   upwards-distance  =\"0.10\"/>\n"
	"</scene>\n";
} // namespace

TEST(SceneExport, ObjectsGoWhereTheGameLooksForThemAndHiddenOnesNowhere)
{
	Scene s;
	scene::ISceneNode* rock = s.object(8193, "obj/rock.b3d", core::vector3df(1.5f, 0.f, -2.f),
		core::vector3df(0, 90, 0));
	video::IImage* image = s.driver()->createImage(video::ECF_A8R8G8B8, core::dimension2du(2, 2));
	// Only the file name of the texture counts: "some/where/rock.png" is expected among the copies
	// as "obj/rock.png", beside its model.
	rock->setMaterialTexture(0, s.driver()->addTexture("some/where/rock.png", image));
	// Gives up the reference that createImage returned.
	image->drop();
	s.object(8194, "banana", core::vector3df(3, 1, 4));
	s.object(8195, "library/trees/oak/oak.b3d", core::vector3df(10, 0, 20), core::vector3df(0, 45, 0),
		core::vector3df(2, 2, 2));
	s.object(8196, "obj/deleted.b3d", core::vector3df())->setVisible(false);
	s.object(8197, "big-nitro", core::vector3df(-1, 0, 0))->setVisible(false);
	s.object(8198, "tree.b3d", core::vector3df(0, 0, 1));
	// not an object: a marker ID, and an ID past the last one given out
	s.object(0x3000, "obj/marker.b3d", core::vector3df());
	s.object(8200, "obj/later.b3d", core::vector3df());

	// 8199 is the last ID to collect, which leaves out 8200 and the marker at 0x3000, which is
	// 12288.
	const SceneExport scene(ObjectWalk::objects(s.scene(), 8199), Sky, Checks);
	// The output is grouped by kind and not by ID: static objects inside the track element, then
	// library objects, then items. So the banana, 8194, comes after the oak, 8195.
	EXPECT_EQ(scene.text(),
		"<scene>\n"
		"  <track model=\"track.b3d\" x=\"0\" y=\"0\" z=\"0\">\n"
		"    <static-object model=\"rock.b3d\" xyz=\"1.5 0 -2\" hpr=\"0 90 0\" scale=\"1 1 1\"/>\n"
		"  </track>\n"
		"  <library name=\"oak\" xyz=\"10 0 20\" hpr=\"0 45 0\" scale=\"2 2 2\"/>\n"
		"  <library name=\"\" xyz=\"0 0 1\" hpr=\"0 0 0\" scale=\"1 1 1\"/>\n"
		"  <banana x=\"3\" y=\"1\" z=\"4\" />\n"
		+ Sky + Checks + Start);
	// Only the visible "obj/" model and its texture are copied; library objects are referred to by
	// name.
	EXPECT_EQ(scene.copies(), (std::vector<std::string>{"obj/rock.b3d", "obj/rock.png"}));
}

TEST(SceneExport, NamesWithQuotesAndAmpersandsStayParsable)
{
	Scene s;
	s.object(8193, "obj/r\"o&ck.b3d", core::vector3df());
	s.object(8194, "library/<a&b>/m.b3d", core::vector3df());
	const SceneExport scene(ObjectWalk::objects(s.scene(), 8194), Sky, Checks);
	EXPECT_NE(scene.text().find("model=\"r&quot;o&amp;ck.b3d\""), std::string::npos) << scene.text();
	EXPECT_NE(scene.text().find("name=\"&lt;a&amp;b&gt;\""), std::string::npos) << scene.text();
	// The escapes belong to the XML alone. The copy list holds file paths and needs the raw name.
	EXPECT_EQ(scene.copies(), std::vector<std::string>{"obj/r\"o&ck.b3d"});
}

TEST(SceneExport, NoObjectsGiveTheBareScene)
{
	Scene s;
	// Object IDs start at 8193, so a last ID of 8192 gives an empty list.
	const SceneExport scene(ObjectWalk::objects(s.scene(), 8192), Sky, Checks);
	EXPECT_EQ(scene.text(), "<scene>\n  <track model=\"track.b3d\" x=\"0\" y=\"0\" z=\"0\">\n  </track>\n"
		+ Sky + Checks + Start);
	EXPECT_TRUE(scene.copies().empty());
}

TEST(SceneExport, TheLibraryNameIsTheModelsLastFolder)
{
	EXPECT_EQ(SceneExport::libraryName("a/b/c/model.b3d"), "c");
	EXPECT_EQ(SceneExport::libraryName("c/model.b3d"), "c");
	EXPECT_EQ(SceneExport::libraryName("model.b3d"), "");
	EXPECT_EQ(SceneExport::libraryName("/model.b3d"), "");
}
