#include "track/Track.h"

#include "roads/Bezier.h"
#include "roads/DriveLine.h"
#include "roads/Road.h"
#include "roads/CatmullRom.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "base/SceneIds.h"

#include <cmath>

using namespace irr;

const char* const Track::ItemNames[4] = {"banana", "item", "small-nitro", "big-nitro"};
const char* const Track::ItemModels[4] = {"models/banana.b3d", "models/gift-box.b3d",
	"models/nitrotank-small.b3d", "models/nitrotank-big.b3d"};
const char* const Track::EditorItemModels[4] = {"editor/items/banana.b3d", "editor/items/gift-box.b3d",
	"editor/items/nitrotank-small.b3d", "editor/items/nitrotank-big.b3d"};

namespace
{
//! Grid vertices along one side: two a unit, at most 200.
u32 gridCount(f32 size)
{
	const f32 n = 2.f * std::trunc(size);
	return n >= 200.f ? 200u : n <= 0.f ? 0u : static_cast<u32>(n);
}
} // namespace

bool Track::isItem(const core::stringc& nodeName)
{
	for (const char* item : ItemNames)
		if (nodeName == item)
			return true;
	return false;
}

Track::Track(scene::ISceneManager* manager, f32 sizeX, f32 sizeZ) : manager(manager), checkLines(manager)
{
	scene::ISceneNode* root = manager->getRootSceneNode();
	terrain = new Terrain(root, manager, SceneId::Terrain, sizeX, sizeZ, gridCount(sizeX), gridCount(sizeZ));
	terrain->drop(); // the scene holds it
	CatmullRom* spline = new CatmullRom(root, manager, SceneId::Road);
	spline->drop();
	driveLine = new DriveLine(root, manager, SceneId::Road, spline, "DriveLine");
	driveLine->drop();
	addRoad(driveLine);
	music = "Origin.music";
	sky.reset(Sky::makeDefault(manager));
}

Track::Track(scene::ISceneManager* manager) : manager(manager), checkLines(manager)
{
}

// the sky and the checklines take their nodes out of the scene: a track goes before its scene
Track::~Track() = default;

RoadBase* Track::createRoad(SplineKind kind, const core::stringc& roadName)
{
	scene::ISceneNode* root = manager->getRootSceneNode();
	Spline* spline = kind == SplineKind::Bezier ? static_cast<Spline*>(new Bezier(root, manager, SceneId::Road))
											   : static_cast<Spline*>(new CatmullRom(root, manager, SceneId::Road));
	spline->drop();
	Road* road = new Road(root, manager, SceneId::Road, spline, roadName.c_str());
	road->drop();
	addRoad(road);
	return road;
}

void Track::addRoad(RoadBase* road)
{
	road->setBudget(this);
	roads.push_back(road);
}

bool Track::allows(const RoadBase* road, u64 vertices) const
{
	u64 total = vertices;
	for (u32 i = 0; i < roads.size(); ++i)
		if (roads[i] != road)
			total += roads[i]->verticesAt(roads[i]->getDetail());
	return total <= MaxTrackVertices;
}

void Track::removeRoad(RoadBase* road)
{
	const u32 i = indexOfRoad(road);
	if (i < roads.size())
		roads.erase(i);
}

u32 Track::indexOfRoad(RoadBase* road) const
{
	u32 i = 0;
	while (i < roads.size() && roads[i] != road)
		++i;
	return i;
}

scene::ISceneNode* Track::createItem(const core::stringc& itemName) const
{
	for (u32 i = 0; i < 4; ++i)
	{
		if (itemName != ItemNames[i])
			continue;
		// a data folder may lack the game's models or hold them in a format the
		// engine can't read; items are exported by name, so any model will do here
		scene::IAnimatedMesh* mesh = manager->getMesh(ItemModels[i]);
		if (!mesh)
			mesh = manager->getMesh(EditorItemModels[i]);
		if (!mesh)
			return nullptr;
		scene::ISceneNode* node = manager->addAnimatedMeshSceneNode(mesh, nullptr, -1);
		node->setName(itemName);
		return node;
	}
	return nullptr;
}

void Track::removeSceneNodes()
{
	if (terrain)
		terrain->remove();
	terrain = nullptr;
	// only the listed ones: a deleted object, hidden while undo can bring it back,
	// belongs to the command that deleted it, which takes it out when it goes
	for (scene::ISceneNode* node : objects.nodes())
		node->remove();
	objects.clear();
	for (u32 i = 0; i < roads.size(); ++i)
		roads[i]->removeWithSpline();
	roads.clear();
	driveLine = nullptr;
	sky.reset();
	checkLines.removePending();
	checkLines.clear();
}
