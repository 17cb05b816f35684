#include "viewport/Selection.h"

#include "base/KeyState.h"
#include "base/MouseState.h"
#include "base/ObjectIds.h"
#include "roads/CatmullRom.h"
#include "track/PlacedObjects.h"
#include "viewport/ObjectMarkers.h"
#include "viewport/SelectionOutline.h"

#include "GlDevice.h"
#include "ObjectsHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace irr;

namespace
{
//! A camera straight down on the origin, 40 x 30 units across the window.
void lookStraightDown(scene::ISceneManager* smgr)
{
	scene::ICameraSceneNode* camera = smgr->addCameraSceneNode(nullptr,
		core::vector3df(0, 80, 0), core::vector3df(0, 0, 0), 2);
	camera->setUpVector(core::vector3df(0, 0, 1));
	core::matrix4 ortho;
	ortho.buildProjectionMatrixOrthoLH(40.f, 30.f, camera->getNearValue(), camera->getFarValue());
	camera->setProjectionMatrix(ortho, true);
}

//! Counts the white pixels of one row of the last frame read back.
int whiteInRow(const GlDevice& gl, s32 y, s32 width)
{
	int n = 0;
	for (s32 x = 0; x < width; ++x)
	{
		const video::SColor c = gl.pixel(x, y);
		if (c.getRed() > 200 && c.getGreen() > 200 && c.getBlue() > 200)
			++n;
	}
	return n;
}
} // namespace

// A click on an object draws its bounding box; a second click elsewhere takes it away.
TEST(SelectionGl, ASelectedObjectShowsItsBox)
{
	GlDevice gl(core::dimension2du(160, 120));
	scene::ISceneManager* smgr = gl.scene();
	lookStraightDown(smgr);
	// unlit and with no light: a black square, 80 pixels across, in the middle
	scene::ISceneNode* cube = smgr->addCubeSceneNode(20.f, nullptr, 8193);

	MouseState mouse;
	KeyState keys;
	Selection selection(&mouse, &keys, smgr, nullptr);
	auto frame = [&] {
		gl.driver()->beginScene(true, true, video::SColor(255, 0, 0, 255));
		smgr->drawAll();
		gl.readBackBuffer();
		gl.driver()->endScene();
	};
	auto clickAt = [&](s32 x, s32 y) {
		mouse.x = x;
		mouse.y = y;
		mouse.leftPressed = true;
		selection.update(SceneId::ObjectMask);
	};

	frame(); // the camera takes its view
	EXPECT_EQ(whiteInRow(gl, 60, 160), 0);
	clickAt(80, 60);
	ASSERT_TRUE(selection.contains(cube));
	frame();
	EXPECT_GE(whiteInRow(gl, 60, 160), 2); // the left and the right edge of the box
	clickAt(5, 5);
	EXPECT_TRUE(selection.isEmpty());
	frame();
	EXPECT_EQ(whiteInRow(gl, 60, 160), 0);
}

namespace
{
int selectionColouredInRow(const GlDevice& gl, s32 y, s32 width)
{
	int n = 0;
	for (s32 x = 0; x < width; ++x)
	{
		const video::SColor c = gl.pixel(x, y);
		const video::SColor want = SelectionOutline::Colour;
		if (std::abs(static_cast<int>(c.getRed()) - static_cast<int>(want.getRed())) < 24
			&& std::abs(static_cast<int>(c.getGreen()) - static_cast<int>(want.getGreen())) < 24
			&& std::abs(static_cast<int>(c.getBlue()) - static_cast<int>(want.getBlue())) < 24)
			++n;
	}
	return n;
}
} // namespace

// An object sunk into the ground hides the engine's box under it; the selection's
// outline stands over the ground in the selection colour all the same.
TEST(SelectionGl, TheOutlineOfASelectedObjectShowsOverTheGroundInTheSelectionColour)
{
	GlDevice gl(core::dimension2du(160, 120));
	scene::ISceneManager* smgr = gl.scene();
	lookStraightDown(smgr);
	scene::ISceneNode* object = smgr->addCubeSceneNode(20.f, nullptr, 8193);
	// the ground, a flat slab above the whole object
	smgr->addCubeSceneNode(1.f, nullptr, -1, core::vector3df(0, 15, 0), core::vector3df(0, 0, 0),
		core::vector3df(200, 1, 200));

	MouseState mouse;
	KeyState keys;
	Selection selection(&mouse, &keys, smgr, nullptr);
	auto frame = [&] {
		gl.driver()->beginScene(true, true, video::SColor(255, 0, 0, 255));
		smgr->drawAll();
		SelectionOutline::draw(gl.driver(), selection.getSelection());
		gl.readBackBuffer();
		gl.driver()->endScene();
	};
	frame();
	EXPECT_EQ(selectionColouredInRow(gl, 60, 160), 0) << "nothing selected";
	selection.toggle(object);
	frame();
	EXPECT_GE(selectionColouredInRow(gl, 60, 160), 2) << "the box's left and right edge over the ground";
	selection.clear();
	frame();
	EXPECT_EQ(selectionColouredInRow(gl, 60, 160), 0);
}

namespace
{
//! The editor's top view zoomed out as far as anyone looks: 640 pixels over 1000
//! units, the view of a 1280-pixel window over 2000 units, four times the widest
//! terrain.
struct FarthestView
{
	static constexpr f32 ViewWidth = 1000.f;

	FarthestView() : gl(core::dimension2du(640, 480))
	{
		scene::ISceneManager* smgr = gl.scene();
		for (const char* folder : {"", "/library"})
			smgr->getFileSystem()->addFileArchive((std::string(VTE_DEMO_DATA) + folder).c_str(), false, false,
				io::EFAT_FOLDER);
		camera = smgr->addCameraSceneNode(nullptr, core::vector3df(0, 300, 0), core::vector3df(0, 0, 0), 2);
		camera->setUpVector(core::vector3df(0, 0, 1));
		core::matrix4 ortho;
		ortho.buildProjectionMatrixOrthoLH(ViewWidth, ViewWidth * 0.75f, camera->getNearValue(), camera->getFarValue());
		camera->setProjectionMatrix(ortho, true);
	}
	~FarthestView() { resetObjectIds(); }

	//! One frame on a ground-coloured clear, the overlay drawn as the editor draws it.
	void frame()
	{
		gl.driver()->beginScene(true, true, video::SColor(255, 70, 110, 50));
		gl.scene()->drawAll();
		ObjectMarkers::draw(gl.scene(), host.getObjects());
		gl.readBackBuffer();
		gl.driver()->endScene();
	}
	core::position2di screenOf(const core::vector3df& p) const
	{
		return gl.scene()->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(p, camera);
	}
	//! Width and height of the run of pixels near `colour` through the point.
	core::dimension2di extent(core::position2di at, video::SColor colour) const
	{
		auto near = [&](s32 x, s32 y) {
			const video::SColor c = gl.pixel(x, y);
			auto apart = [](u32 a, u32 b) { return std::abs(static_cast<s32>(a) - static_cast<s32>(b)); };
			return apart(c.getRed(), colour.getRed()) + apart(c.getGreen(), colour.getGreen())
				+ apart(c.getBlue(), colour.getBlue()) < 60;
		};
		if (!near(at.X, at.Y))
			return core::dimension2di(0, 0);
		s32 left = at.X, right = at.X, top = at.Y, bottom = at.Y;
		while (near(left - 1, at.Y))
			--left;
		while (near(right + 1, at.Y))
			++right;
		while (near(at.X, top - 1))
			--top;
		while (near(at.X, bottom + 1))
			++bottom;
		return core::dimension2di(right - left + 1, bottom - top + 1);
	}

	//! An object or item as the track makes it, a model node with the next object ID
	//! named after what it is; `listed` makes it one of the track's placed objects.
	scene::ISceneNode* place(const char* model, const char* name, const core::vector3df& at, bool listed = true)
	{
		scene::ISceneManager* smgr = gl.scene();
		scene::IAnimatedMesh* mesh = smgr->getMesh(model);
		if (!mesh)
			return nullptr;
		scene::ISceneNode* node = smgr->addAnimatedMeshSceneNode(mesh, nullptr, takeObjectId(), at);
		node->setName(name);
		if (listed)
			host.placed.add(node);
		return node;
	}

	GlDevice gl;
	scene::ICameraSceneNode* camera = nullptr;
	ObjectsHost host;
};
} // namespace

// Zoomed out, a tree is a dot and a banana nothing; each gets a square to see and click.
// A node with an object ID that the track never placed is none of its objects.
TEST(SelectionGl, ObjectsAndItemsShowASquareThatPicksThemAtTheFarthestZoom)
{
	FarthestView view;
	scene::ISceneManager* smgr = view.gl.scene();
	scene::ISceneNode* tree = view.place("pine_tree/pine_tree.b3d", "pine_tree/pine_tree.b3d", core::vector3df(-100, 0, 50));
	scene::ISceneNode* banana = view.place("models/banana.b3d", "banana", core::vector3df(100, 0, -50));
	scene::ISceneNode* stray = view.place("models/banana.b3d", "banana", core::vector3df(100, 0, 100), false);
	ASSERT_TRUE(tree && banana && stray);
	MouseState mouse;
	KeyState keys;
	Selection selection(&mouse, &keys, smgr, &view.host);
	view.frame();
	view.frame();

	const struct
	{
		const char* what;
		scene::ISceneNode* node;
		video::SColor colour;
		bool placed;
	} cases[] = {
		{"tree", tree, ObjectMarkers::ObjectColour, true},
		{"banana", banana, ObjectMarkers::ItemColour, true},
		{"banana the track never placed", stray, ObjectMarkers::ItemColour, false},
	};
	for (const auto& c : cases)
	{
		const core::position2di at = view.screenOf(c.node->getTransformedBoundingBox().getCenter());
		const core::dimension2di size = view.extent(at, c.colour);
		if (c.placed)
		{
			EXPECT_GE(size.Width, 5) << c.what;
			EXPECT_GE(size.Height, 5) << c.what;
		}
		else
			EXPECT_EQ(size, core::dimension2di(0, 0)) << c.what;
		// a click at the square's corner, away from the model itself, picks it
		mouse.x = at.X + 3;
		mouse.y = at.Y - 3;
		mouse.leftPressed = true;
		selection.update(SceneId::ObjectMask);
		EXPECT_EQ(selection.getSelection(), c.placed ? NodeList{c.node} : NodeList{}) << c.what;
	}
	// beside the squares, nothing
	const core::position2di between = view.screenOf(core::vector3df(0, 0, 0));
	mouse.x = between.X;
	mouse.y = between.Y;
	mouse.leftPressed = true;
	selection.update(SceneId::ObjectMask);
	EXPECT_TRUE(selection.isEmpty());
}

// A control point stays a red target of some pixels at any zoom, and a click on it
// anywhere off its normal marker picks the point.
TEST(SelectionGl, AControlPointIsSeenAndPickedByItsMarkerAtTheFarthestZoom)
{
	FarthestView view;
	scene::ISceneManager* smgr = view.gl.scene();
	CatmullRom* spline = new CatmullRom(smgr->getRootSceneNode(), smgr, 0);
	spline->drop();
	spline->addControlPoint(core::vector3df(-100, 0, 0), core::vector3df(0, 1, 0));
	spline->addControlPoint(core::vector3df(100, 0, 0), core::vector3df(0, 1, 0));
	MouseState mouse;
	KeyState keys;
	Selection selection(&mouse, &keys, smgr, &view.host);
	view.frame();

	scene::ISceneNode* point = spline->getNode(0);
	const core::position2di at = view.screenOf(point->getAbsolutePosition());
	// the marker's true radius is a seventh of a pixel here
	EXPECT_GE(view.extent(core::position2di(at.X - 4, at.Y), video::SColor(0xFFFF0000)).Height, 5);
	for (const core::position2di& click : {core::position2di(at.X - 4, at.Y), core::position2di(at.X + 1, at.Y + 4)})
	{
		mouse.x = click.X;
		mouse.y = click.Y;
		mouse.leftPressed = true;
		selection.update(SceneId::MarkerMask);
		EXPECT_EQ(selection.getSelection(), NodeList{point}) << click.X << "," << click.Y;
	}
	// the other point, 200 units (128 pixels) away, is not hit by a click beside this one
	EXPECT_FALSE(selection.contains(spline->getNode(1)));
}
