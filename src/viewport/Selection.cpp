/*
 * Turns a waiting left click into a change of the selected nodes: a node under the cursor is
 * toggled, otherwise a road under it hands over its markers. The list and the reference counts
 * change together, add grabbing and toggle or release dropping, so a listed node stays alive even
 * if the scene lets go of it. Boxes are switched apart from that, which is why the destructor can
 * release without touching the display.
 */
#include "viewport/Selection.h"

#include "base/KeyState.h"
#include "base/MouseState.h"
#include "roads/RoadBase.h"
#include "roads/Spline.h"
#include "viewport/ISelectionHost.h"
#include "viewport/ObjectMarkers.h"

#include <algorithm>

using namespace irr;

namespace
{
void showSelected(scene::ISceneNode* node, bool on)
{
	node->setDebugDataVisible(on ? scene::EDS_BBOX : scene::EDS_OFF);
}

NodeList filter(const NodeList& nodes, bool points)
{
	NodeList out;
	for (scene::ISceneNode* node : nodes)
		if ((node->getID() >= SceneId::MarkerBase) == points)
			out.push_back(node);
	return out;
}
} // namespace

Selection::Selection(MouseState* mouse, KeyState* keys, scene::ISceneManager* sceneManager,
	ISelectionHost* host)
	: mouse(mouse), keys(keys), sceneManager(sceneManager), host(host)
{
}

Selection::~Selection()
{
	release();
}

void Selection::update(s32 mask)
{
	if (!MouseState::take(mouse->leftPressed))
		return;
	// Clearing first means a plain click on a selected node selects it again alone; only with
	// Shift can toggle take it out.
	if (!keys->keyShift)
		clear();

	scene::ISceneCollisionManager* collision = sceneManager->getSceneCollisionManager();
	const core::position2di at(mouse->x, mouse->y);
	const core::line3df ray = collision->getRayFromScreenCoordinates(at, sceneManager->getActiveCamera());
	RoadBase* road = pickRoad(ray);
	scene::ISceneNode* node = collision->getSceneNodeFromScreenCoordinatesBB(at, SceneId::ObjectMask, false);
	// an object drawn too small to hit is picked by the square drawn over it
	if (!node && host)
		node = ObjectMarkers::pick(sceneManager, host->getObjects(), at);

	// A hit on the road's own node falls through to the road branch below.
	if (node && node != static_cast<scene::ISceneNode*>(road))
	{
		const bool roadEditing = mask == SceneId::MarkerMask;
		// Clicking a marker leaves road editing on; an object ends it.
		if (roadEditing && node->getID() < SceneId::MarkerBase && host)
			host->setRoadEditing(false);
		toggle(node);
		return;
	}
	if (road && host)
	{
		host->selectRoad(road);
		// This clears the list, so even a Shift-click on a road replaces the selection.
		selectRoadPoints(road);
	}
}

RoadBase* Selection::pickRoad(const core::line3df& ray) const
{
	if (!host)
		return nullptr;
	scene::ISceneCollisionManager* collision = sceneManager->getSceneCollisionManager();
	scene::ICameraSceneNode* camera = sceneManager->getActiveCamera();
	const core::vector3df eye = camera ? camera->getAbsolutePosition() : ray.start;
	RoadBase* best = nullptr;
	f32 bestDistance = 0.f;
	// Index 0 is left out, and the first null ends the search.
	for (u32 i = 1; RoadBase* road = host->getRoad(i); ++i)
	{
		core::vector3df hit;
		core::triangle3df triangle;
		scene::ISceneNode* hitNode = nullptr;
		if (!collision->getCollisionPoint(ray, road->getTriangleSelector(), hit, triangle, hitNode))
			continue;
		const f32 distance = hit.getDistanceFrom(eye);
		// The first hit counts at any distance; on a tie the earlier road stays: of 40, 25 and 25,
		// the second wins.
		if (!best || distance < bestDistance)
		{
			best = road;
			bestDistance = distance;
		}
	}
	return best;
}

void Selection::clear()
{
	for (scene::ISceneNode* node : selected)
		showSelected(node, false);
	release();
}

void Selection::toggle(scene::ISceneNode* node)
{
	const auto it = std::find(selected.begin(), selected.end(), node);
	if (it == selected.end())
	{
		add(node);
		return;
	}
	// The box goes off before the drop, which may free the node.
	showSelected(node, false);
	selected.erase(it);
	node->drop();
}

void Selection::selectRoadPoints(RoadBase* road)
{
	// the nodes that leave the selection stop showing their boxes, or an object
	// could look selected and yet be left out of a move or a deletion
	clear();
	if (!road)
		return;
	for (u32 i = 0; scene::ISceneNode* marker = road->getSpline()->getNode(i); ++i)
		add(marker);
}

NodeList Selection::getObjects() const
{
	return filter(selected, false);
}

NodeList Selection::getPoints() const
{
	return filter(selected, true);
}

bool Selection::contains(scene::ISceneNode* node) const
{
	return std::find(selected.begin(), selected.end(), node) != selected.end();
}

// Does not look for duplicates: toggle searches first, and selectRoadPoints starts from an empty
// list.
void Selection::add(scene::ISceneNode* node)
{
	node->grab();
	selected.push_back(node);
	showSelected(node, true);
}

void Selection::release()
{
	for (scene::ISceneNode* node : selected)
		node->drop();
	selected.clear();
}
