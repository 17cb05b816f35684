// Selecting, transforming, placing and deleting objects.
#include "viewport/Viewport.h"

#include "commands/CreateCmd.h"
#include "commands/DelCmd.h"
#include "commands/MoveCmd.h"
#include "commands/RotateCmd.h"
#include "commands/ScaleCmd.h"
#include "base/KeyState.h"
#include "base/MouseState.h"
#include "roads/CLRCmd.h"
#include "roads/CreateRoadCmd.h"
#include "roads/IRoad.h"
#include "roads/ISpline.h"
#include "roads/RoadCmd.h"
#include "terrain/Terrain.h"
#include "track/Track.h"
#include "base/ObjectIds.h"
#include "viewport/Selection.h"

#include <cstdio>

using namespace irr;

void Viewport::selectFrame()
{
	selection->update(roadEditing ? SceneId::MarkerMask : SceneId::ObjectMask);
	// a right press here begins a drag: left pending while the button is held, the
	// first frame of the transform it starts would take it as a cancel
	MouseState::take(mouse->rightPressed);
	if (!mouse->rightHeld || (mouse->x == mouse->x0 && mouse->y == mouse->y0))
		return;
	switch (transformKind)
	{
	case TransformKind::Move: startMove(); break;
	case TransformKind::Rotate: startRotate(); break;
	case TransformKind::Scale: startScale(); break;
	}
}

void Viewport::transformFrame(u32 elapsedMs)
{
	(void)elapsedMs; // the cross-section editor's update takes it, once it is here
	IObjectCmd* cmd = dynamic_cast<IObjectCmd*>(pending);
	if (!cmd)
	{
		// nothing that follows the mouse: there is no transform to go on with
		dropPending();
		state = ViewportState::Select;
		return;
	}
	const bool moved = mouse->x != mouse->x0 || mouse->y != mouse->y0;
	if (moved)
	{
		// back to the transforms from before the drag, then the one for this position
		cmd->undo();
		cmd->update(mouse->x, mouse->y);
		cmd->redo();
	}
	mouse->x0 = mouse->x;
	mouse->y0 = mouse->y;
	mouse->wheel = 0.f;

	const bool cancel = MouseState::take(mouse->rightPressed);
	const bool confirm = !cancel && MouseState::take(mouse->leftPressed);
	if (cancel)
		cancelTransform();
	else if (confirm)
	{
		// the cross-section editor records its own command when it closes
		if (crossSectionOpen)
			delete cmd;
		else
			history.add(cmd);
		pending = nullptr;
	}
	if (cancel || confirm)
		state = ViewportState::Select; // directly: leaving through setState would cancel
	if ((cancel || confirm || moved) && roadEditing)
		refreshActiveRoad();
}

namespace
{
//! Puts the node where its box rests on the terrain under the mouse.
void followTerrain(scene::ISceneNode* node, const Terrain& terrain, const MouseState& mouse)
{
	// the box is taken with the node at the origin
	node->setPosition(core::vector3df(0, 0, 0));
	node->updateAbsolutePosition();
	scene::ISceneManager* smgr = node->getSceneManager();
	const core::line3df ray = smgr->getSceneCollisionManager()->getRayFromScreenCoordinates(
		core::position2di(mouse.x, mouse.y), smgr->getActiveCamera());
	node->setPosition(terrain.placeOnTerrain(node->getTransformedBoundingBox(), ray));
}
} // namespace

void Viewport::placeObjectFrame()
{
	if (placing)
	{
		if (terrain)
			followTerrain(placing, *terrain, *mouse);
		if (MouseState::take(mouse->leftPressed) && !keys->keySpace)
			placeCopy();
	}
	if (MouseState::take(mouse->rightPressed))
		setState(ViewportState::Select);
}

void Viewport::placeCopy()
{
	const s32 id = takeObjectId();
	// a full object range places nothing: the preview stays and nothing else changes
	if (id < 0)
		return;
	placing->setID(id);
	history.add(new CreateCmd({placing}));
	scene::ISceneNode* copy = placing->clone(placing->getParent(), sceneManager);
	if (!copy)
	{
		placing = nullptr;
		return;
	}
	// the next preview is no object yet: with the placed one's ID it would be saved,
	// exported and picked as a second copy of it
	copy->setID(-1);
	placing = copy;
}

bool Viewport::canStartTransform() const
{
	return state == ViewportState::Select && !selection->isEmpty();
}

void Viewport::cancelTransform()
{
	// a transform left by a change of state (a tool button, a shortcut, closing the
	// track) would otherwise stay applied without a way to undo it
	if (pending)
		pending->undo();
	dropPending();
}

void Viewport::startMove()
{
	if (!canStartTransform())
		return;
	pending = new MoveCmd(selection->getSelection(), mouse->x, mouse->y,
		roadEditing ? activeRoad : nullptr);
	state = ViewportState::Transform;
	transformKind = TransformKind::Move;
}

void Viewport::startRotate()
{
	bool toggle = false;
	if (state == ViewportState::Transform && transformKind == TransformKind::Rotate && pending)
	{
		// asking again turns the running transform into a rotation in the other mode
		pending->undo();
		dropPending();
		toggle = true;
	}
	else if (!canStartTransform())
		return;
	RotateCmd* cmd = new RotateCmd(selection->getSelection(), mouse->x, mouse->y,
		camera.sideVector(), camera.upVector(), camera.backVector());
	if (toggle)
		cmd->toggleMode(mouse->x, mouse->y);
	pending = cmd;
	state = ViewportState::Transform;
	transformKind = TransformKind::Rotate;
}

void Viewport::startScale()
{
	if (!canStartTransform())
		return;
	pending = new ScaleCmd(selection->getSelection(), mouse->x, mouse->y);
	state = ViewportState::Transform;
	transformKind = TransformKind::Scale;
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
		DelCmd* cmd = new DelCmd(objects);
		cmd->redo();
		history.add(cmd);
	}
	selection->clear();
}

bool Viewport::escape()
{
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
	removePlacing();
	scene::IAnimatedMesh* mesh = sceneManager->getMesh(modelPath);
	if (!mesh)
	{
		std::fputs("Couldn't open object :(", stderr);
		std::fputs("\n", stderr);
		setState(ViewportState::Select);
		return;
	}
	placing = sceneManager->addAnimatedMeshSceneNode(mesh, nullptr, -1);
	placing->setName(modelPath);
}

void Viewport::setNodeToPlace(scene::ISceneNode* node)
{
	if (state != ViewportState::PlaceObject)
		setState(ViewportState::PlaceObject);
	if (node == placing)
		return;
	removePlacing();
	placing = node;
}

IRoad* Viewport::getRoad(u32 i) const
{
	if (!track)
		return nullptr;
	const core::array<IRoad*>& roads = track->getRoads();
	return i < roads.size() ? roads[i] : nullptr;
}

namespace
{
s32 indexOfMarker(const ISpline& spline, const scene::ISceneNode* node)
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
	if (!activeRoad || !track || points.empty())
		return;
	const ISpline& spline = *activeRoad->getSpline();
	// the points themselves count, not their normal or width markers, which a click
	// from above hits first
	u32 selectedPoints = 0;
	for (scene::ISceneNode* node : points)
		selectedPoints += indexOfMarker(spline, node) >= 0;
	if (selectedPoints > 0 && selectedPoints == spline.getPointCount() && activeRoad != getRoad(0))
	{
		// the whole road goes, in one step; the hooks make the drive line the edited road
		CreateRoadCmd* cmd = new CreateRoadCmd(activeRoad, true, track, roadHooks());
		cmd->redo();
		history.add(cmd);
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
		RoadCmd* cmd = new RoadCmd(activeRoad, true, true);
		cmd->setIndex(index);
		cmd->redo();
		history.add(cmd);
	}
	selection->clear();
}

void Viewport::deleteCheckLines(const NodeList& spheres)
{
	if (spheres.empty() || !checklines)
		return;
	core::list<scene::ISceneNode*> nodes;
	for (scene::ISceneNode* node : spheres)
		nodes.push_back(node);
	history.add(new CLRCmd(checklines, nodes));
}
