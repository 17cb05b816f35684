// Starting transforms, deleting the selection and choosing what to place.
#include "viewport/Viewport.h"

#include "commands/CreateObjectsCmd.h"
#include "commands/MoveCmd.h"
#include "commands/RotateCmd.h"
#include "commands/ScaleCmd.h"
#include "base/MouseState.h"
#include "roads/RemoveCheckLineCmd.h"
#include "roads/CreateRoadCmd.h"
#include "roads/RoadBase.h"
#include "roads/Spline.h"
#include "roads/EditControlPointCmd.h"
#include "track/Track.h"
#include "base/ObjectIds.h"
#include "viewport/Selection.h"

#include <cstdio>

#include <memory>

using namespace irr;

bool Viewport::canStartTransform() const
{
	return state == ViewportState::Select && !selection->isEmpty();
}

void Viewport::startMove()
{
	if (!canStartTransform())
		return;
	// the outline's points are no part of the edited road until they are saved
	MoveCmd::Moved rebuild;
	if (RoadBase* road = roadEditing && !crossSectionOpen ? activeRoad : nullptr)
		rebuild = [road] { road->refresh(); };
	beginTransform(std::make_unique<MoveCmd>(selection->getSelection(), mouse->x, mouse->y, rebuild), TransformKind::Move);
}

void Viewport::beginTransform(std::unique_ptr<ObjectCmd> transform, TransformKind kind)
{
	transformTool.start(std::move(transform));
	// directly: the select state has nothing to leave, the transform nothing to enter
	state = ViewportState::Transform;
	transformKind = kind;
}

void Viewport::startRotate()
{
	bool toggle = false;
	if (state == ViewportState::Transform && transformKind == TransformKind::Rotate
		&& transformTool.getPending())
	{
		// asking again turns the running transform into a rotation in the other mode
		transformTool.cancel();
		toggle = true;
	}
	else if (!canStartTransform() || crossSectionOpen)
		return;
	auto cmd = std::make_unique<RotateCmd>(selection->getSelection(), mouse->x, mouse->y,
		camera.sideVector(), camera.upVector(), camera.backVector());
	if (toggle)
		cmd->toggleMode(mouse->x, mouse->y);
	beginTransform(std::move(cmd), TransformKind::Rotate);
}

void Viewport::startScale()
{
	// an outline's points are moved only: turned or scaled they would leave its plane
	if (!canStartTransform() || crossSectionOpen)
		return;
	beginTransform(std::make_unique<ScaleCmd>(selection->getSelection(), mouse->x, mouse->y), TransformKind::Scale);
}

void Viewport::deleteSelection()
{
	if (crossSectionOpen)
		return;
	if (roadEditing)
	{
		deleteRoadPoints();
		return;
	}
	deleteCheckLines(selection->getPoints());
	const NodeList objects = selection->getObjects();
	if (!objects.empty())
	{
		auto cmd = std::make_unique<CreateObjectsCmd>(objects, true, placedHook());
		cmd->redo();
		document.push(std::move(cmd));
	}
	selection->clear();
}

bool Viewport::escape()
{
	// a running move, rotation or scale is taken back first, as the right button
	// does; the selection stays for the next Escape
	if (state == ViewportState::Transform)
	{
		setState(ViewportState::Select);
		return false;
	}
	// with nothing selected and no road being edited there is nothing to let go of
	if (selection->isEmpty() && !roadEditing)
		return true;
	setRoadEditing(false);
	selection->clear();
	return false;
}

void Viewport::deselect()
{
	selection->clear();
}

void Viewport::setObjectToPlace(const io::path& modelPath)
{
	if (state != ViewportState::PlaceObject)
		setState(ViewportState::PlaceObject);
	placeObjectTool.setPreview(nullptr);
	scene::IAnimatedMesh* mesh = sceneManager->getMesh(modelPath);
	if (!mesh)
	{
		std::fputs("Couldn't open object :(", stderr);
		std::fputs("\n", stderr);
		setState(ViewportState::Select);
		return;
	}
	scene::ISceneNode* preview = sceneManager->addAnimatedMeshSceneNode(mesh, nullptr, -1);
	preview->setName(modelPath);
	placeObjectTool.setPreview(preview);
}

void Viewport::addPlacedObjects(const NodeList& nodes)
{
	if (!getTrack() || nodes.empty())
		return;
	for (scene::ISceneNode* node : nodes)
		getTrack()->addObject(node);
	document.push(std::make_unique<CreateObjectsCmd>(nodes, false, placedHook()));
}

ObjectCmd::Placed Viewport::placedHook() const
{
	if (!getTrack())
		return ObjectCmd::Placed();
	// the history is cleared before its track goes, so the track outlives the command
	Track* owner = getTrack();
	return [owner](scene::ISceneNode* node, bool placed) {
		if (placed)
			owner->addObject(node);
		else
			owner->removeObject(node);
	};
}

void Viewport::setNodeToPlace(scene::ISceneNode* node)
{
	if (state != ViewportState::PlaceObject)
		setState(ViewportState::PlaceObject);
	placeObjectTool.setPreview(node);
}

const std::vector<scene::ISceneNode*>& Viewport::getObjects() const
{
	static const std::vector<scene::ISceneNode*> none;
	return getTrack() ? getTrack()->getObjects() : none;
}

RoadBase* Viewport::getRoad(u32 i) const
{
	if (!getTrack())
		return nullptr;
	const core::array<RoadBase*>& roads = getTrack()->getRoads();
	return i < roads.size() ? roads[i] : nullptr;
}

namespace
{
s32 indexOfMarker(const Spline& spline, const scene::ISceneNode* node)
{
	for (u32 i = 0; i < spline.getPointCount(); ++i)
		if (spline.getNode(i) == node)
			return static_cast<s32>(i);
	return -1;
}
} // namespace

void Viewport::deleteRoadPoints()
{
	const NodeList points = selection->getPoints();
	if (!activeRoad || !getTrack() || points.empty())
		return;
	const Spline& spline = *activeRoad->getSpline();
	// the points themselves count, not their normal or width markers, which a click
	// from above hits first
	u32 selectedPoints = 0;
	for (scene::ISceneNode* node : points)
		selectedPoints += indexOfMarker(spline, node) >= 0;
	if (selectedPoints > 0 && selectedPoints == spline.getPointCount() && activeRoad != getRoad(0))
	{
		// the whole road goes, in one step; the hooks make the drive line the edited road
		auto cmd = std::make_unique<CreateRoadCmd>(activeRoad, true, getTrack(), roadHooks());
		cmd->redo();
		document.push(std::move(cmd));
		// marker IDs repeat across splines: left selected, the removed road's markers
		// would make the next Delete take the drive line's points instead
		selection->clear();
		return;
	}
	for (scene::ISceneNode* node : points)
	{
		// by the node itself: after removals and additions two markers of one
		// spline can share an ID
		const s32 index = indexOfMarker(spline, node);
		if (index < 0)
			continue;
		auto cmd = std::make_unique<EditControlPointCmd>(activeRoad, true, true);
		cmd->setIndex(index);
		cmd->redo();
		document.push(std::move(cmd));
	}
	selection->clear();
}

void Viewport::deleteCheckLines(const NodeList& spheres)
{
	CheckLineList* checklines = getCheckLines();
	if (spheres.empty() || !checklines)
		return;
	core::list<scene::ISceneNode*> nodes;
	for (scene::ISceneNode* node : spheres)
		nodes.push_back(node);
	document.push(std::make_unique<RemoveCheckLineCmd>(checklines, nodes));
}
