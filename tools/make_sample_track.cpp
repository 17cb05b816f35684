// Makes the sample track of the demo data through the editor's own classes, as a
// designer would with the mouse: sculpts and paints an Extra Large terrain, lays a
// closed road loop with its own cross-section, attaches the drive line, places
// checklines, objects and items, saves the track file and exports it for the game.
//
//   vte_make_sample_track <data dir>
#include "roads/CheckLineList.h"
#include "roads/DriveLine.h"
#include "roads/Spline.h"
#include "roads/Road.h"
#include "terrain/BrushStroke.h"
#include "terrain/Terrain.h"
#include "terrain/Brush.h"
#include "terrain/TerrainShaper.h"
#include "track/Track.h"
#include "base/ObjectIds.h"

#include <irrlicht.h>
#include <physfs.h>

#include <cmath>
#include <cstdio>
#include <string>

using namespace irr;

namespace
{
const f32 Size = 350.f; // "Extra Large"
const core::vector3df Centre(175.f, 0.f, 175.f);
const f32 LoopX = 110.f, LoopZ = 80.f;
const u32 LoopPoints = 16;

core::line3df down(f32 x, f32 z)
{
	return core::line3df(x, 500.f, z, x, -500.f, z);
}

//! A point of the road loop, a in [0, 1).
core::vector3df onLoop(f32 a)
{
	const f32 angle = a * 2.f * core::PI;
	return Centre + core::vector3df(LoopX * std::cos(angle), 0.2f, LoopZ * std::sin(angle));
}

//! The horizontal direction across the loop at a.
core::vector3df acrossLoop(f32 a)
{
	const f32 angle = a * 2.f * core::PI;
	return core::vector3df(LoopX * std::cos(angle), 0.f, LoopZ * std::sin(angle)) / core::vector3df(LoopX * LoopX, 1.f, LoopZ * LoopZ)
		* core::vector3df(LoopX, 0.f, LoopZ);
}

//! Holds the brush down at one place for a number of brush steps.
void stroke(Terrain* terrain, const Brush& brush, f32 x, f32 z, int steps, bool raise = true)
{
	BrushStroke held;
	held.ray = down(x, z);
	held.raise = raise;
	for (int i = 0; i < steps; ++i)
		terrain->modify(brush, held);
}

void sculpt(Terrain* terrain)
{
	Brush hills;
	hills.mode = BrushMode::Height;
	hills.radius = 38.f;
	hills.intensity = 0.6f;
	hills.edge = BrushEdge::Round;
	const f32 spots[][2] = {{35, 35}, {315, 40}, {40, 310}, {310, 315}, {175, 25}, {175, 330}, {20, 175}, {330, 170}};
	for (const auto& p : spots)
		stroke(terrain, hills, p[0], p[1], 30);
	// the valley inside the loop
	Brush valley = hills;
	valley.radius = 45.f;
	valley.intensity = 0.4f;
	valley.minOn = true;
	valley.min = -9.f;
	stroke(terrain, valley, Centre.X, Centre.Z, 40, false);
}

void paint(Terrain* terrain)
{
	Brush brush;
	brush.mode = BrushMode::HardPaint;
	brush.edge = BrushEdge::Flat;
	brush.radius = 60.f;
	// grass (ground type 2) everywhere, then rock on the hills, sand in the valley
	brush.color = 0x0000FF00;
	for (f32 x = 30.f; x < Size; x += 60.f)
		for (f32 z = 30.f; z < Size; z += 60.f)
			stroke(terrain, brush, x, z, 1);
	brush.radius = 30.f;
	brush.color = 0x000000FF;
	for (const f32 p : {35.f, 315.f})
	{
		stroke(terrain, brush, p, 35.f, 1);
		stroke(terrain, brush, p, 315.f, 1);
	}
	brush.color = 0xFF000000;
	stroke(terrain, brush, Centre.X, Centre.Z, 1);
	// dirt (ground type 1) along the road's verges
	brush.color = 0x00FF0000;
	brush.radius = 14.f;
	for (u32 i = 0; i < 48; ++i)
	{
		const core::vector3df p = onLoop(static_cast<f32>(i) / 48.f);
		stroke(terrain, brush, p.X, p.Z, 1);
	}
}

Road* layRoad(Track& track, video::IVideoDriver* driver)
{
	Road* road = static_cast<Road*>(track.createRoad(SplineKind::CatmullRom, "Valley loop"));
	for (u32 i = 0; i < LoopPoints; ++i)
		road->getSpline()->addControlPoint(onLoop(static_cast<f32>(i) / LoopPoints), core::vector3df(0, 1, 0));
	road->closed = true;
	// the mesh's half width is the width over the outline's point count: 5 units here
	road->setWidth(45.f);
	road->notify(driver->getTexture("road_asphalt_dashed.jpg"));
	road->setTexRepeatV(40);
	// a crowned road with low kerbs
	core::array<core::vector2df> outline;
	const f32 points[][2] = {{-1.f, 0.15f}, {-0.92f, 0.15f}, {-0.9f, 0.05f}, {0.f, 0.12f}, {0.9f, 0.05f},
		{0.92f, 0.15f}, {1.f, 0.15f}, {1.f, -0.3f}, {-1.f, -0.3f}};
	for (const auto& p : points)
		outline.push_back(core::vector2df(p[0], p[1]));
	road->setCrossSection(outline);
	road->refresh();
	road->setWireFrame(false);

	// a short gravel side road by the start
	Road* pit = static_cast<Road*>(track.createRoad(SplineKind::Bezier, "Pit lane"));
	for (const f32 dz : {0.f, 12.f, 24.f, 36.f})
		pit->getSpline()->addControlPoint(onLoop(0.f) + core::vector3df(24.f, 0.f, dz - 18.f), core::vector3df(0, 1, 0));
	pit->setWidth(36.f); // 12 outline points: 3 units to each side
	pit->notify(driver->getTexture("road_dirt.jpg"));
	pit->refresh();
	pit->setWireFrame(false);
	// it runs into the hill by the start: the ground makes way for it
	Terrain* terrain = track.getTerrain();
	TerrainShaper::fitToRoad(*terrain, *pit->getMeshBuffer(), TerrainShaper::marginFor(*terrain, pit->outlineWidth()),
		nullptr);
	return road;
}

void placeCheckLines(CheckLineList& lines)
{
	// across the road, in driving order, the last one before the lap line at a = 0
	for (const f32 a : {0.2f, 0.4f, 0.6f, 0.8f})
	{
		const core::vector3df p = onLoop(a);
		core::vector3df side = acrossLoop(a);
		side.normalize();
		lines.startCheckLine()->setPosition(p - side * 10.f);
		lines.nextPoint()->setPosition(p + side * 10.f);
		lines.nextPoint();
	}
}

void place(Track& track, scene::ISceneManager* manager, const char* name, f32 x, f32 z, f32 heading,
	f32 scale = 1.f)
{
	Terrain* terrain = track.getTerrain();
	scene::ISceneNode* node = nullptr;
	if (scene::IAnimatedMesh* mesh = manager->getMesh(name))
		node = manager->addAnimatedMeshSceneNode(mesh, nullptr, takeObjectId());
	if (!node)
	{
		std::fprintf(stderr, "make_sample_track: no model %s\n", name);
		return;
	}
	node->setName(name);
	node->setScale(core::vector3df(scale));
	node->setRotation(core::vector3df(0.f, heading, 0.f));
	node->updateAbsolutePosition();
	node->setPosition(terrain->placeOnTerrain(node->getTransformedBoundingBox(), down(x, z)));
	track.addObject(node);
}

void placeItem(Track& track, const char* item, f32 a, f32 across)
{
	scene::ISceneNode* node = track.createItem(item);
	if (!node)
	{
		std::fprintf(stderr, "make_sample_track: no model for %s\n", item);
		return;
	}
	core::vector3df side = acrossLoop(a);
	side.normalize();
	node->setID(takeObjectId());
	node->setPosition(onLoop(a) + side * across + core::vector3df(0.f, 0.5f, 0.f));
	track.addObject(node);
}

void furnish(Track& track, scene::ISceneManager* manager)
{
	const struct
	{
		const char* name;
		f32 a, out, heading, scale;
	} things[] = {
		{"library/start_arch/start_arch.b3d", 0.f, 0.f, 90.f, 1.f},
		{"library/grandstand/grandstand.b3d", 0.02f, 30.f, 90.f, 1.f},
		{"library/oak_tree/oak_tree.b3d", 0.12f, 22.f, 0.f, 1.2f},
		{"library/pine_tree/pine_tree.b3d", 0.3f, -20.f, 30.f, 1.f},
		{"library/pine_tree/pine_tree.b3d", 0.33f, 24.f, 60.f, 0.9f},
		{"library/barn/barn.b3d", 0.45f, 40.f, 15.f, 1.f},
		{"library/windmill/windmill.b3d", 0.55f, 45.f, 0.f, 1.f},
		{"library/house/house.b3d", 0.7f, 38.f, 200.f, 1.f},
		{"library/water_tower/water_tower.b3d", 0.9f, -30.f, 0.f, 1.f},
		{"obj/tyre_stack.b3d", 0.05f, 11.f, 0.f, 1.f},
		{"obj/barrier.b3d", 0.25f, 11.f, 0.f, 1.f},
		{"obj/traffic_cone.b3d", 0.5f, -10.f, 0.f, 1.f},
		{"obj/hay_bale.b3d", 0.62f, 12.f, 45.f, 1.f},
		{"obj/flag.b3d", 0.98f, -11.f, 0.f, 1.f},
		{"obj/boulder.b3d", 0.75f, -16.f, 10.f, 1.5f},
		{"obj/sign_left.b3d", 0.15f, 11.f, 90.f, 1.f},
	};
	for (const auto& t : things)
	{
		core::vector3df side = acrossLoop(t.a);
		side.normalize();
		const core::vector3df p = onLoop(t.a) + side * t.out;
		place(track, manager, t.name, p.X, p.Z, t.heading, t.scale);
	}
	placeItem(track, "item", 0.1f, -3.f);
	placeItem(track, "item", 0.1f, 3.f);
	placeItem(track, "banana", 0.35f, 0.f);
	placeItem(track, "small-nitro", 0.5f, 4.f);
	placeItem(track, "big-nitro", 0.65f, -4.f);
	placeItem(track, "item", 0.85f, 0.f);
}
} // namespace

int main(int argc, char** argv)
{
	if (argc != 2)
	{
		std::fprintf(stderr, "usage: %s <data dir>\n", argv[0]);
		return 2;
	}
	const std::string data = std::string(argv[1]) + "/";
	PHYSFS_init(argv[0]);
	SIrrlichtCreationParameters p;
	p.DriverType = video::EDT_NULL;
	p.LoggingLevel = ELL_ERROR;
	IrrlichtDevice* device = createDeviceEx(p);
	io::IFileSystem* fs = device->getFileSystem();
	// the folders the editor mounts
	for (const std::string& folder : {data + "textures", data + "editor/xml", data, data + "editor"})
		fs->addFileArchive(folder.c_str(), false, false, io::EFAT_FOLDER);
	scene::ISceneManager* manager = device->getSceneManager();
	video::IVideoDriver* driver = device->getVideoDriver();

	int status = 1;
	{
		Track track(manager, Size, Size);
		track.name = L"Vandrel Valley";
		track.designer = L"The Vandrel Track Editor";
		track.fileName = "vandrel_valley";
		track.setMusic("Origin.music");
		sculpt(track.getTerrain());
		paint(track.getTerrain());
		Road* loop = layRoad(track, driver);
		// the sample's drive line as it has always been: a point half a normal above each of the loop's
		Spline* loopSpline = loop->getSpline();
		const u32 k = loopSpline->getPointCount();
		for (u32 i = 0; i < k; ++i)
		{
			const f32 t = static_cast<f32>(i) / static_cast<f32>(k - 1);
			const core::vector3df normal = loopSpline->getNormal(t);
			track.getDriveLine()->getSpline()->addControlPoint(loopSpline->getPoint(t) + normal * 0.5f, normal);
		}
		// the game's karts keep to the drive line's quads: as wide as the road
		track.getDriveLine()->setWidth(10.f);
		track.getDriveLine()->closed = true;
		track.getDriveLine()->refresh();
		placeCheckLines(track.getCheckLines());
		furnish(track, manager);

		// the track's own sky is the default one a new track starts with
		const TrackReport saved = track.save((data + "editor/maps").c_str());
		const TrackReport exported = track.exportTrack((data + "tracks/").c_str(), (data + "editor/maps").c_str());
		std::fprintf(stderr, "%ls\n%ls\n", saved.message.c_str(), exported.message.c_str());
		status = saved.ok && exported.ok && exported.message == L"Track exported!" ? 0 : 1;
		track.removeSceneNodes();
	}
	device->drop();
	PHYSFS_deinit();
	return status;
}
